/*
 * Derives the plot's colours from a palette. The background is settled first because the others
 * are measured against it: the text is made readable on it, the grid lines are blended from both,
 * and the curve and current point keep the palette's colour only if its contrast suffices.
 */
#include "PlotColors.h"

#include "gui/base/Contrast.h"

#include <QPalette>

namespace {
constexpr double GraphicsContrast = 3.0;
constexpr double GridLineShare = 0.18;

QColor Mix(const QColor &from, const QColor &to, double share)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

// A palette's own colour where it shows, else one of two accents, the one for light
// backgrounds or the one for dark ones.
struct Accent
{
    QColor onLight;
    QColor onDark;
};
constexpr Accent CurveAccent{QColor(0, 60, 200), QColor(130, 180, 255)};
constexpr Accent CurrentPointAccent{QColor(190, 80, 0), QColor(255, 160, 60)};

QColor Visible(const QColor &wanted, const Accent &accent, const QColor &background)
{
    if (ContrastRatio(wanted, background) >= GraphicsContrast)
        return wanted;
    // A background counts as dark when white stands out from it more than black does, whatever its
    // hue.
    const bool dark = ContrastRatio(background, Qt::white) > ContrastRatio(background, Qt::black);
    return dark ? accent.onDark : accent.onLight;
}
} // namespace

PlotColors PlotColors::From(const QPalette &palette)
{
    PlotColors colors;
    colors.background = palette.color(QPalette::Base);
    colors.text = ReadableTextColor(palette.color(QPalette::Text), colors.background);
    colors.gridLine = Mix(colors.background, colors.text, GridLineShare);
    colors.curve = Visible(palette.color(QPalette::Link), CurveAccent, colors.background);
    // Copies the text colour already adjusted above, not the palette's own.
    colors.point = colors.text;
    colors.currentPoint =
        Visible(palette.color(QPalette::Highlight), CurrentPointAccent, colors.background);
    return colors;
}
