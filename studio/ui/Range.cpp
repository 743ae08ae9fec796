/*
 * Keeps two ends and a current value, and derives ratios, fractions, random picks and text from
 * them. The constructors store the ends before calling SetCurrent, because Clamp reads them.
 * Negate, Offset, Scale and Spread touch only the ends, so the current value can lie outside them
 * until SetCurrent gets a different value.
 */
#include "studio/ui/Range.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

#include <cmath>
#include <limits>

namespace Quorvane {
namespace {

// Makes 0 / 0 come out as 0 instead of NaN; an ordinary numerator such as 5 still overflows to
// infinity.
float Divisor(float v) { return v == 0 ? std::numeric_limits<float>::denorm_min() : v; }

// Up to three decimals, no leading zero before the point and no trailing zeros ("2.5", ".25",
// "" for zero), as the "##.###" number pattern writes them.
std::string PatternText(float v)
{
    const double rounded = std::round(static_cast<double>(v) * 1000.0) / 1000.0;
    const bool negative = rounded < 0;
    const double magnitude = std::fabs(rounded);
    const auto whole = static_cast<long long>(magnitude);
    const auto thousandths = static_cast<int>(std::llround((magnitude - static_cast<double>(whole)) * 1000.0));
    std::string text = negative ? "-" : "";
    if (whole > 0)
        text += std::to_string(whole);
    if (thousandths > 0) {
        // Adding 1000 keeps the leading zeros of the fraction: 0.025 gives 25, then "1025", "025"
        // and finally ".025".
        std::string fraction = std::to_string(1000 + thousandths).substr(1);
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        text += "." + fraction;
    }
    return text == "-" ? "" : text;
}

} // namespace

Range::Range(Engine::Vector2 v) : min(std::min(v.x, v.y)), max(std::max(v.x, v.y)) { SetCurrent(min); }

Range::Range(float low, float high) : min(low), max(high) { SetCurrent(min); }

Range::Range(float low, float high, float value) : min(low), max(high) { SetCurrent(value); }

void Range::SetCurrent(float value)
{
    if (value != _current)
        _current = Clamp(value);
}

float Range::Clamp(float v) const
{
    // The low end is tested first, which matters when the ends are reversed: with min 5 and max 1,
    // the value 3 gives 5.
    if (v < min)
        return min;
    if (v > max)
        return max;
    return v;
}

float Range::MinToMaxRatio() const { return min / Divisor(max); }

float Range::MaxToMinRatio() const { return max / Divisor(min); }

float Range::CurrentToMaxRatio() const { return _current / Divisor(max); }

float Range::GetRandom() const { return Engine::Random::Range(min, max); }

// The ends lose their fractions before the draw, so 1.9 and 4.9 are passed as 1 and 4.
int Range::IntRandom() const { return Engine::Random::Range(static_cast<int>(min), static_cast<int>(max)); }

float Range::Percentage(float v) const
{
    if (min == max)
        return 0;
    return Engine::Mathf::Clamp01((v - min) / (max - min));
}

float Range::CurrentPercentage() const { return min == max ? 0 : (_current - min) / (max - min); }

void Range::Negate()
{
    // Saved because min is overwritten first: 2..5 becomes -5..-2, which keeps the ends in order.
    const float oldMin = min;
    min = -max;
    max = -oldMin;
}

void Range::Offset(float o)
{
    min += o;
    max += o;
}

void Range::Scale(float s)
{
    min *= s;
    max *= s;
}

void Range::Spread(float w)
{
    // The width is shared between both ends: 2..10 spread by 4 becomes 0..12.
    min -= w / 2;
    max += w / 2;
}

std::string Range::ToString() const { return "[Min - " + PatternText(min) + " , Max - " + PatternText(max) + "]"; }

float Range::operator[](int index) const
{
    switch (index) {
    case 0:
        return min;
    case 1:
        return max;
    case 2:
        return _current;
    default:
        Engine::Debug::LogError("Range: index " + std::to_string(index) + " is out of range");
        return 0;
    }
}

void Range::Set(int index, float value)
{
    switch (index) {
    case 0:
        min = value;
        break;
    case 1:
        max = value;
        break;
    case 2:
        SetCurrent(value);
        break;
    default:
        Engine::Debug::LogError("Range: index " + std::to_string(index) + " is out of range");
        break;
    }
}

} // namespace Quorvane
