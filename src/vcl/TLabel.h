#pragma once

#include <QLabel>

// A caption drawn on its parent. It sizes itself to its caption, so the text is never cut;
// the size it is given is only where it starts.
class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TLabel(QWidget *parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString &caption);

protected:
    void changeEvent(QEvent *event) override;
};
