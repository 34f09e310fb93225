/*
 * Reads a number from the start of a text field and reports along with it how the text was
 * understood, independent of the locale. The integer and double parsers skip leading white space,
 * settle the empty case, take a sign and digits, and let statusAfter judge what is left. Integers
 * are accumulated by hand in 64 bits, doubles go through std::from_chars, and floats are narrowed
 * from the double result. overflows exists because from_chars reports too large and too small with
 * the same error.
 */
#include "content/FieldNumber.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace hullcraft {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

size_t skipSpace(std::string_view text, size_t i) {
    while (i < text.size() && isSpace(text[i])) {
        ++i;
    }
    return i;
}

// What follows the number decides between an exact read and a leading-number read.
NumberStatus statusAfter(std::string_view text, size_t end) {
    return skipSpace(text, end) == text.size() ? NumberStatus::Exact : NumberStatus::TrailingText;
}

// Whether a decimal literal that the converter found out of range was too large (rather than too
// close to zero): the power of ten of its first non-zero digit decides.
bool overflows(std::string_view literal) {
    size_t i = 0;
    if (i < literal.size() && literal[i] == '-') {
        ++i;
    }
    int64_t intDigits = 0;
    int64_t leadingDigit = -1;  // index of the first non-zero mantissa digit
    int64_t digitIndex = 0;
    bool afterPoint = false;
    for (; i < literal.size(); ++i) {
        char c = literal[i];
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        if (!isDigit(c)) {
            break;
        }
        if (!afterPoint) {
            ++intDigits;
        }
        if (c != '0' && leadingDigit < 0) {
            leadingDigit = digitIndex;
        }
        ++digitIndex;
    }
    if (leadingDigit < 0) {
        return false;
    }
    int64_t exponent = 0;
    if (i < literal.size() && (literal[i] == 'e' || literal[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < literal.size() && (literal[i] == '+' || literal[i] == '-')) {
            negative = literal[i] == '-';
            ++i;
        }
        for (; i < literal.size() && isDigit(literal[i]); ++i) {
            // Further digits are dropped from here on, so a very long exponent cannot overflow
            // int64_t.
            if (exponent < 1000000000) {
                exponent = exponent * 10 + (literal[i] - '0');
            }
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    // For 1e400 this is 1 - 0 - 1 + 400 = 400, an overflow. In 0.001e-400 the first non-zero digit
    // has index 3, so 1 - 3 - 1 - 400 = -403, an underflow.
    return intDigits - leadingDigit - 1 + exponent > 0;
}

}  // namespace

ParsedNumber<int> parseIntField(std::string_view text) {
    size_t i = skipSpace(text, 0);
    if (i == text.size()) {
        return {0, NumberStatus::Empty};
    }
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    const size_t digitsStart = i;
    int64_t magnitude = 0;
    constexpr int64_t kLimit = int64_t{INT32_MAX} + 1;  // |INT32_MIN|
    bool tooLarge = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        // Once past the limit, digits are only skipped, so magnitude stays far inside int64_t
        // however long the text is.
        if (!tooLarge) {
            magnitude = magnitude * 10 + (text[i] - '0');
            tooLarge = magnitude > kLimit;
        }
    }
    if (i == digitsStart) {
        return {0, NumberStatus::NoNumber};
    }
    // The magnitude 2147483648 fits only with a minus sign: -2147483648 is INT32_MIN and is not
    // clamped, while the same digits unsigned clamp to 2147483647.
    if (tooLarge || (!negative && magnitude > INT32_MAX)) {
        return {negative ? INT32_MIN : INT32_MAX, NumberStatus::Clamped};
    }
    return {static_cast<int>(negative ? -magnitude : magnitude), statusAfter(text, i)};
}

ParsedNumber<double> parseDoubleField(std::string_view text) {
    size_t i = skipSpace(text, 0);
    if (i == text.size()) {
        return {0.0, NumberStatus::Empty};
    }
    // from_chars takes a leading minus but no plus, so the plus is skipped here. Without the check
    // for a minus after it, +-5 would be read as -5.
    if (text[i] == '+') {
        ++i;
        if (i < text.size() && text[i] == '-') {
            return {0.0, NumberStatus::NoNumber};
        }
    }
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    double value = 0.0;
    auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::invalid_argument) {
        return {0.0, NumberStatus::NoNumber};
    }
    const bool negative = *first == '-';
    if (error == std::errc::result_out_of_range) {
        // On a range error from_chars leaves value unchanged but still sets end past the literal,
        // so the literal can be examined again.
        if (overflows(std::string_view(first, static_cast<size_t>(end - first)))) {
            return {negative ? -DBL_MAX : DBL_MAX, NumberStatus::Clamped};
        }
        return {negative ? -0.0 : 0.0, statusAfter(text, static_cast<size_t>(end - text.data()))};
    }
    if (std::isnan(value)) {
        return {0.0, NumberStatus::NoNumber};
    }
    if (std::isinf(value)) {
        return {value < 0 ? -DBL_MAX : DBL_MAX, NumberStatus::Clamped};
    }
    return {value, statusAfter(text, static_cast<size_t>(end - text.data()))};
}

ParsedNumber<float> parseFloatField(std::string_view text) {
    // A double clamped to DBL_MAX also exceeds FLT_MAX and stays Clamped. The text 1e39 is Exact
    // as a double but Clamped as a float.
    ParsedNumber<double> wide = parseDoubleField(text);
    if (wide.value > FLT_MAX) {
        return {FLT_MAX, NumberStatus::Clamped};
    }
    if (wide.value < -FLT_MAX) {
        return {-FLT_MAX, NumberStatus::Clamped};
    }
    return {static_cast<float>(wide.value), wide.status};
}

}  // namespace hullcraft
