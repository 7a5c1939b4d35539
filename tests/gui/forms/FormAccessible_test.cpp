// A form as assistive technology sees it: one window named by its caption, listed by the
// application, whose children are its controls; the scroll area's viewport and the client
// area between them are layout, and every other widget keeps the interface Qt gives it.

#include "gui/controls/TBevel.h"
#include "gui/controls/TButton.h"
#include "gui/controls/TEdit.h"
#include "gui/controls/TLabel.h"
#include "gui/forms/TForm.h"

#include "support/PrintAccessibleRole.h"
#include "support/PrintQString.h"
#include "support/ShowActive.h"
#include "support/UnnamedStops.h"

#include <QAccessible>
#include <QApplication>

#include <gtest/gtest.h>

namespace {

class ProbeForm : public TForm
{
};

QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Containers with no name are layout: a screen reader passes them by.
bool IsLayout(const QAccessibleInterface *accessible)
{
    return (accessible->role() == QAccessible::Client || accessible->role() == QAccessible::Pane) &&
           accessible->text(QAccessible::Name).isEmpty();
}

class FormAccessibility : public testing::Test
{
protected:
    FormAccessibility()
    {
        form.SetCaption(QStringLiteral("Probe"));
        label->SetCaption(QStringLiteral("Count"));
        label->SetFocusControl(edit);
        button->SetCaption(QStringLiteral("Go"));
        form.resize(300, 200);
        label->setGeometry(8, 8, 100, 13);
        bevel->setGeometry(8, 30, 100, 2);
        edit->setGeometry(8, 40, 100, 21);
        button->setGeometry(8, 70, 100, 25);
        EXPECT_TRUE(ShowActive(form));
    }

    ProbeForm form;
    TLabel *label = new TLabel(form.ClientArea());
    TBevel *bevel = new TBevel(form.ClientArea());
    TEdit *edit = new TEdit(form.ClientArea());
    TButton *button = new TButton(form.ClientArea());
};

TEST_F(FormAccessibility, IsAWindowNamedByItsCaption)
{
    QAccessibleInterface *window = Accessible(&form);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Probe"));
    form.SetCaption(QStringLiteral("Renamed"));
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Renamed"));

    QAccessibleInterface *application = Accessible(qApp);
    EXPECT_GE(application->indexOfChild(window), 0) << "the application lists the window";
    EXPECT_EQ(window->parent(), application);
}

TEST_F(FormAccessibility, HoldsItsControlsAsItsChildren)
{
    QAccessibleInterface *window = Accessible(&form);
    const QList<QObject *> controls{label, bevel, edit, button};
    ASSERT_EQ(window->childCount(), controls.size());
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        const char *name = controls[i]->metaObject()->className();
        EXPECT_EQ(child->object(), controls[i]) << "child " << i;
        EXPECT_EQ(window->indexOfChild(child), i) << name;

        // Going up from a control, the first thing a screen reader names is the window.
        QAccessibleInterface *up = child->parent();
        EXPECT_EQ(up->indexOfChild(child), i) << name;
        while (up && up != window && IsLayout(up))
            up = up->parent();
        EXPECT_EQ(up, window) << name;
    }
}

TEST_F(FormAccessibility, ShowsNothingUnnamedButSeparators)
{
    EXPECT_EQ(UnnamedStops(Accessible(&form)), QStringList());
    EXPECT_EQ(Accessible(bevel)->role(), QAccessible::Separator);
    EXPECT_EQ(Accessible(edit)->text(QAccessible::Name), QStringLiteral("Count"));
}

TEST_F(FormAccessibility, LeavesOtherWidgetsTheirOwnInterfaces)
{
    auto *panel = new QWidget(form.ClientArea());
    QWidget standalone;
    EXPECT_EQ(Accessible(button)->role(), QAccessible::Button);
    EXPECT_EQ(Accessible(edit)->role(), QAccessible::EditableText);
    EXPECT_EQ(Accessible(label)->role(), QAccessible::StaticText);
    EXPECT_EQ(Accessible(panel)->role(), QAccessible::Client);
    EXPECT_EQ(Accessible(panel)->parent()->object(), form.ClientArea());
    EXPECT_EQ(Accessible(&standalone)->role(), QAccessible::Client);
    EXPECT_EQ(Accessible(form.viewport())->parent()->object(), &form);
}

} // namespace
