#include "gui/application/QtTranslation.h"

#include "support/Cases.h"
#include "support/PrintQString.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each case installs a translation into the one application object; the fixture takes it out
// again and leaves the direction unset, as it is when the application starts without -reverse.
class QtTranslation : public testing::Test
{
protected:
    ~QtTranslation() override
    {
        qDeleteAll(qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
        QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    }

    // What Qt writes for "Undo" in the context menu of a line edit.
    static QString UndoText()
    {
        QLineEdit edit;
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        return menu->actions().value(0)->text();
    }
};

struct LanguageCase : NamedCase
{
    const char *locale;
    Qt::LayoutDirection before; // unset, or right to left as -reverse makes it
    const char *undo;
    Qt::LayoutDirection after;
};

using Language = WithCases<QtTranslation, LanguageCase>;

TEST_P(Language, TranslatesQtsTextsAndKeepsTheDirection)
{
    const LanguageCase &c = GetParam();
    QGuiApplication::setLayoutDirection(c.before);
    InstallQtTranslation(*qApp, QLocale(QString::fromUtf8(c.locale)));
    EXPECT_EQ(UndoText(), QString::fromUtf8(c.undo));
    EXPECT_EQ(QGuiApplication::layoutDirection(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    QtTranslation, Language,
    testing::Values(
        LanguageCase{"Russian", "ru_RU", Qt::LayoutDirectionAuto, "&Отменить действие\tCtrl+Z",
                     Qt::LeftToRight},
        LanguageCase{"Arabic", "ar_EG", Qt::LayoutDirectionAuto, "&تراجع\tCtrl+Z", Qt::LeftToRight},
        LanguageCase{"Hebrew", "he_IL", Qt::LayoutDirectionAuto, "&בטל\tCtrl+\u202AZ",
                     Qt::LeftToRight},
        LanguageCase{"Persian", "fa_IR", Qt::LayoutDirectionAuto, "&بازگردانی\tکنترل+Z",
                     Qt::LeftToRight},
        LanguageCase{"ArabicReversed", "ar_EG", Qt::RightToLeft, "&تراجع\tCtrl+Z", Qt::RightToLeft},
        LanguageCase{"RussianReversed", "ru_RU", Qt::RightToLeft, "&Отменить действие\tCtrl+Z",
                     Qt::RightToLeft},
        // No translation of Qt's for these: its English texts stay.
        LanguageCase{"English", "en_US", Qt::LayoutDirectionAuto, "&Undo\tCtrl+Z", Qt::LeftToRight},
        LanguageCase{"C", "C", Qt::LayoutDirectionAuto, "&Undo\tCtrl+Z", Qt::LeftToRight}),
    CaseName());

} // namespace
