#include "TForm.h"

#include "Colors.h"
#include "FormReader.h"

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstdlib>

namespace {
constexpr int DesignPixelsPerInch = 96;

int MulDiv(int number, int numerator, int denominator)
{
    return static_cast<int>(std::lround(static_cast<double>(number) * numerator / denominator));
}
} // namespace
#include <QMetaClassInfo>

TForm::TForm(QWidget *parent) : QScrollArea(parent), client_(new QWidget)
{
    setWidget(client_);
    setWidgetResizable(
        true); // fills the window, and scrolls once the window is smaller than the controls
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus); // the window itself is no tab stop, only its controls
    client_->setAutoFillBackground(true);
}

void TForm::Build()
{
    const QMetaObject *meta = metaObject();
    const int info = meta->indexOfClassInfo("FormDescription");
    if (info < 0)
        throw EFormError(std::string(meta->className()) + " names no form description");
    const QString source = QString::fromLatin1(meta->classInfo(info).value());
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        throw EFormError(source.toStdString() + ": " + file.errorString().toStdString());
    ReadForm(*this, source, file.readAll(), ScreenPixelsPerInch());
    OnCreate(this);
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
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, ColorToQColor(color));
    client_->setPalette(palette);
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
    QPalette palette = client_->palette();
    palette.setColor(QPalette::WindowText, ColorToQColor(color));
    client_->setPalette(palette);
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

int TForm::ScreenPixelsPerInch()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : DesignPixelsPerInch;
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

void TForm::ApplyFont()
{
    QFont font(fontName_);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::abs(fontHeight_));
    setFont(font);
}
