#pragma once

#include "gui/base/Events.h"

#include <QScrollArea>

// A top-level window built from a form description (see FormBuilder.h), which the class info
// "FormDescription" of the most derived class names. Its controls are placed on a client area
// that scrolls when the window is made smaller than it, keeping the focused control in view.
class TForm : public QScrollArea
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(Published::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
    Q_PROPERTY(Published::TColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(int PixelsPerInch READ PixelsPerInch WRITE SetPixelsPerInch)
    Q_PROPERTY(int TextHeight READ TextHeight WRITE SetTextHeight)
    Q_PROPERTY(TEventBase *OnCreate READ OnCreateEvent CONSTANT)

public:
    void Close();

    QString Caption() const;
    void SetCaption(const QString &caption);
    TColor Color() const;
    void SetColor(TColor color);
    QString FontName() const;
    void SetFontName(const QString &name);
    int FontHeight() const;
    void SetFontHeight(int height);
    TColor FontColor() const;
    void SetFontColor(TColor color);
    int PixelsPerInch() const;
    void SetPixelsPerInch(int ppi);
    int TextHeight() const;
    void SetTextHeight(int height);

    // Where controls live; the builder makes them its children.
    QWidget *ClientArea() const { return client_; }

    // Fits the design to a screen: the font follows the screen's pixels per inch, and places
    // and sizes follow the font when its text height then differs from the designed one.
    void FitDesignTo(int screenPixelsPerInch);
    QRect Scaled(const QRect &design) const;

    TNotifyEvent OnCreate;

protected:
    explicit TForm(QWidget *parent = nullptr);

private:
    TEventBase *OnCreateEvent() { return &OnCreate; }
    void ApplyColors();
    void ApplyFont();

    QWidget *client_;
    TColor color_ = clBtnFace;
    TColor fontColor_ = clWindowText;
    QString fontName_;
    int fontHeight_ = -11;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    int scaleNumerator_ = 1;
    int scaleDenominator_ = 1;
};
