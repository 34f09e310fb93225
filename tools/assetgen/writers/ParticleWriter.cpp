/*
 * Turns a particle entry into an emitter description and, when the entry names a texture, a drawn
 * particle picture. The style string steers both: emitterFor picks the numbers and texture picks
 * the shape. write then copies every Emitter field into the property list under its key, so a new
 * setting needs a field, a value and a line there.
 */
#include "assetgen/writers/ParticleWriter.h"

#include "assetgen/painters/Canvas.h"
#include "assetgen/writers/OutputTree.h"
#include "assetgen/writers/PlistWriter.h"

#include <cmath>

namespace assetgen {
namespace {

// A style overrides only what it names and inherits the rest from these defaults; no style changes
// angle, gravity or blending. The burst settings agree with one another: 300 particles a second
// for 0.1 seconds is 30, the value of maxParticles.
struct Emitter {
    double duration = 0.1;
    int maxParticles = 30;
    double emissionRate = 300;
    double life = 0.4, lifeVar = 0.1;
    double angle = 90, angleVar = 360;
    double speed = 150, speedVar = 40;
    double gravityX = 0, gravityY = 0;
    double spreadX = 0, spreadY = 0;
    double startSize = 16, startSizeVar = 4, endSize = 2;
    double rotStart = 0, rotEnd = 0;
    Color start = palette::kCyan;
    Color end = palette::kMagenta.withAlpha(0);
    bool additive = true;
};

// An unknown style gets the plain defaults. Spark, cross and twinkle take their start colour from
// the entry's "color" attribute, with a fallback; explosion ignores it. The end colours have alpha
// 0, so particles fade out instead of vanishing at full strength.
Emitter emitterFor(const ParticleEntry& e) {
    Emitter m;
    const std::string& s = e.style;
    if (s == "spark") {
        // Rate times duration matches the particle limit here too: 300 * 0.08 = 24. Cross gives
        // 300 * 0.06 = 18 and explosion 400 * 0.15 = 60, so change the three numbers together.
        m.duration = 0.08;
        m.maxParticles = 24;
        m.emissionRate = 300;
        m.life = 0.35;
        m.speed = 170;
        m.start = Color::parse(e.attrs.get("color"), palette::kCyan);
        m.end = palette::kMagenta.withAlpha(0);
    } else if (s == "cross") {
        m.duration = 0.06;
        m.maxParticles = 18;
        m.emissionRate = 300;
        m.life = 0.3;
        m.lifeVar = 0.08;
        m.speed = 230;
        m.speedVar = 60;
        m.startSize = 22;
        m.endSize = 4;
        m.rotStart = 0;
        m.rotEnd = 180;
        m.start = Color::parse(e.attrs.get("color"), Color::rgb(255, 240, 200));
        m.end = palette::kAmber.withAlpha(0);
    } else if (s == "explosion") {
        m.duration = 0.15;
        m.maxParticles = 60;
        m.emissionRate = 400;
        m.life = 0.6;
        m.lifeVar = 0.2;
        m.speed = 140;
        m.speedVar = 80;
        m.spreadX = m.spreadY = 8;
        m.startSize = 42;
        m.startSizeVar = 14;
        m.endSize = 10;
        m.rotEnd = 90;
        m.start = Color::rgb(255, 200, 90);
        m.end = Color::rgb(230, 30, 90, 0);
    } else if (s == "twinkle") {
        m.duration = -1;
        m.maxParticles = 12;
        m.emissionRate = 8;
        m.life = 1.2;
        m.lifeVar = 0.4;
        m.speed = 6;
        m.speedVar = 4;
        m.spreadX = m.spreadY = 14;
        m.startSize = 14;
        m.startSizeVar = 6;
        m.endSize = 2;
        m.rotEnd = 90;
        Color c = Color::parse(e.attrs.get("color"), palette::kYellow);
        m.start = c.lighter(0.3);
        m.end = c.withAlpha(0);
    }
    return m;
}

std::string texture(const std::string& style) {
    const int n = ParticleWriter::kTextureSize;
    Canvas c(n, n);
    cairo_t* cr = c.cr();
    double h = n / 2.0;
    // The glow goes down first and the star is filled over it. With n = 32 the half size h is 16,
    // so the star's radius of 16 * 0.98 = 15.68 stays just within the picture.
    if (style == "cross" || style == "twinkle") {
        c.radialGlow(h, h, h * 0.6, Color{1, 1, 1, 0.6});
        c.starPath(h, h, h * 0.98, h * 0.14, 4);
        cairo_pattern_t* g = cairo_pattern_create_radial(h, h, 0, h, h, h);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.2);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // cairo_set_source holds its own reference to the gradient, so this only gives up ours.
        cairo_pattern_destroy(g);
    } else if (style == "explosion") {
        c.radialGlow(h, h, h, Color{1, 1, 1, 0.9});
    } else {
        c.radialGlow(h, h, h, Color{1, 1, 1, 0.8});
        c.circle(h, h, h * 0.25);
        c.setColor(Color{1, 1, 1, 1});
        cairo_fill(cr);
    }
    return c.encodePng();
}

}  // namespace

// Keep this list equal to the branches of emitterFor: write doesn't consult it, and gives a style
// it doesn't recognise the default emitter and the round dot.
bool ParticleWriter::knows(const std::string& style) {
    return style == "spark" || style == "cross" || style == "explosion" || style == "twinkle";
}

ParticleFiles ParticleWriter::write(const ParticleEntry& entry) {
    Emitter m = emitterFor(entry);
    PlistWriter p;
    p.beginDict();
    // The same test decides below whether the picture is drawn, so the description names a texture
    // exactly when one is returned.
    if (!entry.texture.empty()) {
        p.key("textureFileName");
        p.string(OutputTree::relativePath(entry.path, entry.texture));
    }
    auto real = [&](const char* k, double v) {
        p.key(k);
        p.real(v);
    };
    real("duration", m.duration);
    p.key("maxParticles");
    p.integer(m.maxParticles);
    real("emissionRate", m.emissionRate);
    real("particleLifespan", m.life);
    real("particleLifespanVariance", m.lifeVar);
    real("angle", m.angle);
    real("angleVariance", m.angleVar);
    real("speed", m.speed);
    real("speedVariance", m.speedVar);
    real("gravityx", m.gravityX);
    real("gravityy", m.gravityY);
    real("sourcePositionVariancex", m.spreadX);
    real("sourcePositionVariancey", m.spreadY);
    real("startParticleSize", m.startSize);
    real("startParticleSizeVariance", m.startSizeVar);
    real("finishParticleSize", m.endSize);
    real("rotationStart", m.rotStart);
    real("rotationEnd", m.rotEnd);
    real("startColorRed", m.start.r);
    real("startColorGreen", m.start.g);
    real("startColorBlue", m.start.b);
    real("startColorAlpha", m.start.a);
    real("finishColorRed", m.end.r);
    real("finishColorGreen", m.end.g);
    real("finishColorBlue", m.end.b);
    real("finishColorAlpha", m.end.a);
    p.key("blendAdditive");
    p.boolean(m.additive);
    p.endDict();
    ParticleFiles files;
    files.plist = p.finish();
    if (!entry.texture.empty()) files.texture = texture(entry.style);
    return files;
}

}  // namespace assetgen
