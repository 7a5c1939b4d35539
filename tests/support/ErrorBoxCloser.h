#pragma once

// Watches for the modal error box while a test drives the window, records what it showed
// and closes it with its OK button, as a user would.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <vector>

struct ShownErrorBox
{
    QString text;
    QString title;
    QMessageBox::Icon icon;
    QRect frame;
    // Whether every line of the text fits the box: a line that the box cannot break is cut off.
    bool textWhole;
};

class ErrorBoxCloser : public QObject
{
public:
    ErrorBoxCloser()
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &ErrorBoxCloser::CloseOpenBox);
        timer_.start();
    }

    const std::vector<ShownErrorBox> &Shown() const { return shown_; }

private:
    void CloseOpenBox()
    {
        // Closed once it is up and active, as a user would close it.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->isActiveWindow())
            return;
        shown_.push_back(
            {box->text(), box->windowTitle(), box->icon(), box->frameGeometry(), TextWhole(*box)});
        box->button(QMessageBox::Ok)->click();
    }

    static bool TextWhole(const QMessageBox &box)
    {
        const auto *label = box.findChild<const QLabel *>(QStringLiteral("qt_msgbox_label"));
        const QRect room = label->contentsRect();
        const QRect needed =
            label->fontMetrics().boundingRect(room, Qt::TextWordWrap, label->text());
        return needed.width() <= room.width() && needed.height() <= room.height();
    }

    QTimer timer_;
    std::vector<ShownErrorBox> shown_;
};
