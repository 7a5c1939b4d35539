/*
 * Chooses round tick values for an axis and writes them as labels. The constructor fixes the step
 * first and derives the values from it; PowerLabel later uses the same step to decide how many
 * decimals tell neighbouring ticks apart.
 */
#include "AxisTicks.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double Steps[] = {1, 2, 5};
const QString Superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");

// N marks enclose N - 1 intervals, so a span of 20 with 5 marks needs a step of at least 5 and
// gets 5, while 6 would get 10. The search starts at 1, so no step is smaller.
double RoundStep(double span, int most)
{
    const double least = span / std::max(most - 1, 1);
    for (double power = 1;; power *= 10)
        for (const double step : Steps)
            if (step * power >= least)
                return step * power;
}

int PowerOfTen(double magnitude)
{
    return static_cast<int>(std::floor(std::log10(magnitude)));
}

QString Superscript(int exponent)
{
    QString text;
    for (const QChar digit : QString::number(exponent))
        text += digit == u'-' ? QChar(u'⁻') : Superscripts[digit.digitValue()];
    return text;
}
} // namespace

AxisTicks::AxisTicks(double low, double high, int most) : step_(RoundStep(high - low, most))
{
    // Each value is a multiple of the step, not a running sum, so rounding errors do not add up.
    for (double k = std::ceil(low / step_); k * step_ <= high; ++k)
        values_.append(k * step_);
}

QString AxisTicks::PlainLabel(double value)
{
    return QString::number(value, 'f', 0);
}

QString AxisTicks::PowerLabel(double value) const
{
    if (std::abs(value) < 10)
        return PlainLabel(value);
    const int exponent = PowerOfTen(std::abs(value));
    // The step's first digit is the last one that differs from tick to tick.
    const int decimals = std::max(exponent - PowerOfTen(step_), 0);
    // With a step of 5·10⁸, 1.5·10⁹ has exponent 9 against 8, hence one decimal; 2·10⁹ gives
    // "2.0", trimmed below to "2".
    QString mantissa = QString::number(value / std::pow(10.0, exponent), 'f', decimals);
    if (mantissa.contains(u'.')) {
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(u'.'))
            mantissa.chop(1);
        mantissa.replace(u'.', u',');
    }
    return mantissa + QStringLiteral("·10") + Superscript(exponent);
}
