#pragma once

// Watches for the modal error box while a test drives the window, records what it showed
// and closes it with its OK button, as a user would. A test that needs to look at the window
// while the box is up passes what to do then.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

struct ShownErrorBox
{
    QString text;
    Qt::TextFormat format;
    QString title;
    QMessageBox::Icon icon;
    QRect frame;
    // Whether every line of the text fits the box: a line that the box cannot break is cut off.
    bool textWhole;
};

class ErrorBoxCloser : public QObject
{
public:
    explicit ErrorBoxCloser(std::function<void()> whileOpen = {}) : whileOpen_(std::move(whileOpen))
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &ErrorBoxCloser::CloseOpenBox);
        timer_.start();
    }

    const std::vector<ShownErrorBox> &Shown() const { return shown_; }
    QStringList Texts() const
    {
        QStringList texts;
        for (const ShownErrorBox &box : shown_)
            texts.append(box.text);
        return texts;
    }

private:
    void CloseOpenBox()
    {
        // Closed once it is up and active, as a user would close it.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->isActiveWindow())
            return;
        if (whileOpen_)
            whileOpen_();
        shown_.push_back({box->text(), box->textFormat(), box->windowTitle(), box->icon(),
                          box->frameGeometry(), TextWhole(*box)});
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

    std::function<void()> whileOpen_;
    QTimer timer_;
    std::vector<ShownErrorBox> shown_;
};
