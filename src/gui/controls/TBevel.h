#pragma once

#include "gui/base/Types.h"

#include <QWidget>

// A decorative line or frame drawn on its parent; it takes no input. Assistive technology sees
// it as a separator.
class TBevel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Published::TBevelShape Shape READ Shape WRITE SetShape)

public:
    explicit TBevel(QWidget *parent = nullptr);

    TBevelShape Shape() const;
    void SetShape(TBevelShape shape);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TBevelShape shape_ = bsTopLine;
};
