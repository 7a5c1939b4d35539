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

QColor Visible(const QColor &wanted, const QColor &fallback, const QColor &background)
{
    return ContrastRatio(wanted, background) >= GraphicsContrast ? wanted : fallback;
}
} // namespace

PlotColors PlotColors::From(const QPalette &palette)
{
    PlotColors colors;
    colors.background = palette.color(QPalette::Base);
    colors.text = ReadableTextColor(palette.color(QPalette::Text), colors.background);
    colors.gridLine = Mix(colors.background, colors.text, GridLineShare);
    colors.curve = Visible(palette.color(QPalette::Link), colors.text, colors.background);
    colors.point = colors.text;
    colors.currentPoint =
        Visible(palette.color(QPalette::Highlight), colors.curve, colors.background);
    return colors;
}
