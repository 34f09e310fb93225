/*
 * Measures, fits and draws UTF-8 text with cairo's built-in text calls. paragraph splits text with
 * breakable, grows lines by measuring them, then hands each to line, which shrinks, aligns and
 * paints it. measure and line both choose the font through selectFont, so a line is drawn in the
 * font it was measured in. Both save and restore the cairo state, leaving the caller's font alone.
 */
#include "assetgen/painters/TextPainter.h"

#include <vector>

namespace assetgen {
namespace {

// Decodes one UTF-8 letter at `i` and moves past it; bad bytes are taken one at a time.
unsigned nextCodePoint(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    unsigned cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    size_t j = i + 1;
    for (int k = 0; k < extra && j < s.size(); ++k, ++j)
        cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
    i = j;
    return cp;
}

bool isHangul(unsigned cp) {
    return (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F);
}
// Covers kana, the common ideographs and the full-width forms. The punctuation from U+3000 to
// U+303F is left out, so it allows a line break through isWide but does not choose a font.
bool isJapanese(unsigned cp) {
    return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}
// Letters a line may break after; Korean keeps its words whole, Japanese breaks between letters.
bool isWide(unsigned cp) { return isJapanese(cp) || (cp >= 0x3000 && cp <= 0x303F); }

void selectFont(cairo_t* cr, const std::string& text, const TextStyle& style, double size) {
    std::string family = TextPainter::familyFor(text, style.lang);
    cairo_select_font_face(cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// Splits into pieces that may start a new line: words (with their trailing space) and wide letters.
std::vector<std::string> breakable(const std::string& text) {
    std::vector<std::string> pieces;
    std::string current;
    size_t i = 0;
    while (i < text.size()) {
        size_t start = i;
        unsigned cp = nextCodePoint(text, i);
        std::string letter = text.substr(start, i - start);
        if (cp == '\n') {
            if (!current.empty()) pieces.push_back(current);
            pieces.push_back("\n");
            current.clear();
        } else if (isWide(cp)) {
            if (!current.empty()) pieces.push_back(current);
            current.clear();
            pieces.push_back(letter);
        } else {
            current += letter;
            if (cp == ' ') {
                pieces.push_back(current);
                current.clear();
            }
        }
    }
    if (!current.empty()) pieces.push_back(current);
    return pieces;
}

}  // namespace

std::string TextPainter::familyFor(const std::string& text, const std::string& lang) {
    if (lang == "ko") return "NanumGothic";
    if (lang == "jp" || lang == "ja") return "IPAGothic";
    // The letters are looked at only when no language is given, and the first Korean or Japanese
    // one decides the font for the whole string.
    if (lang.empty()) {
        size_t i = 0;
        while (i < text.size()) {
            unsigned cp = nextCodePoint(text, i);
            if (isHangul(cp)) return "NanumGothic";
            if (isJapanese(cp)) return "IPAGothic";
        }
    }
    return "DejaVu Sans";
}

double TextPainter::measure(const Canvas& canvas, const std::string& text, const TextStyle& style) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    selectFont(cr, text, style, style.size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_restore(cr);
    // The advance counts trailing spaces, which the ink width would not. It is taken at the full
    // style size, ignoring maxWidth.
    return ext.x_advance;
}

void TextPainter::line(const Canvas& canvas, const std::string& text, double x, double y, const TextStyle& style) {
    if (text.empty()) return;
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    double size = style.size;
    selectFont(cr, text, style, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // A maxWidth of zero or less means no limit. Size 40 with an advance of 500 and a limit of 250
    // becomes 20. The floor of 6 wins over the limit, so very long text can still run past it.
    if (style.maxWidth > 0 && ext.x_advance > style.maxWidth && ext.x_advance > 0) {
        size = std::max(6.0, size * style.maxWidth / ext.x_advance);
        cairo_set_font_size(cr, size);
        // Measured again because the alignment below needs the shrunken advance.
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    cairo_font_extents_t fext;
    cairo_font_extents(cr, &fext);
    double left = style.align == Align::Left    ? x
                  : style.align == Align::Right ? x - ext.x_advance
                                                : x - ext.x_advance / 2;
    // Centre on the cap height so mixed scripts sit on the same middle line.
    double baseline = y + (fext.ascent - fext.descent) / 2.0 - size * 0.04;
    cairo_new_path(cr);
    cairo_move_to(cr, left, baseline);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (style.glow.a > 0) {
        // Widest stroke first, each faint, so they add up towards the letters. At size 40 the
        // widths are 11.8, 8.2 and 4.6. Preserving the path lets the outline and the fill reuse
        // it.
        for (int i = 3; i >= 1; --i) {
            cairo_set_line_width(cr, size * 0.09 * i + 1.0);
            canvas.setColor(style.glow.withAlpha(style.glow.a * 0.18));
            cairo_stroke_preserve(cr);
        }
    }
    if (style.outline.a > 0) {
        cairo_set_line_width(cr, std::max(1.5, size * 0.14));
        canvas.setColor(style.outline);
        cairo_stroke_preserve(cr);
    }
    // Filled last to cover the inner half of the strokes, which would otherwise thin the letters.
    canvas.setColor(style.color);
    cairo_fill(cr);
    cairo_restore(cr);
}

double TextPainter::paragraph(const Canvas& canvas, const std::string& text, double x, double y, double width,
                              const TextStyle& style, double lineGap) {
    std::vector<std::string> lines;
    std::string current;
    for (const auto& piece : breakable(text)) {
        if (piece == "\n") {
            // Pushed even when empty, so a blank line keeps its height. A newline at the very end
            // adds no extra line.
            lines.push_back(current);
            current.clear();
            continue;
        }
        std::string candidate = current + piece;
        // The first piece on a line is accepted however wide it is; line then shrinks it to the
        // width. A lone space at a break is dropped so the next line does not start indented.
        if (!current.empty() && measure(canvas, candidate, style) > width) {
            lines.push_back(current);
            current = piece == " " ? std::string() : piece;
        } else {
            current = candidate;
        }
    }
    if (!current.empty()) lines.push_back(current);
    double step = style.size * lineGap;
    TextStyle lineStyle = style;
    lineStyle.maxWidth = width;
    double lineX = style.align == Align::Left ? x : style.align == Align::Right ? x + width : x + width / 2;
    for (size_t i = 0; i < lines.size(); ++i)
        line(canvas, lines[i], lineX, y + step * (static_cast<double>(i) + 0.5), lineStyle);
    return step * static_cast<double>(lines.size());
}

}  // namespace assetgen
