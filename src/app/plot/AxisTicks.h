#pragma once

#include <QList>
#include <QString>

// The round values at which an axis over [low, high] is marked: multiples of a step of 1, 2 or
// 5 times a power of ten, at least 1, as many as fit in `most` marks. Values up to 10^22 and
// their steps are exact in a double, so the labels are exact too.
class AxisTicks
{
public:
    AxisTicks(double low, double high, int most);

    double Step() const { return step_; }
    const QList<double> &Values() const { return values_; }

    // A value in plain digits, "-2147483648".
    static QString PlainLabel(double value);
    // A value as mantissa and power of ten, with as many decimals as the step needs:
    // "1,5·10⁹", "-2·10⁹"; values below 10 stay plain.
    QString PowerLabel(double value) const;

private:
    double step_;
    QList<double> values_;
};
