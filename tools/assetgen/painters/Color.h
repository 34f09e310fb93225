// An RGBA colour (0..1 each) and the game's palette: deep space navy, neon cyan, magenta and amber.
#pragma once

#include <string>

namespace assetgen {

struct Color {
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
    double a = 1.0;

    static Color rgb(int r, int g, int b, double a = 1.0) { return Color{r / 255.0, g / 255.0, b / 255.0, a}; }
    Color withAlpha(double alpha) const { return Color{r, g, b, alpha}; }
    // Mix towards `other` by t (0 keeps this colour, 1 gives `other`); alpha mixes too.
    Color mix(const Color& other, double t) const;
    Color lighter(double t) const { return mix(Color{1, 1, 1, a}, t); }
    Color darker(double t) const { return mix(Color{0, 0, 0, a}, t); }

    // A colour name of the manifest ("cyan", "amber", "#ff8800", ...); `fallback` when unknown.
    static Color parse(const std::string& text, const Color& fallback);
    // A distinct saturated hue for variant number `index`.
    static Color forIndex(int index);
};

namespace palette {
// The HUD colours the game's labels use, so pictures and texts agree.
inline const Color kNavy = Color::rgb(6, 10, 28);
inline const Color kDeep = Color::rgb(2, 4, 14);
inline const Color kPanel = Color::rgb(10, 20, 44);
inline const Color kCyan = Color::rgb(0, 255, 218);
inline const Color kMagenta = Color::rgb(255, 46, 180);
inline const Color kAmber = Color::rgb(255, 177, 74);
inline const Color kGreen = Color::rgb(156, 255, 0);
inline const Color kYellow = Color::rgb(255, 222, 0);
inline const Color kBlue = Color::rgb(60, 140, 255);
inline const Color kRed = Color::rgb(255, 60, 70);
inline const Color kPurple = Color::rgb(170, 80, 255);
inline const Color kWhite = Color::rgb(255, 255, 255);
inline const Color kGrey = Color::rgb(120, 130, 150);
}  // namespace palette

}  // namespace assetgen
