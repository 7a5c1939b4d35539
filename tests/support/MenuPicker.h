#pragma once

// Waits for a popup menu while a test drives the window, records its entries and then clicks
// the entry it was told to pick, or closes the menu with Escape when told none, as a user would.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <utility>
#include <vector>

struct ShownMenuEntry
{
    QString text;
    QKeySequence shortcut;
    bool enabled;

    bool operator==(const ShownMenuEntry &) const = default;
};

class MenuPicker : public QObject
{
public:
    explicit MenuPicker(QString pick = {}) : pick_(std::move(pick))
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &MenuPicker::PickFromOpenMenu);
        timer_.start();
    }

    // The entries of the menu, once one was up.
    const std::vector<ShownMenuEntry> &Entries() const { return entries_; }
    bool Opened() const { return opened_; }
    QPoint Position() const { return position_; }

private:
    void PickFromOpenMenu()
    {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        timer_.stop();
        opened_ = true;
        position_ = menu->pos();
        QAction *picked = nullptr;
        for (QAction *action : menu->actions()) {
            entries_.push_back({action->text(), action->shortcut(), action->isEnabled()});
            if (!pick_.isEmpty() && action->text() == pick_)
                picked = action;
        }
        if (picked)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(picked).center());
        else
            QTest::keyClick(menu, Qt::Key_Escape);
    }

    QString pick_;
    QTimer timer_;
    bool opened_ = false;
    QPoint position_;
    std::vector<ShownMenuEntry> entries_;
};
