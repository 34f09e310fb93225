/*
 * Turns a manifest into asset files on several threads. run() builds one job per entry, drops
 * those the build record reports as up to date, and lets the workers and the calling thread draw
 * the rest from a shared counter. Each job paints, synthesises or copies its bytes, hands them to
 * the output tree and returns whether its files were written. Notes, errors and counts meet in one
 * report behind a mutex. Once the threads are joined, the record is written, then the output
 * tree's errors are gathered, and only an error-free run gets its stamp.
 */
#include "assetgen/AssetGenerator.h"

#include "assetgen/GeneratorBuild.h"
#include "assetgen/audio/MusicComposer.h"
#include "assetgen/audio/SoundSynth.h"
#include "assetgen/audio/WavWriter.h"
#include "assetgen/manifest/ManifestReader.h"
#include "assetgen/painters/ArmatureRigBuilder.h"
#include "assetgen/painters/Canvas.h"
#include "assetgen/painters/SpritePainter.h"
#include "assetgen/writers/ArmatureWriter.h"
#include "assetgen/writers/AtlasWriter.h"
#include "assetgen/writers/BuildRecord.h"
#include "assetgen/writers/FontPattern.h"
#include "assetgen/writers/JpegEncoder.h"
#include "assetgen/writers/ParticleWriter.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace assetgen {
namespace fs = std::filesystem;

// An empty build is replaced by the program's own id. That can be "unknown", and run() then makes
// every entry.
AssetGenerator::AssetGenerator(Manifest manifest, std::string sourceRoot, std::string outDir, unsigned threads,
                               std::string build)
    : m_manifest(std::move(manifest)),
      m_sourceRoot(std::move(sourceRoot)),
      m_out(std::move(outDir)),
      m_threads(threads),
      m_build(build.empty() ? GeneratorBuild::id() : std::move(build)) {}

// Called from the workers, hence the lock. The order of notes can differ from run to run.
void AssetGenerator::note(const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_report.notes.push_back(text);
}

// Asks the painter how it would draw the sprite, without drawing it. The result is only a note, so
// a placeholder does not hold back the stamp.
void AssetGenerator::noteDrawing(const std::string& what, const SpriteSpec& sprite) {
    switch (SpritePainter::drawing(sprite)) {
        case Drawing::Meant: break;
        case Drawing::Generic:
            note(what + ": style \"" + sprite.style + "\" knows no subject \"" + sprite.attrs.get("subject") +
                 "\", drew a generic one");
            break;
        case Drawing::Placeholder:
            note(what + ": unknown style \"" + sprite.style + "\", drew a labelled panel");
            break;
    }
}

// A single entry here makes ok() false, and run() then writes no stamp.
void AssetGenerator::error(const std::string& text) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_report.errors.push_back(text);
}

// A kind not seen before starts at 0. Jobs skipped as up to date never get here, so the counts
// cover only what this run set out to make.
void AssetGenerator::count(const std::string& kind, int n) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_report.counts[kind] += n;
}

// Copies the bytes unchanged, without decoding them. The path is checked before it is joined to
// the source root, and either failure returns false, which keeps the job out of the build record.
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

bool AssetGenerator::makePicture(const PictureEntry& e) {
    count("picture");
    std::string what = "picture \"" + e.path + "\"";
    // A source attribute wins over the style: nothing is painted and no drawing note is made.
    if (e.sprite.attrs.has("source")) return copySource(what, e.sprite.attrs.get("source"), e.path);
    Canvas canvas(e.sprite.width, e.sprite.height);
    noteDrawing(what, e.sprite);
    SpritePainter::paint(canvas, e.sprite);
    return m_out.write(e.path, JpegEncoder::encodeFor(e.path, canvas));
}

bool AssetGenerator::makeAtlas(const AtlasEntry& e) {
    count("atlas");
    count("frame", static_cast<int>(e.frames.size()));
    std::vector<AtlasFrame> frames;
    for (const auto& sprite : e.frames) {
        noteDrawing("frame \"" + sprite.name + "\"", sprite);
        // The callback holds its own copy of the sprite, so it does not depend on the loop
        // variable, which is gone when the writer calls it.
        frames.push_back(AtlasFrame{sprite.name, sprite.width, sprite.height,
                                    [sprite](const Canvas& c) { SpritePainter::paint(c, sprite); }});
    }
    // The plist names its picture relative to its own folder, so the two can be moved together.
    AtlasFiles files = AtlasWriter::write(frames, OutputTree::relativePath(e.plist, e.path));
    if (!files.ok) {
        error("atlas \"" + e.path + "\": the frames do not fit a 4096 x 4096 picture");
        return false;
    }
    bool ok = m_out.write(e.path, files.png);
    // The write stands left of && so that the plist is still written when the picture failed. Both
    // files are attempted, and the job succeeds only if both succeed.
    return m_out.write(e.plist, files.plist) && ok;
}

bool AssetGenerator::makeArmature(const ArmatureEntry& e) {
    count("armature");
    if (!ArmatureRigBuilder::knows(e.style))
        note("armature \"" + e.name + "\": unknown style \"" + e.style + "\", drew a one-bone placeholder");
    // An unknown style still goes through the writer. Only pictures that do not fit fail here,
    // before any file is written.
    ArmatureFiles files = ArmatureWriter::write(e);
    if (!files.ok) {
        error("armature \"" + e.name + "\": its pictures do not fit one atlas");
        return false;
    }
    bool ok = m_out.write(e.picturePath(), files.png);
    ok = m_out.write(e.plistPath(), files.plist) && ok;
    return m_out.write(e.jsonPath(), files.json) && ok;
}

bool AssetGenerator::makeParticle(const ParticleEntry& e) {
    count("particle");
    if (!ParticleWriter::knows(e.style))
        note("particle \"" + e.path + "\": unknown style \"" + e.style + "\", wrote a plain burst");
    ParticleFiles files = ParticleWriter::write(e);
    bool ok = m_out.write(e.path, files.plist);
    // A texture that belongs to another entry is not written, in step with the paths run() lists
    // for this job.
    if (e.ownsTexture && !files.texture.empty()) ok = m_out.write(e.texture, files.texture) && ok;
    return ok;
}

bool AssetGenerator::makeSound(const SoundEntry& e) {
    count(e.music ? "music" : "sound");
    std::string what = (e.music ? "music \"" : "sound \"") + e.path + "\"";
    // As with pictures, a source attribute replaces the synthesis, for music and effects alike.
    if (e.attrs.has("source")) return copySource(what, e.attrs.get("source"), e.path);
    std::vector<float> samples;
    if (e.music) {
        if (!MusicComposer::knows(e.style)) note(what + ": unknown style \"" + e.style + "\", composed the main loop");
        samples = MusicComposer::compose(e.style, e.seconds, e.path);
    } else {
        if (!SoundSynth::knows(e.style)) note(what + ": unknown style \"" + e.style + "\", made a beep");
        // The entry's path is the seed, so the noise in an effect is the same on each run. Without
        // an index attribute the first variant is made.
        samples = SoundSynth::effect(e.style, e.seconds, e.attrs.getInt("index", 1), e.path);
    }
    return m_out.write(e.path, WavWriter::encode(samples));
}

bool AssetGenerator::makeFont(const FontEntry& e) {
    count("font");
    // The file name comes from fileFor(), as in run(), so the record looks for the file that is
    // really written.
    return m_out.write(FontPattern::fileFor(e.path), FontPattern::text(e.family, e.weight));
}

void AssetGenerator::releaseSharedCaches() {
    // Cairo goes first, because its font caches can hold fontconfig objects that must be let go
    // before FcFini().
    cairo_debug_reset_static_data();
    FcFini();
}

// Puts the content of a copied file into the job's key, so editing the source remakes the asset
// though its manifest entry is the same. An unsafe path is not opened, and copySource() is where
// such a path or an unreadable file is reported.
std::string AssetGenerator::sourceDescription(const Attributes& attrs) const {
    if (!attrs.has("source") || !ManifestReader::isSafeRelativePath(attrs.get("source"))) return "";
    std::ifstream in(m_sourceRoot + "/" + attrs.get("source"), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return " source " + BuildRecord::keyOf(bytes.str());
}

std::string AssetGenerator::fontDescription(const FontEntry& e) {
    // A font is a fontconfig pattern written from the entry alone, so the entry describes it whole.
    return e.describe();
}

GenerationReport AssetGenerator::run() {
    auto started = std::chrono::steady_clock::now();
    // Fontconfig and cairo's font back end initialise once here, before any worker needs them.
    FcInit();
    BuildRecord record(m_out.root());

    // One job per entry: its files, the key of its inputs, and how to make it.
    struct Job {
        // Every file the job writes; the record is asked about them together.
        std::vector<std::string> paths;
        std::string key;
        std::function<bool()> make;
    };
    std::vector<Job> jobs;
    auto add = [&](std::vector<std::string> paths, const std::string& description, std::function<bool()> make) {
        // The build id is part of the key, so a new build of the generator changes the key of
        // every job.
        jobs.push_back(Job{std::move(paths), BuildRecord::keyOf(m_build + "\n" + description), std::move(make)});
    };
    // Largest first: the atlases take longest, so they start at once.
    for (const auto& e : m_manifest.atlases)
        add({e.path, e.plist}, e.describe(), [this, &e] { return makeAtlas(e); });
    // Pointers into the manifest, which stays unchanged during the run, so sorting moves no
    // entries.
    std::vector<const PictureEntry*> pictures;
    for (const auto& e : m_manifest.pictures)
        pictures.push_back(&e);
    // Larger areas first, so that a long job is not left running alone at the end; equal areas
    // keep their manifest order. The product is taken as long long because 65536 x 65536 would
    // overflow an int.
    std::stable_sort(pictures.begin(), pictures.end(), [](const PictureEntry* a, const PictureEntry* b) {
        return static_cast<long long>(a->sprite.width) * a->sprite.height >
               static_cast<long long>(b->sprite.width) * b->sprite.height;
    });
    // Music is queued ahead of the pictures, and the effects follow near the end.
    for (const auto& e : m_manifest.sounds) {
        if (e.music) add({e.path}, e.describe() + sourceDescription(e.attrs), [this, &e] { return makeSound(e); });
    }
    for (const auto* e : pictures)
        add({e->path}, e->describe() + sourceDescription(e->sprite.attrs), [this, e] { return makePicture(*e); });
    for (const auto& e : m_manifest.armatures)
        add({e.picturePath(), e.plistPath(), e.jsonPath()}, e.describe(), [this, &e] { return makeArmature(e); });
    for (const auto& e : m_manifest.particles) {
        std::vector<std::string> paths{e.path};
        if (!e.texture.empty() && e.ownsTexture) paths.push_back(e.texture);
        add(paths, e.describe(), [this, &e] { return makeParticle(e); });
    }
    for (const auto& e : m_manifest.sounds) {
        if (!e.music) add({e.path}, e.describe() + sourceDescription(e.attrs), [this, &e] { return makeSound(e); });
    }
    for (const auto& e : m_manifest.fonts)
        add({FontPattern::fileFor(e.path)}, fontDescription(e), [this, &e] { return makeFont(e); });

    // Points into jobs, which must not grow from here on.
    std::vector<Job*> due;
    for (auto& job : jobs) {
        // A generator that cannot tell its own build makes everything: a changed painter must show.
        if (m_build != "unknown" && record.upToDate(job.paths, job.key)) {
            // Entered again so that the record written at the end covers skipped jobs as well as
            // new ones.
            record.record(job.paths, job.key);
            // Counts files, not jobs: an atlas adds 2. No lock is needed, as no worker has started
            // yet.
            m_report.filesUpToDate += job.paths.size();
        } else {
            due.push_back(&job);
        }
    }

    // hardware_concurrency() may return 0, so the automatic choice is kept between 1 and 16. A
    // number given by the caller is not capped at 16.
    unsigned threads = m_threads != 0 ? m_threads : std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    std::atomic<size_t> nextJob{0};
    auto worker = [&] {
        // The atomic increment gives each index to one thread only, and a thread that finishes
        // early simply takes the next job.
        for (size_t i = nextJob++; i < due.size(); i = nextJob++) {
            // Only a job that made all its files is recorded; a failed one is tried again next run.
            if (due[i]->make()) record.record(due[i]->paths, due[i]->key);
        }
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: 8 threads and 3 due jobs start 2
    // workers. With nothing due, none is started.
    for (unsigned t = 1; t < std::min<size_t>(threads, due.size()); ++t)
        pool.emplace_back(worker);
    worker();
    for (auto& t : pool)
        t.join();

    // Written even after failed jobs, so the ones that succeeded need not be made again.
    if (!m_out.write(BuildRecord::kFileName, record.text())) error("cannot write the build record");
    // Must come before the ok() test, or a failed write would not hold back the stamp.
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
