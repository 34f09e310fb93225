// Any text through the data files' number parsing: never undefined behaviour, never a NaN or an
// infinity in a table, and a value that agrees with its status.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/FieldNumber.h"

using hullcraft::NumberStatus;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto i = hullcraft::parseIntField(text);
    const auto d = hullcraft::parseDoubleField(text);
    const auto f = hullcraft::parseFloatField(text);
    if (!std::isfinite(d.value) || !std::isfinite(f.value)) std::abort();
    auto zeroWhenNoNumber = [](NumberStatus status, double value) {
        return (status != NumberStatus::Empty && status != NumberStatus::NoNumber) || value == 0.0;
    };
    if (!zeroWhenNoNumber(i.status, i.value)) std::abort();
    if ((d.status == NumberStatus::Empty || d.status == NumberStatus::NoNumber) && d.value != 0.0) std::abort();
    if ((f.status == NumberStatus::Empty || f.status == NumberStatus::NoNumber) && f.value != 0.0f) std::abort();
    return 0;
}
