// How the counters, prices and rewards the player reads are written: in full with "," every three
// digits (30,718,334,690, the default) or short with three significant digits and K, M, B, T
// (30.7B), as chosen in the settings and stored under "short_numbers".
#pragma once

#include <string>

namespace hullcraft::NumberStyle {

inline constexpr const char* kKey = "short_numbers";

// The stored choice; full when nothing is stored yet.
bool isShort();

// Short notation whatever the setting: amounts below 1,000 in whole units as they stand ("999",
// "-12"); from 1,000 up three significant digits and a letter ("1.00K", "30.7B"); past 999T the
// trillions in full ("9,223,372T"). Rounding that reaches 1,000 of a letter moves to the next one.
std::string shortWhole(double value);

// A whole amount: "%.0f" grouped, or short when the setting says so.
std::string whole(double value);
std::string whole(long long value);
// An amount with `decimals` digits after the point ("1,234.56"); short from 1,000 up.
std::string real(double value, int decimals);

}  // namespace hullcraft::NumberStyle
