#pragma once

// Watches for the modal error box while a test drives the window, records what it showed
// and closes it with its OK button, as a user would.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <vector>

struct ShownErrorBox
{
    QString text;
    QString title;
    QMessageBox::Icon icon;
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
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shown_.push_back({box->text(), box->windowTitle(), box->icon()});
        box->button(QMessageBox::Ok)->click();
    }

    QTimer timer_;
    std::vector<ShownErrorBox> shown_;
};
