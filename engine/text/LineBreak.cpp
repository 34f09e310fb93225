#include "engine/text/LineBreak.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

// One code point and the bytes it was written with.
struct Glyph {
    char32_t codePoint = 0;
    std::string bytes;
};

std::vector<Glyph> decode(std::string_view text) {
    std::vector<Glyph> glyphs;
    for (size_t i = 0; i < text.size();) {
        const Utf8::Step read = Utf8::step(text, i);
        glyphs.push_back({read.codePoint, std::string(text.substr(i, read.length))});
        i += read.length;
    }
    return glyphs;
}

std::string join(const std::vector<Glyph>& glyphs, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to && i < glyphs.size(); ++i) {
        out += glyphs[i].bytes;
    }
    return out;
}

bool isSpace(char32_t cp) { return cp == U' ' || cp == U'\u3000'; }

// Whether a line may end between glyphs k - 1 and k: after or before a space, or where either
// side is ideographic (words of other scripts stay whole).
bool mayBreakAt(const std::vector<Glyph>& glyphs, size_t k) {
    const char32_t before = glyphs[k - 1].codePoint;
    const char32_t after = glyphs[k].codePoint;
    return isSpace(after) || isSpace(before) || LineBreak::isIdeographic(before) || LineBreak::isIdeographic(after);
}

// Kanji, which run together into one word ("暗黒星"): a line should not end inside such a run.
bool isKanji(char32_t cp) {
    return (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           cp == U'々';
}

bool insideKanjiRun(const std::vector<Glyph>& glyphs, size_t k) {
    return k > 0 && k < glyphs.size() && isKanji(glyphs[k - 1].codePoint) && isKanji(glyphs[k].codePoint);
}

// The last place at or before `end` (and after `start` + 1) where the line from `start` may end, a
// closing mark taking the character in front of it along; `fallback` when there is none.
size_t lastBreak(const std::vector<Glyph>& glyphs, size_t start, size_t end, size_t fallback) {
    size_t cut = fallback;
    for (size_t k = end; k > start + 1; --k) {
        if (mayBreakAt(glyphs, k)) {
            cut = k;
            break;
        }
    }
    while (cut > start + 1 && LineBreak::isLineStartForbidden(glyphs[cut].codePoint)) {
        --cut;
    }
    return cut;
}

// A cut inside a run of kanji moves back to where the run begins, when the line keeps at least
// two thirds of the box; a run too long for that is cut where it is.
size_t keepKanjiTogether(const std::vector<Glyph>& glyphs, size_t start, size_t cut, int width,
                         const LineBreak::Measure& measure) {
    if (!insideKanjiRun(glyphs, cut)) {
        return cut;
    }
    size_t runStart = cut;
    while (runStart > start + 1 && insideKanjiRun(glyphs, runStart)) {
        --runStart;
    }
    const size_t earlier = lastBreak(glyphs, start, runStart, runStart);
    if (earlier <= start || insideKanjiRun(glyphs, earlier) || measure(join(glyphs, start, earlier)) * 3 < width * 2) {
        return cut;
    }
    return earlier;
}

// Characters from `from` on that are not spaces or closing marks: "ら。" has one.
size_t bodyCharacters(const std::vector<Glyph>& glyphs, size_t from) {
    size_t count = 0;
    for (size_t i = from; i < glyphs.size(); ++i) {
        const char32_t cp = glyphs[i].codePoint;
        count += isSpace(cp) || LineBreak::isLineStartForbidden(cp) ? 0 : 1;
    }
    return count;
}

// Greedy lines of one paragraph (no '\n' inside), appended to `out` with '\n' between them.
void wrapParagraph(const std::vector<Glyph>& glyphs, int width, const LineBreak::Measure& measure, std::string& out) {
    size_t start = 0;
    while (start < glyphs.size()) {
        // The longest run from `start` that fits (at least one character).
        size_t end = start + 1;
        while (end < glyphs.size() && measure(join(glyphs, start, end + 1)) <= width) {
            ++end;
        }
        if (end < glyphs.size()) {
            // No place to break: the run is cut where it is full.
            end = keepKanjiTogether(glyphs, start, lastBreak(glyphs, start, end, end), width, measure);
            // A last line of one character ("ら。") reads as a stray: it takes one more along,
            // when the line it leaves keeps two and the last line still fits.
            if (end < glyphs.size() && bodyCharacters(glyphs, end) < 2 &&
                measure(join(glyphs, end, glyphs.size())) <= width) {
                const size_t earlier = lastBreak(glyphs, start, end - 1, end);
                if (earlier < end && bodyCharacters(glyphs, start) - bodyCharacters(glyphs, earlier) >= 2 &&
                    measure(join(glyphs, earlier, glyphs.size())) <= width) {
                    end = earlier;
                }
            }
        }
        size_t last = end;
        while (last > start && isSpace(glyphs[last - 1].codePoint)) {
            --last;
        }
        out += join(glyphs, start, last);
        start = end;
        while (start < glyphs.size() && isSpace(glyphs[start].codePoint)) {
            ++start;
        }
        if (start < glyphs.size()) {
            out += '\n';
        }
    }
}

}  // namespace

bool LineBreak::isIdeographic(char32_t cp) {
    return (cp >= 0x3000 && cp <= 0x30FF) ||  // CJK punctuation, hiragana, katakana
           (cp >= 0x3400 && cp <= 0x4DBF) ||  // CJK extension A
           (cp >= 0x4E00 && cp <= 0x9FFF) ||  // CJK ideographs
           (cp >= 0xF900 && cp <= 0xFAFF) ||  // compatibility ideographs
           (cp >= 0xFF00 && cp <= 0xFF60) ||  // full-width forms
           (cp >= 0x31F0 && cp <= 0x31FF);    // small katakana
}

bool LineBreak::isLineStartForbidden(char32_t cp) {
    static constexpr std::u32string_view kMarks =
        U"、。，．・：；？！ー）」』】〕〉》〙〗〟’”…‥〜ゝゞヽヾ々"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
        U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
        U"）］｝，．！？：；％"
        U")]},.!?:;%";
    return kMarks.find(cp) != std::u32string_view::npos;
}

bool LineBreak::breaksLines(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const Utf8::Step read = Utf8::step(text, i);
        if (isIdeographic(read.codePoint)) {
            return true;
        }
        i += read.length;
    }
    return false;
}

std::string LineBreak::wrap(const std::string& text, int width, const Measure& measure) {
    if (width <= 0 || !measure) {
        return text;
    }
    if (!breaksLines(text)) {
        return text;
    }
    const std::vector<Glyph> glyphs = decode(text);
    std::string out;
    std::vector<Glyph> paragraph;
    for (size_t i = 0; i <= glyphs.size(); ++i) {
        if (i == glyphs.size() || glyphs[i].codePoint == U'\n') {
            wrapParagraph(paragraph, width, measure, out);
            paragraph.clear();
            if (i < glyphs.size()) {
                out += '\n';
            }
        } else {
            paragraph.push_back(glyphs[i]);
        }
    }
    return out;
}

}  // namespace engine
