#include "assetgen/AssetGenerator.h"

#include "assetgen/audio/MusicComposer.h"
#include "assetgen/audio/SoundSynth.h"
#include "assetgen/audio/WavWriter.h"
#include "assetgen/manifest/ManifestReader.h"
#include "assetgen/painters/ArmatureRigBuilder.h"
#include "assetgen/painters/Canvas.h"
#include "assetgen/painters/SpritePainter.h"
#include "assetgen/writers/ArmatureWriter.h"
#include "assetgen/writers/AtlasWriter.h"
#include "assetgen/writers/FontPattern.h"
#include "assetgen/writers/JpegEncoder.h"
#include "assetgen/writers/ParticleWriter.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace assetgen {

AssetGenerator::AssetGenerator(Manifest manifest, std::string sourceRoot, std::string outDir, unsigned threads)
    : m_manifest(std::move(manifest)),
      m_sourceRoot(std::move(sourceRoot)),
      m_out(std::move(outDir)),
      m_threads(threads) {}

void AssetGenerator::note(const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_report.notes.push_back(text);
}

void AssetGenerator::error(const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_report.errors.push_back(text);
}

void AssetGenerator::count(const std::string& kind, int n) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_report.counts[kind] += n;
}

bool AssetGenerator::copySource(const std::string& what, const std::string& source, const std::string& path) {
    if (!ManifestReader::isSafeRelativePath(source)) {
        error(what + ": unsafe source path \"" + source + "\"");
        return false;
    }
    std::ifstream in(m_sourceRoot + "/" + source, std::ios::binary);
    if (!in) {
        error(what + ": cannot read source \"" + source + "\"");
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return m_out.write(path, bytes.str());
}

void AssetGenerator::makePicture(const PictureEntry& e) {
    count("picture");
    std::string what = "picture \"" + e.path + "\"";
    if (e.sprite.attrs.has("source")) {
        copySource(what, e.sprite.attrs.get("source"), e.path);
        return;
    }
    Canvas canvas(e.sprite.width, e.sprite.height);
    if (!SpritePainter::paint(canvas, e.sprite))
        note(what + ": unknown style \"" + e.sprite.style + "\", drew a labelled panel");
    m_out.write(e.path, JpegEncoder::encodeFor(e.path, canvas));
}

void AssetGenerator::makeAtlas(const AtlasEntry& e) {
    count("atlas");
    count("frame", static_cast<int>(e.frames.size()));
    std::vector<AtlasFrame> frames;
    for (const auto& sprite : e.frames) {
        if (!SpritePainter::knows(sprite.style))
            note("frame \"" + sprite.name + "\": unknown style \"" + sprite.style + "\", drew a labelled panel");
        frames.push_back(AtlasFrame{sprite.name, sprite.width, sprite.height,
                                    [sprite](const Canvas& c) { SpritePainter::paint(c, sprite); }});
    }
    AtlasFiles files = AtlasWriter::write(frames, OutputTree::relativePath(e.plist, e.path));
    if (!files.ok) {
        error("atlas \"" + e.path + "\": the frames do not fit a 4096 x 4096 picture");
        return;
    }
    m_out.write(e.path, files.png);
    m_out.write(e.plist, files.plist);
}

void AssetGenerator::makeArmature(const ArmatureEntry& e) {
    count("armature");
    if (!ArmatureRigBuilder::knows(e.style))
        note("armature \"" + e.name + "\": unknown style \"" + e.style + "\", drew a one-bone placeholder");
    ArmatureFiles files = ArmatureWriter::write(e);
    if (!files.ok) {
        error("armature \"" + e.name + "\": its pictures do not fit one atlas");
        return;
    }
    m_out.write(e.picturePath(), files.png);
    m_out.write(e.plistPath(), files.plist);
    m_out.write(e.jsonPath(), files.json);
}

void AssetGenerator::makeParticle(const ParticleEntry& e) {
    count("particle");
    if (!ParticleWriter::knows(e.style))
        note("particle \"" + e.path + "\": unknown style \"" + e.style + "\", wrote a plain burst");
    ParticleFiles files = ParticleWriter::write(e);
    m_out.write(e.path, files.plist);
    if (e.ownsTexture && !files.texture.empty()) m_out.write(e.texture, files.texture);
}

void AssetGenerator::makeSound(const SoundEntry& e) {
    count(e.music ? "music" : "sound");
    std::string what = (e.music ? "music \"" : "sound \"") + e.path + "\"";
    if (e.attrs.has("source")) {
        copySource(what, e.attrs.get("source"), e.path);
        return;
    }
    std::vector<float> samples;
    if (e.music) {
        if (!MusicComposer::knows(e.style)) note(what + ": unknown style \"" + e.style + "\", composed the main loop");
        samples = MusicComposer::compose(e.style, e.seconds, e.path);
    } else {
        if (!SoundSynth::knows(e.style)) note(what + ": unknown style \"" + e.style + "\", made a beep");
        samples = SoundSynth::effect(e.style, e.seconds, e.attrs.getInt("index", 1), e.path);
    }
    m_out.write(e.path, WavWriter::encode(samples));
}

void AssetGenerator::makeFont(const FontEntry& e) {
    count("font");
    m_out.write(FontPattern::fileFor(e.path), FontPattern::text(e.family, e.weight));
}

void AssetGenerator::releaseSharedCaches() {
    cairo_debug_reset_static_data();
    FcFini();
}

GenerationReport AssetGenerator::run() {
    auto started = std::chrono::steady_clock::now();
    // Fontconfig and cairo's font back end initialise once here, before any worker needs them.
    FcInit();

    std::vector<std::function<void()>> jobs;
    // Largest first: the atlases take longest, so they start at once.
    for (const auto& e : m_manifest.atlases)
        jobs.emplace_back([this, &e] { makeAtlas(e); });
    std::vector<const PictureEntry*> pictures;
    for (const auto& e : m_manifest.pictures)
        pictures.push_back(&e);
    std::stable_sort(pictures.begin(), pictures.end(), [](const PictureEntry* a, const PictureEntry* b) {
        return static_cast<long long>(a->sprite.width) * a->sprite.height >
               static_cast<long long>(b->sprite.width) * b->sprite.height;
    });
    for (const auto& e : m_manifest.sounds) {
        if (e.music) jobs.emplace_back([this, &e] { makeSound(e); });
    }
    for (const auto* e : pictures)
        jobs.emplace_back([this, e] { makePicture(*e); });
    for (const auto& e : m_manifest.armatures)
        jobs.emplace_back([this, &e] { makeArmature(e); });
    for (const auto& e : m_manifest.particles)
        jobs.emplace_back([this, &e] { makeParticle(e); });
    for (const auto& e : m_manifest.sounds) {
        if (!e.music) jobs.emplace_back([this, &e] { makeSound(e); });
    }
    for (const auto& e : m_manifest.fonts)
        jobs.emplace_back([this, &e] { makeFont(e); });

    unsigned threads = m_threads != 0 ? m_threads : std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    std::atomic<size_t> nextJob{0};
    auto worker = [&] {
        for (size_t i = nextJob++; i < jobs.size(); i = nextJob++)
            jobs[i]();
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    for (auto& t : pool)
        t.join();

    for (const auto& e : m_out.errors())
        error(e);
    if (m_report.ok()) {
        // Always rewritten, so the build sees the run even when every asset was already up to date.
        std::string stamp = "hullcraft assetgen\nfiles " + std::to_string(m_manifest.outputPaths().size()) + "\n";
        if (!m_out.write(kStampName, stamp, true)) error("cannot write the stamp file");
    }
    m_report.filesWritten = m_out.writtenCount();
    m_report.filesUnchanged = m_out.unchangedCount();
    m_report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return m_report;
}

}  // namespace assetgen
