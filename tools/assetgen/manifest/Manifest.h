// The asset manifest as plain data: every picture, atlas, animation, particle, sound and font to make,
// with the attributes the styles read. Filled by ManifestReader, consumed by AssetGenerator.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace assetgen {

// The free-form attributes of one manifest element (text, lang, color, index, band, ...).
class Attributes {
public:
    void set(const std::string& key, const std::string& value) { m_values[key] = value; }
    bool has(const std::string& key) const { return m_values.count(key) != 0; }
    std::string get(const std::string& key, const std::string& fallback = "") const;
    // Leading decimal integer of the value; `fallback` when absent or not a number.
    int getInt(const std::string& key, int fallback = 0) const;
    // Every key and value, unambiguous and in key order: part of an entry's description.
    std::string describe() const;

private:
    std::map<std::string, std::string> m_values;
};

// One picture to draw: a separate file or a frame of an atlas. Sizes in pixels (= points).
struct SpriteSpec {
    std::string name;  // the file path or the frame name; also the seed of its drawing
    int width = 0;
    int height = 0;
    std::string style;
    Attributes attrs;

    std::string describe() const;
};

// Each entry's describe() is everything from the manifest that goes into its files, as text: with the
// generator's build it keys the build record, so a changed entry is made again and an unchanged one
// is not.
struct PictureEntry {
    std::string path;
    SpriteSpec sprite;

    std::string describe() const { return "picture " + path + " " + sprite.describe(); }
};

struct AtlasEntry {
    std::string path;   // the atlas picture
    std::string plist;  // its description
    std::vector<SpriteSpec> frames;

    std::string describe() const;
};

struct ArmatureEntry {
    std::string name;
    std::string folder;
    int width = 0;
    int height = 0;
    std::string style;
    Attributes attrs;

    std::string picturePath() const { return folder + "/" + name + "0.png"; }
    std::string plistPath() const { return folder + "/" + name + "0.plist"; }
    std::string jsonPath() const { return folder + "/" + name + ".ExportJson"; }
    std::string describe() const;
};

struct ParticleEntry {
    std::string path;
    std::string texture;      // empty: the particle has no texture file
    bool ownsTexture = true;  // false when an earlier particle already makes the same texture
    std::string style;
    Attributes attrs;

    std::string describe() const;
};

struct SoundEntry {
    std::string path;
    std::string style;
    double seconds = 0.5;
    bool music = false;
    Attributes attrs;

    std::string describe() const;
};

struct FontEntry {
    std::string path;
    std::string family;
    std::string weight;  // "regular" or "bold"

    std::string describe() const { return "font " + path + " " + family + "|" + weight; }
};

struct Manifest {
    std::vector<PictureEntry> pictures;
    std::vector<AtlasEntry> atlases;
    std::vector<ArmatureEntry> armatures;
    std::vector<ParticleEntry> particles;
    std::vector<SoundEntry> sounds;
    std::vector<FontEntry> fonts;
    // Problems met while reading (bad sizes, unsafe paths, duplicates); the entries concerned are
    // skipped or merged, never fatal.
    std::vector<std::string> problems;

    // Every file the generator writes for this manifest, relative to the output folder, in order.
    std::vector<std::string> outputPaths() const;
};

}  // namespace assetgen
