// Line breaking for Japanese and Chinese text in a wrapped label. The font renderer breaks such text
// between any two characters, so a closing mark ("。", "、", "」", a small kana) can end up alone at
// the start of a line. This breaks the lines first, at the same places a greedy wrap would, but
// never before such a mark: the character in front of it goes down to the next line with it.
// Text without Japanese or Chinese characters (English, Korean) is left to the renderer as it is.
#pragma once

#include <functional>
#include <string>

namespace engine {

class LineBreak {
public:
    // The width of a one-line text, in the same unit as `width`.
    using Measure = std::function<int(const std::string&)>;

    // `text` with a '\n' wherever a line has to end to stay within `width`; unchanged when it
    // needs no such care (see above) or `width` is not positive.
    static std::string wrap(const std::string& text, int width, const Measure& measure);
    // Whether `wrap` breaks the lines of `text` itself (it holds Japanese or Chinese characters).
    static bool breaksLines(const std::string& text);
    // Japanese or Chinese characters and punctuation, between which a line may break.
    static bool isIdeographic(char32_t codePoint);
    // Marks that must not begin a line.
    static bool isLineStartForbidden(char32_t codePoint);
};

}  // namespace engine
