/*
 * Wraps one cairo image surface with its context and offers the drawing steps that pictures are
 * built from. roundedRect, circle and starPath only build a path; fillVertical and neonStroke
 * paint the current path and keep it, so one outline can be filled and then stroked. radialGlow,
 * shadedBall and panel discard the path they find. The methods are const yet change the shared
 * cairo state, so source colour, line width and path carry over into the next call.
 */
#include "assetgen/painters/Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Cairo may hand over the PNG in several chunks, so each one is appended to the string that
// encodePng passes as closure.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// Sizes below 1 become 1, so 0 x 50 gives a 1 x 50 picture. The context is made from the surface,
// so m_surface must stay declared before m_cr.
Canvas::Canvas(int width, int height)
    : m_width(std::max(1, width)),
      m_height(std::max(1, height)),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height)),
      m_cr(cairo_create(m_surface)) {
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_GRAY);
}

Canvas::~Canvas() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

std::string Canvas::encodePng() const {
    cairo_surface_flush(m_surface);
    std::string bytes;
    cairo_surface_write_to_png_stream(m_surface, appendBytes, &bytes);
    return bytes;
}

void Canvas::setColor(const Color& c) const { cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a); }

// The radius is held between 0 and half the shorter side: 100 x 20 with radius 30 gets 10. The
// shape joins the current path, so a leftover path must be cleared first.
void Canvas::roundedRect(double x, double y, double w, double h, double radius) const {
    double r = std::max(0.0, std::min(radius, std::min(w, h) / 2.0));
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(m_cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(m_cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(m_cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(m_cr);
}

void Canvas::circle(double cx, double cy, double radius) const {
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, cx, cy, std::max(0.0, radius), 0, 2 * M_PI);
    cairo_close_path(m_cr);
}

void Canvas::fillVertical(double y0, double y1, const Color& top, const Color& bottom) const {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(m_cr, g);
    cairo_fill_preserve(m_cr);
    cairo_pattern_destroy(g);
}

void Canvas::neonStroke(const Color& c, double width, double glow) const {
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
    const int passes = 3;
    // Widest pass first, so the narrower ones pile up towards the centre: width 1.6 and glow 3
    // give 7.6, 5.6 and 3.6 before the 1.6 core.
    for (int i = passes; i >= 1; --i) {
        cairo_set_line_width(m_cr, width + glow * i / passes * 2.0);
        setColor(c.withAlpha(c.a * 0.12));
        cairo_stroke_preserve(m_cr);
    }
    cairo_set_line_width(m_cr, width);
    setColor(c);
    cairo_stroke_preserve(m_cr);
    cairo_set_line_width(m_cr, std::max(0.5, width * 0.4));
    setColor(c.lighter(0.6).withAlpha(c.a * 0.8));
    cairo_stroke_preserve(m_cr);
}

void Canvas::radialGlow(double cx, double cy, double radius, const Color& c) const {
    if (radius <= 0) return;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(g, 0.35, c.r, c.g, c.b, c.a * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(m_cr, g);
    cairo_new_path(m_cr);
    cairo_arc(m_cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(m_cr);
    cairo_pattern_destroy(g);
}

void Canvas::shadedBall(double cx, double cy, double radius, const Color& base) const {
    if (radius <= 0) return;
    Color hi = base.lighter(0.55);
    Color lo = base.darker(0.75);
    // The small highlight circle sits about 0.53 radius up and left of the centre, still inside
    // the ball, so the gradient covers the whole disc.
    cairo_pattern_t* g =
        cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.4, radius * 0.05, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, base.a);
    cairo_pattern_add_color_stop_rgba(g, 0.55, base.r, base.g, base.b, base.a);
    cairo_pattern_add_color_stop_rgba(g, 1, lo.r, lo.g, lo.b, base.a);
    cairo_set_source(m_cr, g);
    cairo_new_path(m_cr);
    cairo_arc(m_cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(m_cr);
    cairo_pattern_destroy(g);
}

void Canvas::panel(double x, double y, double w, double h, double radius, const Color& edge, double fillAlpha) const {
    double inset = 3.0;
    cairo_new_path(m_cr);
    roundedRect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, radius);
    fillVertical(y, y + h, palette::kPanel.lighter(0.08).withAlpha(fillAlpha), palette::kDeep.withAlpha(fillAlpha));
    neonStroke(edge, 1.6, 3.0);
    // The fill and the stroke both kept the outline; without this the sheen would tint the whole
    // body too.
    cairo_new_path(m_cr);
    // A faint sheen across the upper third reads as glass.
    roundedRect(x + inset + 3, y + inset + 3, w - 2 * inset - 6, (h - 2 * inset) * 0.32, std::max(1.0, radius - 3));
    fillVertical(y + inset, y + inset + h * 0.32, Color{1, 1, 1, 0.07}, Color{1, 1, 1, 0.0});
    cairo_new_path(m_cr);
}

// Replaces the current path, then alternates outer and inner corners. Five points give ten corners
// 36 degrees apart, the first a tip pointing straight up; a positive rotation, in radians, turns
// it clockwise.
void Canvas::starPath(double cx, double cy, double outer, double inner, int points, double rotation) const {
    cairo_new_path(m_cr);
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2 == 0) ? outer : inner;
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double px = cx + r * std::cos(a);
        double py = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(m_cr, px, py);
        else
            cairo_line_to(m_cr, px, py);
    }
    cairo_close_path(m_cr);
}

}  // namespace assetgen
