// Text between the game (UTF-8) and a host that speaks UTF-16. Whatever comes in is valid on the
// way out: a malformed byte or a lone surrogate becomes U+FFFD, never a crash or a cut text.
#pragma once

#include <string>
#include <string_view>

namespace hullcraft::Utf16Text {

std::u16string fromUtf8(std::string_view text);
std::string toUtf8(std::u16string_view text);

}  // namespace hullcraft::Utf16Text
