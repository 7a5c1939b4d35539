#pragma once

// Data that offers a text which cannot be read for want of memory, as a clipboard or a drop of
// tens of megabytes fails when the address space runs short: asked for its text, it throws
// std::bad_alloc.

#include <QMimeData>

#include <new>

class UnreadableMimeData : public QMimeData
{
public:
    UnreadableMimeData() { setText(QStringLiteral("never read")); }

protected:
    QVariant retrieveData(const QString &, QMetaType) const override { throw std::bad_alloc(); }
};
