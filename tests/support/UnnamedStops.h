#pragma once

// What a screen reader would stop on under an accessible object without a name to read:
// every shown descendant with no name, but for separators, which need none. A table's cells
// are named by their texts, so a table is not searched.

#include <QAccessible>
#include <QStringList>

inline QStringList UnnamedStops(QAccessibleInterface *accessible, const QString &path = {})
{
    QStringList stops;
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface *child = accessible->child(i);
        if (child->state().invisible)
            continue;
        const QString where = path + u'/' + child->object()->metaObject()->className();
        if (child->text(QAccessible::Name).isEmpty() && child->role() != QAccessible::Separator)
            stops.append(where);
        if (child->role() != QAccessible::Table)
            stops += UnnamedStops(child, where);
    }
    return stops;
}
