#pragma once

class QGuiApplication;
class QLocale;

// Installs Qt's own translation for `locale`: the texts that Qt itself supplies (the context
// menus of edits, the buttons of message boxes) follow the user's language, while the program's
// own texts, which Qt does not translate, stay as they are. The layout direction stays what it
// was before, so that a right-to-left language mirrors no window; only -reverse does.
void InstallQtTranslation(QGuiApplication &application, const QLocale &locale);
