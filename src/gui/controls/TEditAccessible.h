#pragma once

#include "gui/text/LineEditorAccessible.h"

class TEdit;
class TUpDown;

// What a screen reader reads of a TEdit: the editor's text as for every LineEditor, and for the
// edit of a count field (the Associate of a TUpDown) a spin button as well, as Qt's spin box
// is read: its value the up-down's position, within its Min and Max. The two arrows stay
// buttons of their own, on the up-down.
class TEditAccessible : public LineEditorAccessible, public QAccessibleValueInterface
{
public:
    explicit TEditAccessible(TEdit *edit);

    QAccessible::Role role() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    // Shows the value in the edit, as typing it would: the count follows with Enter or an arrow.
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    // The up-down whose Associate the edit is, if any: looked up when asked, as the form may
    // associate them after a screen reader first asked.
    TUpDown *UpDown() const;
};
