// The colours a form gives its client area: the face and the text its labels are drawn in,
// which stays readable where the form mixes a fixed colour with one of the palette's.

#include "gui/controls/TLabel.h"
#include "gui/forms/TForm.h"

#include "support/Cases.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

class ProbeForm : public TForm
{
};

const QColor LightFace(0xef, 0xef, 0xef);
const QColor DarkFace(0x2a, 0x2e, 0x32);
const QColor DarkSchemeText(0xfc, 0xfc, 0xfc);
const QColor Aqua(0, 255, 255);
const QColor Navy(0, 0, 128);
constexpr auto clNavy = static_cast<TColor>(0x000080);

struct PaletteColors
{
    QColor window;
    QColor text;
};
const PaletteColors LightDesktop{LightFace, Qt::black};
const PaletteColors DarkScheme{DarkFace, DarkSchemeText};

struct FormColorCase : NamedCase
{
    PaletteColors palette;
    TColor color;
    TColor fontColor;
    QColor face;
    QColor text;
};

class FormColors : public testing::TestWithParam<FormColorCase>
{
protected:
    // System colours are read from the application's palette.
    void SetUp() override
    {
        QPalette palette = saved_;
        palette.setColor(QPalette::Window, GetParam().palette.window);
        palette.setColor(QPalette::WindowText, GetParam().palette.text);
        palette.setColor(QPalette::Text, GetParam().palette.text);
        QApplication::setPalette(palette);
    }
    void TearDown() override { QApplication::setPalette(saved_); }

private:
    const QPalette saved_ = QApplication::palette();
};

TEST_P(FormColors, DrawLabelsReadablyOnTheFace)
{
    const FormColorCase &c = GetParam();
    ProbeForm form;
    auto *label = new TLabel(form.ClientArea());
    form.SetColor(c.color);
    form.SetFontColor(c.fontColor);

    EXPECT_EQ(form.ClientArea()->palette().color(QPalette::Window), c.face);
    EXPECT_EQ(label->palette().color(label->foregroundRole()), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    TForm, FormColors,
    testing::Values(
        // The palette's own pair is left as it is.
        FormColorCase{"LightDesktop", LightDesktop, clBtnFace, clWindowText, LightFace, Qt::black},
        FormColorCase{"DarkScheme", DarkScheme, clBtnFace, clWindowText, DarkFace, DarkSchemeText},
        // A fixed face under the palette's text.
        FormColorCase{"AquaOnALightDesktop", LightDesktop, clAqua, clWindowText, Aqua, Qt::black},
        FormColorCase{"AquaUnderADarkScheme", DarkScheme, clAqua, clWindowText, Aqua, Qt::black},
        FormColorCase{"NavyOnALightDesktop", LightDesktop, clNavy, clWindowText, Navy, Qt::white},
        FormColorCase{"NavyUnderADarkScheme", DarkScheme, clNavy, clWindowText, Navy,
                      DarkSchemeText},
        // A fixed text on the palette's face.
        FormColorCase{"NavyTextOnALightDesktop", LightDesktop, clBtnFace, clNavy, LightFace, Navy},
        FormColorCase{"NavyTextUnderADarkScheme", DarkScheme, clBtnFace, clNavy, DarkFace,
                      Qt::white},
        // Both fixed: the form's own choice, palette or not.
        FormColorCase{"NavyOnAqua", DarkScheme, clAqua, clNavy, Aqua, Navy},
        FormColorCase{"NavyOnNavy", LightDesktop, clNavy, clNavy, Navy, Navy}),
    CaseName());

} // namespace
