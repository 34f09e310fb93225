// Reads a screenshot of the desktop program and checks what a player would see: the design area
// is drawn (not black), the bars around it are black, text shows in the given places, the picture
// has enough distinct colours to be a real screen, and no missing-picture checker shows.
//   sdl_screenshot_check FILE [--size W H] [--design W H [--bars | --no-bars] [--text X Y W H]...]
//                        [--colours N] [--no-placeholders]
// Rectangles are design points (origin bottom-left), mapped to pixels by the show-all policy.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

struct Box {
    int x0, y0, x1, y1;  // pixels, half-open, origin top-left
};

// Reads pixels from a surface that must already be in a format of four bytes a pixel, which main
// ensures by converting the loaded picture. It does not free the surface; main does.
struct Picture {
    SDL_Surface* surface = nullptr;
    // The point must lie inside the picture, as no bounds are checked here. Row 0 is the top one.
    void rgb(int x, int y, int& r, int& g, int& b) const {
        // Rows are stepped by pitch rather than by width times four, because SDL may pad the end
        // of a row.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        Uint32 pixel = 0;
        // Copying the bytes avoids reading a Uint32 through a pointer of another type.
        SDL_memcpy(&pixel, row + static_cast<ptrdiff_t>(x) * 4, 4);
        Uint8 cr = 0, cg = 0, cb = 0;
        SDL_GetRGB(pixel, surface->format, &cr, &cg, &cb);
        r = cr;
        g = cg;
        b = cb;
    }
};

// Counts failed checks instead of stopping at the first, so one run reports them together; main
// derives the exit code from it.
int failures = 0;

void report(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok) {
        ++failures;
    }
}

}  // namespace

// Exits with 0 when the checks pass, 1 when one fails or the picture cannot be read, and 2 for a
// wrong command line.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [--size W H] --design W H [--bars|--no-bars] [--text X Y W H]...\n",
                     argv[0]);
        return 2;
    }
    int wantW = 0, wantH = 0;
    float designW = 0.0f, designH = 0.0f;
    int bars = -1;  // -1: not checked
    std::vector<std::vector<float>> texts;
    int minColours = 0;
    bool noPlaceholders = false;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        // Reads the k-th value after the current option. A value past the end of the line, or one
        // that is not a number, counts as 0, and a size, design or colour count of 0 means that
        // its check is not asked for.
        auto number = [&](int k) { return i + k < argc ? std::atof(argv[i + k]) : 0.0; };
        if (option == "--size") {
            wantW = static_cast<int>(number(1));
            wantH = static_cast<int>(number(2));
            // Steps over the values just read, so that the loop does not take them for options.
            i += 2;
        } else if (option == "--design") {
            designW = static_cast<float>(number(1));
            designH = static_cast<float>(number(2));
            i += 2;
        } else if (option == "--bars" || option == "--no-bars") {
            bars = option == "--bars" ? 1 : 0;
        } else if (option == "--colours") {
            minColours = static_cast<int>(number(1));
            i += 1;
        } else if (option == "--no-placeholders") {
            noPlaceholders = true;
        } else if (option == "--text") {
            texts.push_back({static_cast<float>(number(1)), static_cast<float>(number(2)),
                             static_cast<float>(number(3)), static_cast<float>(number(4))});
            i += 4;
        } else {
            std::fprintf(stderr, "unknown option %s\n", option.c_str());
            return 2;
        }
    }
    const bool checkDesign = designW > 0.0f && designH > 0.0f;
    // Bars and text boxes are placed relative to the design area, so without its size there is
    // nothing to measure them by.
    if (!checkDesign && (bars >= 0 || !texts.empty())) {
        std::fprintf(stderr, "--bars, --no-bars and --text need --design W H\n");
        return 2;
    }

    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (loaded == nullptr) {
        std::printf("FAIL %s is not a readable picture: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    Picture picture;
    // Pictures arrive in various pixel formats; one fixed 32-bit format lets rgb use a single way
    // of reading.
    picture.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    const int w = picture.surface->w;
    const int h = picture.surface->h;
    if (wantW > 0) {
        report(w == wantW && h == wantH,
               "size " + std::to_string(w) + "x" + std::to_string(h) + ", expected " + std::to_string(wantW) + "x" +
                   std::to_string(wantH));
    }

    if (minColours > 0) {
        std::set<Uint32> colours;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int r, g, b;
                picture.rgb(x, y, r, g, b);
                // Packs the channels into one number, so equal colours collapse in the set; alpha
                // is left out.
                colours.insert(static_cast<Uint32>(r << 16 | g << 8 | b));
            }
        }
        report(static_cast<int>(colours.size()) >= minColours,
               std::to_string(colours.size()) + " distinct colours (" + std::to_string(minColours) + " needed)");
    }
    if (noPlaceholders) {
        // The missing-picture checker is pure magenta; the game's own magenta has green and less blue.
        long magenta = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int r, g, b;
                picture.rgb(x, y, r, g, b);
                magenta += (r >= 230 && g <= 30 && b >= 230) ? 1 : 0;
            }
        }
        // Multiplying by 1000 keeps the 0.1% limit in whole numbers: a 1000 by 500 picture has
        // 500000 pixels, so 499 magenta ones pass and 500 fail.
        report(magenta * 1000 < static_cast<long>(w) * h,
               "no missing-picture checker: " + std::to_string(magenta) + " pure magenta pixels (under 0.1% allowed)");
    }
    if (!checkDesign) {
        SDL_FreeSurface(picture.surface);
        return failures == 0 ? 0 : 1;
    }

    // The smaller ratio makes the whole design fit, and the space left over is split evenly. A 400
    // by 200 design in a 1000 by 600 picture gets scale 2.5, offsetX 0 and offsetY 50.
    const float scale = std::min(static_cast<float>(w) / designW, static_cast<float>(h) / designH);
    const float offsetX = (static_cast<float>(w) - designW * scale) / 2.0f;
    const float offsetY = (static_cast<float>(h) - designH * scale) / 2.0f;
    // Design y grows upwards and pixel y downwards, so the top edge comes from y + rh. With the
    // numbers above, a box at (10, 20) of 100 by 30 points becomes x 25 to 275 and y 425 to 500.
    auto toPixels = [&](float x, float y, float rw, float rh) {
        return Box{static_cast<int>(std::lround(offsetX + x * scale)), static_cast<int>(std::lround(offsetY + (designH - y - rh) * scale)),
                   static_cast<int>(std::lround(offsetX + (x + rw) * scale)), static_cast<int>(std::lround(offsetY + (designH - y) * scale))};
    };
    const Box design = toPixels(0.0f, 0.0f, designW, designH);

    // The design area: the sky is dark blue, never black.
    long drawn = 0;
    long total = 0;
    for (int y = design.y0; y < design.y1; ++y) {
        for (int x = design.x0; x < design.x1; ++x) {
            int r, g, b;
            picture.rgb(x, y, r, g, b);
            // The channel sum must reach 12, so near-black noise from scaling or compression does
            // not count as drawn.
            drawn += (r + g + b >= 12) ? 1 : 0;
            ++total;
        }
    }
    const double drawnShare = total > 0 ? static_cast<double>(drawn) / static_cast<double>(total) : 0.0;
    report(drawnShare >= 0.9, "design area drawn: " + std::to_string(static_cast<int>(drawnShare * 100)) +
                                  "% of its pixels are not black (90% needed)");

    if (bars >= 0) {
        // One pixel next to the design area may hold its smoothed edge.
        long barPixels = 0;
        long lit = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // The margin also means that a strip one pixel wide, left by rounding, is not
                // taken for a bar.
                const bool inside = x >= design.x0 - 1 && x < design.x1 + 1 && y >= design.y0 - 1 && y < design.y1 + 1;
                if (inside) {
                    continue;
                }
                int r, g, b;
                picture.rgb(x, y, r, g, b);
                ++barPixels;
                // Stricter than the design area's test: a single channel above zero makes the
                // pixel lit.
                lit += (r | g | b) != 0 ? 1 : 0;
            }
        }
        if (bars == 1) {
            report(barPixels > 0, "letterbox bars present: " + std::to_string(barPixels) + " pixels outside the design area");
        } else {
            report(barPixels == 0, "no letterbox bars: " + std::to_string(barPixels) + " pixels outside the design area");
        }
        // Without pixels outside the design area nothing can be lit, so this passes as well when
        // --no-bars holds.
        report(lit == 0, "bars are black: " + std::to_string(lit) + " lit pixels outside the design area");
    }

    for (const auto& t : texts) {
        const Box box = toPixels(t[0], t[1], t[2], t[3]);
        long bright = 0;
        long area = 0;
        // The box is cut to the picture. One lying wholly outside has area 0, which gives share 0
        // and fails the check.
        for (int y = std::max(box.y0, 0); y < std::min(box.y1, h); ++y) {
            for (int x = std::max(box.x0, 0); x < std::min(box.x1, w); ++x) {
                int r, g, b;
                picture.rgb(x, y, r, g, b);
                // Weighted brightness from 0 to 255: white gives 255 and yellow about 226, while
                // pure red gives about 76 and is not seen as text.
                bright += (0.299 * r + 0.587 * g + 0.114 * b >= 160.0) ? 1 : 0;
                ++area;
            }
        }
        const double share = area > 0 ? static_cast<double>(bright) / static_cast<double>(area) : 0.0;
        char what[160];
        std::snprintf(what, sizeof what, "text in (%.0f,%.0f %.0fx%.0f): %ld bright pixels, %.1f%% of the box", t[0],
                      t[1], t[2], t[3], bright, share * 100.0);
        // The upper limit rejects a box that is simply filled with something bright. For 250 by 75
        // pixels, 18750 in all, 188 to 11250 bright ones pass; the floor of 40 matters for boxes
        // under 4000 pixels.
        report(bright >= 40 && share >= 0.01 && share <= 0.6, what);
    }

    SDL_FreeSurface(picture.surface);
    return failures == 0 ? 0 : 1;
}
