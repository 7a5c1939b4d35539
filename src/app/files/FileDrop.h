#pragma once

#include <QObject>

#include <functional>

class QDropEvent;
class QWidget;

// Lets a window take a local file dropped anywhere on it, from a file manager most often, and
// hands its path on. The controls that take drops of their own see the drop first; those that
// refuse URLs leave it to the window.
class FileDrop : public QObject
{
public:
    FileDrop(QWidget &window, std::function<void(const QString &path)> open);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QString DroppedFile(const QDropEvent &event);

    std::function<void(const QString &path)> open_;
};
