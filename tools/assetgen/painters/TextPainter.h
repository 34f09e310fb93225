// Draws words on a Canvas with a font that has their glyphs: NanumGothic for Korean, IPAGothic for
// Japanese, DejaVu Sans otherwise (chosen by the manifest's lang or by the script of the text).
#pragma once

#include "assetgen/painters/Canvas.h"

#include <string>

namespace assetgen {

enum class Align { Left, Centre, Right };

struct TextStyle {
    double size = 16.0;  // pixels
    Color color = palette::kWhite;
    Align align = Align::Centre;
    bool bold = true;
    double maxWidth = 0.0;      // > 0: the size shrinks until the text fits this width
    Color outline{0, 0, 0, 0};  // alpha > 0: a dark rim for reading over busy pictures
    Color glow{0, 0, 0, 0};     // alpha > 0: a neon halo
    std::string lang;           // "ko", "jp", "en" or empty
};

class TextPainter {
public:
    // The font family for the text: by `lang` when given, else by its first Hangul or Japanese letter.
    static std::string familyFor(const std::string& text, const std::string& lang);
    // One line with its vertical middle at y; x is its left, centre or right by the alignment.
    static void line(const Canvas& canvas, const std::string& text, double x, double y, const TextStyle& style);
    // Wrapped lines from the top at y, words kept whole (CJK text breaks between letters).
    // Returns the height used.
    static double paragraph(const Canvas& canvas, const std::string& text, double x, double y, double width,
                            const TextStyle& style, double lineGap = 1.35);
    // Advance width of the text at the style's size.
    static double measure(const Canvas& canvas, const std::string& text, const TextStyle& style);
};

}  // namespace assetgen
