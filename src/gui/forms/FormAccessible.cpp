#include "FormAccessible.h"

#include <QAccessibleWidget>
#include <QScrollArea>

namespace {

// A form is a scroll area of the class TForm, whose widget is its client area; known by its
// class name, as Qt's factories know the widgets they describe.
const QScrollArea *AsForm(const QObject *object)
{
    return object && object->inherits("TForm") ? static_cast<const QScrollArea *>(object) : nullptr;
}

bool IsClientArea(QObject *object)
{
    QObject *viewport = object->parent();
    const QScrollArea *form = viewport ? AsForm(viewport->parent()) : nullptr;
    return form && form->widget() == object;
}

QAccessibleInterface *ClientAreaOf(QWidget *form)
{
    return QAccessible::queryAccessibleInterface(AsForm(form)->widget());
}

class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(QWidget *form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override { return ClientAreaOf(widget())->childCount(); }
    QAccessibleInterface *child(int index) const override
    {
        return ClientAreaOf(widget())->child(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return ClientAreaOf(widget())->indexOfChild(child);
    }
};

// Qt's interfaces of the controls name the client area as their parent, so a step up from a
// control comes here; the next step leads straight on to the window.
class ClientAreaAccessible : public QAccessibleWidget
{
public:
    explicit ClientAreaAccessible(QWidget *clientArea) : QAccessibleWidget(clientArea) {}

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(widget()->parentWidget()->parentWidget());
    }
};

} // namespace

QAccessibleInterface *CreateFormAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TForm"))
        return new FormAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1String("QWidget") && IsClientArea(object))
        return new ClientAreaAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
