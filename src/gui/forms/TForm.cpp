#include "TForm.h"

#include "FormAccessible.h"
#include "gui/base/AccessibleFactory.h"
#include "gui/base/Colors.h"
#include "gui/base/Contrast.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>

#include <cmath>
#include <cstdlib>

namespace {
int MulDiv(int number, int numerator, int denominator)
{
    return static_cast<int>(std::lround(static_cast<double>(number) * numerator / denominator));
}
} // namespace

TForm::TForm(QWidget *parent) : QScrollArea(parent), client_(new QWidget)
{
    InstallAccessibleFactory<&CreateFormAccessible>();
    setWidget(client_);
    // Fills the window, and scrolls once the window is smaller than the controls.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus); // the window itself is no tab stop, only its controls
    client_->setAutoFillBackground(true);
    // In a window smaller than its controls, the control that takes the focus from the keyboard or
    // as the window opens is scrolled into view, whole where it fits; one that was clicked is in
    // view already. (QScrollArea scrolls only the caret of an editor into view, and only on Tab.)
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (!now || !client_->isAncestorOf(now) || QGuiApplication::mouseButtons() != Qt::NoButton)
            return;
        const QRect control(now->mapTo(client_, QPoint()), now->size());
        ensureVisible(control.center().x(), control.center().y(), control.width() / 2 + 1,
                      control.height() / 2 + 1);
    });
}

void TForm::Close()
{
    close();
}

QString TForm::Caption() const
{
    return windowTitle();
}

void TForm::SetCaption(const QString &caption)
{
    setWindowTitle(caption);
}

TColor TForm::Color() const
{
    return color_;
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    ApplyColors();
}

QString TForm::FontName() const
{
    return fontName_;
}

void TForm::SetFontName(const QString &name)
{
    fontName_ = name;
    ApplyFont();
}

int TForm::FontHeight() const
{
    return fontHeight_;
}

void TForm::SetFontHeight(int height)
{
    fontHeight_ = height;
    ApplyFont();
}

TColor TForm::FontColor() const
{
    return fontColor_;
}

void TForm::SetFontColor(TColor color)
{
    fontColor_ = color;
    ApplyColors();
}

int TForm::PixelsPerInch() const
{
    return pixelsPerInch_;
}

void TForm::SetPixelsPerInch(int ppi)
{
    pixelsPerInch_ = ppi;
}

int TForm::TextHeight() const
{
    return textHeight_;
}

void TForm::SetTextHeight(int height)
{
    textHeight_ = height;
}

void TForm::FitDesignTo(int screenPixelsPerInch)
{
    QFont scaled = font();
    scaled.setPixelSize(
        qMax(1, MulDiv(std::abs(fontHeight_), screenPixelsPerInch, pixelsPerInch_)));
    setFont(scaled);
    const int measured = QFontMetrics(scaled).height();
    scaleNumerator_ = measured != textHeight_ ? measured : 1;
    scaleDenominator_ = measured != textHeight_ ? textHeight_ : 1;
}

QRect TForm::Scaled(const QRect &design) const
{
    const auto scale = [this](int value) {
        return MulDiv(value, scaleNumerator_, scaleDenominator_);
    };
    return QRect(scale(design.left()), scale(design.top()), scale(design.width()),
                 scale(design.height()));
}

void TForm::ApplyColors()
{
    const QColor face = ColorToQColor(color_);
    const QColor text = ColorToQColor(fontColor_);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, face);
    // The palette's colours are made for each other, and the form's own for each other; a
    // fixed colour beside one of the palette's may be unreadable on some desktops.
    const bool mixed = IsSystemColor(color_) != IsSystemColor(fontColor_);
    palette.setColor(QPalette::WindowText, mixed ? ReadableTextColor(text, face) : text);
    client_->setPalette(palette);
}

void TForm::ApplyFont()
{
    QFont font(fontName_);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::abs(fontHeight_));
    // Named by the family that stands in for a missing one: Qt would otherwise look the stand-ins
    // up again for every script that the window's texts use (Qt 6.4.2).
    font.setFamily(QFontInfo(font).family());
    setFont(font);
}
