// One RGBA picture being drawn with cairo (origin top-left, y down, 1 pixel = 1 point), with the
// drawing moves every painter shares: rounded shapes, neon outlines, glows and gradients.
#pragma once

#include "assetgen/painters/Color.h"

#include <cairo.h>

#include <string>

namespace assetgen {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return m_cr; }
    cairo_surface_t* surface() const { return m_surface; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // The picture as PNG bytes (the same bytes for the same drawing).
    std::string encodePng() const;

    void setColor(const Color& c) const;
    void roundedRect(double x, double y, double w, double h, double radius) const;
    void circle(double cx, double cy, double radius) const;
    // Fills the current path with a vertical gradient from `top` to `bottom` (keeps the path).
    void fillVertical(double y0, double y1, const Color& top, const Color& bottom) const;
    // Strokes the current path as a neon line: wide faint passes under a bright core (keeps the path).
    void neonStroke(const Color& c, double width, double glow) const;
    // A soft round glow of colour `c` fading to transparent at `radius`.
    void radialGlow(double cx, double cy, double radius, const Color& c) const;
    // A shaded ball: lit from the top-left, `base` in the middle, dark rim.
    void shadedBall(double cx, double cy, double radius, const Color& base) const;
    // A standard framed panel: translucent navy body, inner sheen, neon border in `edge`.
    void panel(double x, double y, double w, double h, double radius, const Color& edge, double fillAlpha = 0.88) const;
    // A star polygon with `points` tips.
    void starPath(double cx, double cy, double outer, double inner, int points, double rotation = 0.0) const;

private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

}  // namespace assetgen
