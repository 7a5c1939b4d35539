#include "QtTranslation.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallQtTranslation(QGuiApplication &application, const QLocale &locale)
{
    auto *translator = new QTranslator(&application);
    // "qt" gathers the translations of every Qt module, qtbase among them.
    if (!translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    // Installing a translation that declares a right-to-left language switches the application to
    // right to left (Qt 6.4.2); set explicitly, the direction stays for good.
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    QCoreApplication::installTranslator(translator);
    QGuiApplication::setLayoutDirection(direction);
}
