// Makes every asset of a manifest under the output folder: pictures, atlases, skeletal animations,
// particles, sounds and fonts, in parallel (each asset is seeded by its own path, so the order does
// not matter), then writes the stamp file that tells the build the tree is complete. An asset whose
// files were made by the same generator build from the same entry is left alone (BuildRecord).
#pragma once

#include "assetgen/manifest/Manifest.h"
#include "assetgen/writers/OutputTree.h"

#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct GenerationReport {
    std::map<std::string, int> counts;  // made per kind: "picture", "atlas", "frame", "armature", ...
    size_t filesWritten = 0;
    size_t filesUnchanged = 0;        // made again, and found holding the same bytes
    size_t filesUpToDate = 0;         // not made at all: same generator build, same entry, files in place
    std::vector<std::string> notes;   // placeholders drawn, fonts matched to another family
    std::vector<std::string> errors;  // files that could not be made; the stamp is not written then
    double seconds = 0;

    bool ok() const { return errors.empty(); }
};

class AssetGenerator {
public:
    static constexpr const char* kStampName = "assetgen.stamp";

    // `sourceRoot` is where entries with a `source` attribute are copied from; `threads` 0 = one per core;
    // `build` names the generator's build for the build record (empty: this program's own build id).
    AssetGenerator(Manifest manifest, std::string sourceRoot, std::string outDir, unsigned threads = 0,
                   std::string build = "");

    GenerationReport run();

    // Drops cairo's and fontconfig's process-wide caches, for a clean exit under leak checkers.
    // Only when no canvas is alive and no generator is running.
    static void releaseSharedCaches();

private:
    bool makePicture(const PictureEntry& e);
    bool makeAtlas(const AtlasEntry& e);
    bool makeArmature(const ArmatureEntry& e);
    bool makeParticle(const ParticleEntry& e);
    bool makeSound(const SoundEntry& e);
    bool makeFont(const FontEntry& e);
    // The parts of an entry's inputs that live outside the manifest: a copied file, a system font.
    std::string sourceDescription(const Attributes& attrs) const;
    static std::string fontDescription(const FontEntry& e);
    bool copySource(const std::string& what, const std::string& source, const std::string& path);
    void note(const std::string& text);
    // Notes a sprite drawn as a generic picture or a placeholder instead of the one it names.
    void noteDrawing(const std::string& what, const SpriteSpec& sprite);
    void error(const std::string& text);
    void count(const std::string& kind, int n = 1);

    Manifest m_manifest;
    std::string m_sourceRoot;
    OutputTree m_out;
    unsigned m_threads;
    std::string m_build;
    std::mutex m_mutex;
    GenerationReport m_report;
};

}  // namespace assetgen
