// The real manifest against the real data: every planet, material, secret and section picture the
// game names is drawn by a painter meant for what it names, and no two of one family look alike.
#include "assetgen/AssetGenerator.h"
#include "assetgen/manifest/ManifestReader.h"
#include "assetgen/painters/Canvas.h"
#include "assetgen/painters/SpritePainter.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

using assetgen::Canvas;
using assetgen::Drawing;
using assetgen::Manifest;
using assetgen::ManifestReader;
using assetgen::SpritePainter;
using assetgen::SpriteSpec;

namespace {

const std::string kSource = HULLCRAFT_SOURCE_DIR;

// One family of pictures: where the game names them and the styles meant to draw them.
struct Family {
    const char* name;
    std::vector<std::string> pictures;
    std::set<std::string> styles;
};

// Every text of one field over the records of a table, in all three languages.
std::vector<std::string> namedBy(const std::string& table, const std::string& record, const std::string& field)
{
    std::vector<std::string> out;
    for (const char* lang : {"en", "ko", "jp"}) {
        pugi::xml_document doc;
        std::string path = kSource + "/data/" + lang + "/" + table + "_" + lang + ".xml";
        EXPECT_TRUE(doc.load_file(path.c_str())) << path;
        for (auto r : doc.child(table.c_str()).children(record.c_str())) {
            std::string name = r.child(field.c_str()).text().get();
            if (std::find(out.begin(), out.end(), name) == out.end())
                out.push_back(name);
        }
    }
    return out;
}

std::vector<Family> families()
{
    return {
        {"planet list", namedBy("planet", "planetdata", "icon_dir"), {"icon_planet"}},
        {"material list", namedBy("material", "materialdata", "icon_dir"), {"icon_material"}},
        // The last secret shares its picture with the warp item the shop sells.
        {"secret list", namedBy("secret", "secretdata", "icon_dir"), {"icon_secret", "icon_warp"}},
        {"section pictures", namedBy("section", "sectiondata", "img_dir"), {"section"}},
        {"section skies", namedBy("section", "sectiondata", "bg_dir"), {"starfield"}},
        // Named by the game's code: the drifting planets and the Moon behind the dust of section 8.
        {"drifting planets",
         {"unit_planet_01.png", "unit_planet_02.png", "unit_planet_03.png", "unit_planet_04.png", "unit_planet_05.png"},
         {"planet"}},
        {"moon", {"images/planet/moon_back.png"}, {"moon"}},
    };
}

const SpriteSpec* findSprite(const Manifest& m, const std::string& name)
{
    for (const auto& p : m.pictures)
        if (p.path == name)
            return &p.sprite;
    for (const auto& a : m.atlases)
        for (const auto& f : a.frames)
            if (f.name == name)
                return &f;
    return nullptr;
}

// The picture reduced to an 8 x 8 grid of average colours (premultiplied, 0..255), for comparing
// what a player sees rather than exact bytes.
std::vector<double> signature(const SpriteSpec& sprite)
{
    Canvas canvas(sprite.width, sprite.height);
    SpritePainter::paint(canvas, sprite);
    cairo_surface_flush(canvas.surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    int stride = cairo_image_surface_get_stride(canvas.surface());
    const int grid = 8;
    std::vector<double> sums(grid * grid * 4, 0.0), counts(grid * grid, 0.0);
    for (int y = 0; y < sprite.height; ++y) {
        for (int x = 0; x < sprite.width; ++x) {
            int cell = (y * grid / sprite.height) * grid + x * grid / sprite.width;
            const unsigned char* px = data + y * stride + x * 4;
            for (int k = 0; k < 4; ++k)
                sums[static_cast<size_t>(cell) * 4 + static_cast<size_t>(k)] += px[k];
            counts[static_cast<size_t>(cell)] += 1;
        }
    }
    for (size_t i = 0; i < sums.size(); ++i)
        sums[i] /= std::max(1.0, counts[i / 4]);
    return sums;
}

double meanDifference(const std::vector<double>& a, const std::vector<double>& b)
{
    double total = 0;
    for (size_t i = 0; i < a.size(); ++i)
        total += std::fabs(a[i] - b[i]);
    return total / static_cast<double>(a.size());
}

class AssetManifest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_manifest = new Manifest(ManifestReader::readFile(kSource + "/data/assets.xml")); }
    static void TearDownTestSuite()
    {
        delete s_manifest;
        assetgen::AssetGenerator::releaseSharedCaches();
    }
    static Manifest* s_manifest;
};

Manifest* AssetManifest::s_manifest = nullptr;

}  // namespace

TEST_F(AssetManifest, EveryNamedPictureIsDrawnByAPainterMeantForIt)
{
    for (const Family& family : families()) {
        ASSERT_FALSE(family.pictures.empty()) << family.name;
        std::set<std::string> subjects;
        for (const std::string& name : family.pictures) {
            const SpriteSpec* sprite = findSprite(*s_manifest, name);
            ASSERT_NE(sprite, nullptr) << family.name << ": \"" << name << "\" is not in the manifest";
            EXPECT_EQ(family.styles.count(sprite->style), 1u)
                << family.name << ": \"" << name << "\" is drawn as \"" << sprite->style << "\"";
            EXPECT_EQ(SpritePainter::drawing(*sprite), Drawing::Meant)
                << family.name << ": \"" << name << "\" (style \"" << sprite->style << "\", subject \""
                << sprite->attrs.get("subject") << "\") falls back to a generic picture";
            std::string subject = sprite->attrs.get("subject");
            if (!subject.empty()) {
                EXPECT_TRUE(subjects.insert(subject).second)
                    << family.name << ": \"" << name << "\" pictures \"" << subject << "\" again";
            }
        }
    }
}

TEST_F(AssetManifest, NoTwoPicturesOfAFamilyLookAlike)
{
    // Below this mean difference of the 8 x 8 colour grids (0..255) a player would take two pictures
    // for the same one; pictures of different things sit far above it.
    const double kAlike = 2.5;
    for (const Family& family : families()) {
        std::vector<std::pair<std::string, std::vector<double>>> seen;
        for (const std::string& name : family.pictures) {
            const SpriteSpec* sprite = findSprite(*s_manifest, name);
            ASSERT_NE(sprite, nullptr) << name;
            std::vector<double> sig = signature(*sprite);
            for (const auto& [other, otherSig] : seen)
                EXPECT_GT(meanDifference(sig, otherSig), kAlike)
                    << family.name << ": \"" << name << "\" looks like \"" << other << "\"";
            seen.emplace_back(name, std::move(sig));
        }
    }
}

TEST(SpritePainterDrawing, TellsMeantGenericAndPlaceholderApart)
{
    struct Case {
        const char* style;
        const char* subject;
        Drawing want;
    };
    for (auto [style, subject, want] :
         {Case{"icon_planet", "earth", Drawing::Meant}, Case{"icon_planet", "", Drawing::Generic},
          Case{"icon_planet", "tea_cup", Drawing::Generic}, Case{"planet", "saturn", Drawing::Meant},
          Case{"icon_material", "earth", Drawing::Generic}, Case{"icon_material", "phase_glass", Drawing::Meant},
          Case{"icon_secret", "moonlight", Drawing::Meant}, Case{"section", "orions_wake", Drawing::Meant},
          Case{"section", "", Drawing::Generic}, Case{"starfield", "comet_road", Drawing::Meant},
          Case{"starfield", "", Drawing::Generic}, Case{"button", "", Drawing::Meant},
          Case{"no-such-style", "earth", Drawing::Placeholder}}) {
        SpriteSpec sprite;
        sprite.name = "x.png";
        sprite.width = sprite.height = 8;
        sprite.style = style;
        if (*subject != '\0')
            sprite.attrs.set("subject", subject);
        EXPECT_EQ(SpritePainter::drawing(sprite), want) << style << " / \"" << subject << "\"";
    }
}
