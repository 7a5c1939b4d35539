#include "FormAccessible.h"

#include "TForm.h"

#include <QAccessibleWidget>

namespace {

bool IsClientArea(QObject *object)
{
    QObject *viewport = object->parent();
    const auto *form = viewport ? qobject_cast<TForm *>(viewport->parent()) : nullptr;
    return form && form->ClientArea() == object;
}

QAccessibleInterface *ClientAreaOf(QWidget *form)
{
    return QAccessible::queryAccessibleInterface(static_cast<TForm *>(form)->ClientArea());
}

class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(TForm *form) : QAccessibleWidget(form, QAccessible::Window) {}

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

QAccessibleInterface *CreateFormAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TForm"))
        return new FormAccessible(static_cast<TForm *>(object));
    if (className == QLatin1String("QWidget") && IsClientArea(object))
        return new ClientAreaAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void InstallFormAccessibility()
{
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(&CreateFormAccessible), true);
}
