/*
 * Formats numbers for the player in one of two styles, chosen by a stored setting that is read
 * again on each call. The public functions ask isShort() and then either group the full digits or
 * hand over to shortWhole(). That one works on the absolute value, scales it by thousands until a
 * letter fits, and puts the sign back at the end.
 */
#include "state/NumberStyle.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "content/C_STATIC_CLASS.h"
#include "state/PrefsStore.h"

namespace hullcraft::NumberStyle {

namespace {

constexpr std::array<const char*, 4> kLetters{"K", "M", "B", "T"};

std::string printed(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string grouped(const std::string& text) { return C_STATIC_CLASS::insert_separator(text, ',', 3); }

// `scaled` rounded to three significant digits (it lies in [1, 1000)), and how many of them
// follow the point.
int decimalsFor(double scaled) { return scaled < 10.0 ? 2 : scaled < 100.0 ? 1 : 0; }

double roundedTo(double scaled, int decimals) {
    const double step = std::pow(10.0, decimals);
    return std::round(scaled * step) / step;
}

}  // namespace

bool isShort() {
    const PrefsStore* store = PrefsStore::getInstance();
    // Before the store is opened the full style applies.
    return store != nullptr && store->getBoolForKey(kKey);
}

std::string shortWhole(double value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    const double size = std::fabs(value);
    // The sign depends on the rounded size, so -0.4 prints as "0" and not "-0".
    const std::string sign = value < 0.0 && std::round(size) > 0.0 ? "-" : "";
    if (std::round(size) < 1000.0) {
        return sign + printed("%.0f", std::round(size));
    }
    double scaled = size / 1000.0;
    std::size_t letter = 0;
    // Tests the rounded value: 999,999 scales to 999.999, which would show as 1000K, so it moves
    // on and becomes "1.00M".
    while (letter + 1 < kLetters.size() && roundedTo(scaled, decimalsFor(scaled)) >= 1000.0) {
        scaled /= 1000.0;
        ++letter;
    }
    const int decimals = decimalsFor(scaled);
    const double rounded = roundedTo(scaled, decimals);
    // Only the last letter can get here, as the loop has no further one to move to.
    if (rounded >= 1000.0) {
        return sign + grouped(printed("%.0f", rounded)) + kLetters[letter];
    }
    // 9.996 rounds up to 10.0: one digit fewer after the point keeps three in all.
    const int shown = decimalsFor(rounded);
    return sign +
           printed(shown == 2   ? "%.2f"
                   : shown == 1 ? "%.1f"
                                : "%.0f",
                   roundedTo(rounded, shown)) +
           kLetters[letter];
}

std::string whole(double value) { return isShort() ? shortWhole(value) : grouped(printed("%.0f", value)); }

std::string whole(long long value) {
    // The full form stays in integers, since a double cannot hold every long long exactly; three
    // digits lose nothing by the cast.
    return isShort() ? shortWhole(static_cast<double>(value)) : grouped(std::to_string(value));
}

std::string real(double value, int decimals) {
    if (isShort() && std::fabs(value) >= 1000.0) {
        return shortWhole(value);
    }
    // Length of the fraction including its point: 3 for the ".56" of 1234.56, and 0 when no point
    // is printed.
    const int tail = decimals > 0 ? decimals + 1 : 0;
    char format[16];
    std::snprintf(format, sizeof format, "%%.%df", decimals < 0 ? 0 : decimals);
    return C_STATIC_CLASS::insert_separator_float(printed(format, value), ',', 3, tail);
}

}  // namespace hullcraft::NumberStyle
