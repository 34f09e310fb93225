// Any bytes through the text helpers: digit grouping, padding and clock texts, the UTF-8
// character walk, and the engine's UTF-8 cleaning and cutting. Results must stay within their
// input and, once cleaned, be whole characters.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "content/C_STATIC_CLASS.h"
#include "engine/text/Utf8.h"

using engine::Utf8;
using hullcraft::C_STATIC_CLASS;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    int number = 0;
    std::memcpy(&number, data, sizeof number);
    const std::string text(reinterpret_cast<const char*>(data + 4), size - 4);

    const int group = 1 + (data[0] % 5);
    const std::string grouped = C_STATIC_CLASS::insert_separator(text, ',', group);
    if (grouped.size() < text.size()) std::abort();
    const int tail = data[1] % 8;
    (void)C_STATIC_CLASS::insert_separator_float(text, ',', group, tail);
    (void)C_STATIC_CLASS::insert_separator(C_STATIC_CLASS::intToString(number), ',', 3);
    (void)C_STATIC_CLASS::intToString(number, data[2] % 24);
    (void)C_STATIC_CLASS::intToTimeFormat1(number);

    const int n = number % 4096;
    const size_t at = C_STATIC_CLASS::getNthChar_UTF8(text, n);
    if (at > text.size()) std::abort();

    const std::string clean = Utf8::sanitize(text);
    if (Utf8::sanitize(clean) != clean) std::abort();
    const size_t characters = Utf8::characterCount(clean);
    const std::string first = Utf8::firstCharacters(clean, static_cast<size_t>(data[3]));
    if (first.size() > clean.size() || Utf8::characterCount(first) > characters) std::abort();
    if (clean.compare(0, first.size(), first) != 0) std::abort();
    const std::string shorter = Utf8::withoutLastCharacter(clean);
    if (!clean.empty() && shorter.size() >= clean.size()) std::abort();
    if (Utf8::sanitize(shorter) != shorter) std::abort();
    return 0;
}
