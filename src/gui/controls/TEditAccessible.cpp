#include "TEditAccessible.h"

#include "TEdit.h"
#include "TUpDown.h"

QAccessibleInterface *CreateEditAccessible(const QString &, QObject *object)
{
    if (auto *edit = qobject_cast<TEdit *>(object))
        return new TEditAccessible(edit);
    return nullptr;
}

TEditAccessible::TEditAccessible(TEdit *edit) : LineEditorAccessible(edit) {}

TUpDown *TEditAccessible::UpDown() const
{
    const QList<TUpDown *> upDowns = widget()->window()->findChildren<TUpDown *>();
    for (TUpDown *upDown : upDowns) {
        if (upDown->Associate() == widget())
            return upDown;
    }
    return nullptr;
}

QAccessible::Role TEditAccessible::role() const
{
    return UpDown() ? QAccessible::SpinBox : LineEditorAccessible::role();
}

void *TEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return UpDown() ? static_cast<QAccessibleValueInterface *>(this) : nullptr;
    return LineEditorAccessible::interface_cast(type);
}

QVariant TEditAccessible::currentValue() const
{
    TUpDown *upDown = UpDown();
    return upDown ? QVariant(int(upDown->Position())) : QVariant();
}

void TEditAccessible::setCurrentValue(const QVariant &value)
{
    if (TUpDown *upDown = UpDown())
        upDown->SetPosition(value.toInt());
}

QVariant TEditAccessible::maximumValue() const
{
    const TUpDown *upDown = UpDown();
    return upDown ? QVariant(upDown->Max()) : QVariant();
}

QVariant TEditAccessible::minimumValue() const
{
    const TUpDown *upDown = UpDown();
    return upDown ? QVariant(upDown->Min()) : QVariant();
}

QVariant TEditAccessible::minimumStepSize() const
{
    return 1;
}
