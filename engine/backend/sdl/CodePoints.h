// UTF-8 to code points for glyph checks: a malformed byte becomes U+FFFD and decoding goes on, so
// typed or data text can never stop a label from drawing.
#pragma once

#include <string>

namespace engine {

class CodePoints {
public:
    static std::u32string decode(const std::string& text);
};

}  // namespace engine
