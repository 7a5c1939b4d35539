#include "FileDrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <utility>

FileDrop::FileDrop(QWidget &window, std::function<void(const QString &path)> open)
    : QObject(&window), open_(std::move(open))
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

bool FileDrop::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = DroppedFile(*drop);
        if (path.isEmpty()) {
            drop->ignore();
            return true;
        }
        // The file manager keeps its file.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // Opened once the drop is over: a box it shows would keep the file manager waiting.
        if (event->type() == QEvent::Drop)
            QMetaObject::invokeMethod(
                this, [this, path] { open_(path); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
}

// The first local file of the drop; none when it brings none.
QString FileDrop::DroppedFile(const QDropEvent &event)
{
    const QMimeData *dragged = event.mimeData();
    if (!dragged || !dragged->hasUrls())
        return {};
    for (const QUrl &url : dragged->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}
