// Turns the text of a data-file field into an int, float or double the way the tables read them:
// leading number, else 0; never undefined behaviour, never an infinity or NaN in a table.
#pragma once

#include <string_view>

namespace hullcraft {

enum class NumberStatus {
    Exact,         // the whole text (surrounding white space aside) is the number
    Empty,         // empty or white space only: 0, as for a missing field
    TrailingText,  // a leading number followed by other text ("12abc" gives 12)
    NoNumber,      // no leading number, or NaN: 0
    Clamped,       // beyond the field's range: the nearest finite value of the field's type
};

template <class T>
struct ParsedNumber {
    T value;
    NumberStatus status;
};

// Decimal integer after optional white space and sign; clamped to the int32 range.
ParsedNumber<int> parseIntField(std::string_view text);
// Decimal floating point ("1.5e6", ".5", "inf"); infinities and overflow clamp to ±DBL_MAX.
ParsedNumber<double> parseDoubleField(std::string_view text);
// As parseDoubleField, rounded to float; beyond ±FLT_MAX clamps to it.
ParsedNumber<float> parseFloatField(std::string_view text);

}  // namespace hullcraft
