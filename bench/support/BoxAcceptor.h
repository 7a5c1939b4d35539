#pragma once

// Accepts every message box as soon as it is up, so that what is measured is the box coming up
// and going, not a wait for someone to close it; keeps the size it came up with.

#include <QApplication>
#include <QMessageBox>

class BoxAcceptor : public QObject
{
public:
    BoxAcceptor() { qApp->installEventFilter(this); }
    ~BoxAcceptor() override { qApp->removeEventFilter(this); }

    QSize LastSize() const { return lastSize_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                QMetaObject::invokeMethod(
                    box,
                    [this, box] {
                        lastSize_ = box->frameGeometry().size();
                        box->accept();
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    QSize lastSize_;
};
