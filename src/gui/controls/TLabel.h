#pragma once

#include <QLabel>

// A caption drawn on its parent. It sizes itself to its caption, so the text is never cut:
// the size it is given is only where it starts, and it never shrinks below its caption.
// FocusControl is the control it names, for assistive technology and its mnemonic.
class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QWidget *FocusControl READ FocusControl WRITE SetFocusControl)

public:
    explicit TLabel(QWidget *parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString &caption);
    QWidget *FocusControl() const;
    void SetFocusControl(QWidget *control);

protected:
    void changeEvent(QEvent *event) override;

private:
    void FitCaption();
};
