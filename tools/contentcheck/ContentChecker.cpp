/*
 * Loads the game's content once per language through the game's own loaders and turns whatever
 * breaks the CheckRules tables into one flat list of problems. check() reads the asset manifest
 * first, then takes a ContentSnapshot of each language, and the per-language checks read that
 * snapshot and append to the shared list. Once all languages are loaded, the later ones are
 * compared with the first, and lines found more than once are dropped at the end. LoadingScope has
 * to be alive for all of the loading, because the search paths and the log sink it swaps are
 * shared by the whole process.
 */
#include "contentcheck/ContentChecker.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "content/C_STATIC_CLASS.h"
#include "contentcheck/AssetManifest.h"
#include "contentcheck/CheckRules.h"
#include "contentcheck/ContentSnapshot.h"
#include "engine/assets/FileUtils.h"
#include "engine/services/Log.h"

namespace contentcheck {
namespace {

using hullcraft::C_STATIC_CLASS;
using hullcraft::ContentIssue;
using hullcraft::ContentReport;
using hullcraft::TableId;
using Table = ContentSnapshot::Table;
using Problems = std::vector<CheckProblem>;

// Looked up relative to the data root, and also printed as the file name in problem lines.
const char* const kManifestFile = "data/assets.xml";

// Quotes make an empty name or one with stray spaces visible in a printed line.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The loaders look files up through the engine's search paths and report through the log; the
// checker points the one at the data root and silences the other, and puts both back afterwards.
class LoadingScope {
public:
    // The old search paths are saved in the initializer, before the body replaces them. setSink
    // installs the silent sink and hands back the previous one, so a single call both swaps and
    // saves.
    explicit LoadingScope(const std::string& dataRoot)
        : m_savedPaths(engine::FileUtils::getInstance().getSearchPaths()),
          m_savedSink(engine::Log::setSink([](engine::LogLevel, const std::string&) {})) {
        engine::FileUtils::getInstance().setSearchPaths({dataRoot});
    }
    // Runs on every way out of check(), an exception included, so a failed load cannot leave the
    // log silent.
    ~LoadingScope() {
        engine::FileUtils::getInstance().setSearchPaths(m_savedPaths);
        engine::Log::setSink(m_savedSink);
    }
    // A copy would put the saved settings back a second time, at the end of its own life.
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    std::vector<std::string> m_savedPaths;
    engine::Log::Sink m_savedSink;
};

// Needs a live LoadingScope so that the manifest comes from the data root being checked. Each
// nullopt goes with one problem added here, so the caller only has to skip the asset checks and
// can run the others.
std::optional<AssetManifest> readManifest(Problems& out) {
    std::optional<std::string> bytes = engine::FileUtils::getInstance().getData(kManifestFile);
    if (!bytes) {
        out.push_back(
            CheckProblem::make(kManifestFile, -1, {}, "file missing; the assets the data names are not checked"));
        return std::nullopt;
    }
    std::string error;
    std::optional<AssetManifest> manifest = AssetManifest::parse(*bytes, error);
    if (!manifest) {
        out.push_back(CheckProblem::make(kManifestFile, -1, {}, error + "; the assets the data names are not checked"));
    }
    return manifest;
}

// The line is ContentReport's own description, so a loader issue reads here as the loader words
// it.
void reportLoaderIssues(const ContentSnapshot& snap, Problems& out) {
    for (const ContentIssue& issue : snap.issues) {
        out.push_back({issue.file, issue.record, issue.field, ContentReport::describe(issue)});
    }
}

void checkCounts(const ContentSnapshot& snap, Problems& out) {
    for (const CountRule& rule : CheckRules::counts()) {
        const Table& t = snap.table(rule.table);
        if (!t.readable) {
            continue;  // the loader already said why the table is empty
        }
        const std::string found = std::to_string(t.count) + " records";
        if (t.count < rule.least) {
            // An exact rule gives the bare number: 15 ships under {16, 16} print "needs 16". A
            // range gives its lower end: an empty but readable intro table under {1, 2} prints
            // "needs at least 1".
            const std::string want =
                rule.least == rule.most ? std::to_string(rule.least) : "at least " + std::to_string(rule.least);
            out.push_back(CheckProblem::make(t.file, -1, {}, found + ", " + t.name + " needs " + want));
        } else if (t.count > rule.most) {
            out.push_back(CheckProblem::make(t.file, -1, {},
                                             found + ", " + t.name + " takes at most " + std::to_string(rule.most)));
        }
    }
}

// Every key text of one language must be its own: two records sharing a text share one stored value,
// and a text equal to one of the game's own keys overwrites that key.
void checkKeys(const ContentSnapshot& snap, Problems& out) {
    struct Place {
        std::string file;
        int record;
        std::string field;
    };
    // One map serves all the key fields, so a ship key equal to an engine key is caught. It starts
    // empty on each call, so the same key in two languages is no duplicate; checkAgainst in fact
    // requires them to match.
    std::map<std::string, Place> seen;
    for (const KeyField& key : CheckRules::keyFields()) {
        const Table& t = snap.table(key.table);
        for (int r = 0; r < t.count; ++r) {
            const std::string* text = t.text(r, key.field);
            if (text == nullptr) {
                continue;
            }
            if (text->empty()) {
                out.push_back(CheckProblem::make(t.file, r, key.field, "empty stored key"));
                continue;
            }
            // Such a key is not entered in the map, so two records using the same one give two of
            // these problems and no duplicate problem.
            if (CheckRules::isFixedKey(*text)) {
                out.push_back(CheckProblem::make(t.file, r, key.field,
                                                 "key " + quoted(*text) + " is one of the game's own stored keys"));
                continue;
            }
            // emplace keeps the entry already there, so later repeats all point to the first
            // place. If records 2, 5 and 7 share a text, 5 and 7 are each reported as "also record
            // 2".
            auto [first, inserted] = seen.emplace(*text, Place{t.file, r, key.field});
            if (!inserted) {
                const Place& p = first->second;
                out.push_back(CheckProblem::make(t.file, r, key.field,
                                                 "duplicate key " + quoted(*text) + ", also " + p.file + " record " +
                                                     std::to_string(p.record) + " field " + p.field));
            }
        }
    }
}

void checkGameText(const ContentSnapshot& snap, Problems& out) {
    const Table& t = snap.table(TableId::GameText);
    if (!t.readable) {
        return;
    }
    for (const GameTextRows& column : CheckRules::gameTextRows()) {
        for (const RowRange& range : column.rows) {
            // Both ends of a range are read. The planet column has {0, 1} and {3, 10}, so row 2 is
            // never looked at and may be empty.
            for (int row = range.first; row <= range.last; ++row) {
                const std::string* text = t.text(row, column.column);
                if (text != nullptr && !text->empty()) {
                    continue;
                }
                const std::string entry = std::string(column.column) + "#" + std::to_string(row);
                out.push_back(CheckProblem::make(t.file, row, column.column,
                                                 "game text " + entry +
                                                     (text == nullptr ? " is missing (the file has " +
                                                                            std::to_string(t.count) + " rows)"
                                                                      : " is empty")));
            }
        }
    }
}

// There is no default case, so a compiler that warns about unhandled enumerators points here when
// AssetKind grows. The return after the switch serves only a value outside the enum.
const char* kindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Frame: return "atlas frame";
        case AssetKind::Picture: return "picture";
        case AssetKind::Armature: return "armature";
        case AssetKind::ArmaturePicture: return "armature atlas picture";
        case AssetKind::ArmatureAtlas: return "armature atlas description";
        case AssetKind::ArmatureAnimation: return "armature animation description";
    }
    return "asset";
}

// The problem with one asset name, or nullopt when the manifest has it.
std::optional<std::string> assetProblem(const AssetManifest& manifest, const Table& t, int record,
                                        const AssetField& rule, const std::string& name) {
    const std::string what = std::string(kindName(rule.kind)) + " " + quoted(name);
    // The first three kinds are looked up in the manifest by name. The armature file kinds leave
    // the switch and are compared with the files of the armature that the same record names.
    switch (rule.kind) {
        case AssetKind::Frame:
            return manifest.hasFrame(name) ? std::nullopt : std::optional(what + " is not in " + kManifestFile);
        case AssetKind::Picture:
            return manifest.hasPicture(name) ? std::nullopt : std::optional(what + " is not in " + kManifestFile);
        case AssetKind::Armature:
            return manifest.armature(name) ? std::nullopt : std::optional(what + " is not in " + kManifestFile);
        case AssetKind::ArmaturePicture:
        case AssetKind::ArmatureAtlas:
        case AssetKind::ArmatureAnimation: break;
    }
    const std::string* armatureName = t.text(record, "armature_name");
    // files can only be set when armatureName is not null, which is what allows the dereference in
    // the message below.
    const auto files = armatureName ? manifest.armature(*armatureName) : std::nullopt;
    if (!files) {
        return std::nullopt;  // the unknown armature is the problem, reported on its own field
    }
    const std::string& expected = rule.kind == AssetKind::ArmaturePicture ? files->png
                                  : rule.kind == AssetKind::ArmatureAtlas ? files->plist
                                                                          : files->export_;
    // The whole path must match. For armature "a" in folder "f" the picture has to be "f/a0.png";
    // a file of another armature is a problem even if the manifest lists it.
    if (name == expected) {
        return std::nullopt;
    }
    return what + " is not a file of armature " + quoted(*armatureName) + " in " + kManifestFile + " (" +
           quoted(expected) + ")";
}

void checkAssets(const ContentSnapshot& snap, const AssetManifest& manifest, Problems& out) {
    for (const AssetField& rule : CheckRules::assetFields()) {
        const Table& t = snap.table(rule.table);
        for (int r = 0; r < t.count; ++r) {
            const std::string* name = t.text(r, rule.field);
            if (name == nullptr) {
                continue;
            }
            if (name->empty()) {
                // For the section field img_dir requiredFrom is 4: records 0 to 3 may be empty and
                // record 4 may not. A name that is given is checked in any record.
                if (r >= rule.requiredFrom) {
                    out.push_back(CheckProblem::make(t.file, r, rule.field,
                                                     std::string("empty: names no ") + kindName(rule.kind)));
                }
                continue;
            }
            if (std::optional<std::string> problem = assetProblem(manifest, t, r, rule, *name)) {
                out.push_back(CheckProblem::make(t.file, r, rule.field, *problem));
            }
        }
    }
}

// A planet scene sends the identifier of record n - 1 for section n, so the records run 1, 2, 3 ...
void checkGoogleIndex(const ContentSnapshot& snap, Problems& out) {
    const Table& t = snap.table(TableId::Google);
    for (int r = 0; r < t.count; ++r) {
        const std::string* index = t.text(r, "index");
        // Compared as text, so record 0 must hold exactly "1"; "01" is a problem.
        if (index != nullptr && *index != std::to_string(r + 1)) {
            out.push_back(
                CheckProblem::make(t.file, r, "index", "index " + *index + ", expected " + std::to_string(r + 1)));
        }
    }
}

// A player who changes the device language keeps the same stored keys and the same lists.
void checkAgainst(const ContentSnapshot& base, const ContentSnapshot& other, Problems& out) {
    for (int id = 0; id < static_cast<int>(TableId::Count); ++id) {
        const Table& a = base.tables[static_cast<std::size_t>(id)];
        const Table& b = other.tables[static_cast<std::size_t>(id)];
        if (a.file == b.file || !a.readable || !b.readable) {
            continue;  // a shared file, or one whose emptiness is already reported
        }
        if (a.count != b.count) {
            out.push_back(CheckProblem::make(b.file, -1, {},
                                             std::to_string(b.count) + " records, " + a.file + " has " +
                                                 std::to_string(a.count)));
        }
    }
    // Compares one field record by record, over the records both tables have: with 16 and 15
    // records, 0 to 14 are compared. The problem is placed in the other language's file, with the
    // base text as the reference.
    auto compare = [&](TableId id, const std::string& field, const char* what) {
        const Table& a = base.table(id);
        const Table& b = other.table(id);
        if (a.file == b.file) {
            return;
        }
        for (int r = 0; r < std::min(a.count, b.count); ++r) {
            const std::string* ta = a.text(r, field);
            const std::string* tb = b.text(r, field);
            if (ta != nullptr && tb != nullptr && *ta != *tb) {
                out.push_back(CheckProblem::make(b.file, r, field,
                                                 std::string(what) + " " + quoted(*tb) + " differs from " +
                                                     quoted(*ta) + " in " + a.file));
            }
        }
    };
    for (const KeyField& key : CheckRules::keyFields()) {
        compare(key.table, key.field, "key");
    }
    // Prices, speeds and chances are the balance, and pictures are assets: neither depends on the language.
    for (int id = 0; id < static_cast<int>(TableId::Count); ++id) {
        // The base language decides which fields are numbers, and the other table is read by the
        // same names.
        for (const std::string& field : base.tables[static_cast<std::size_t>(id)].numberFields) {
            compare(static_cast<TableId>(id), field, "number");
        }
    }
    for (const AssetField& asset : CheckRules::assetFields()) {
        compare(asset.table, asset.field, "asset");
    }
}

// A file shared by several languages is checked once for each and gives the same lines every time.
// The first of equal lines stays and the order is kept. The set holds its own copy of the line, so
// moving the problem out afterwards does not disturb it.
Problems withoutRepeats(Problems all) {
    std::set<std::string> lines;
    Problems out;
    for (CheckProblem& p : all) {
        if (lines.insert(p.line).second) {
            out.push_back(std::move(p));
        }
    }
    return out;
}

}  // namespace

// Works on the game's single C_STATIC_CLASS instance and reloads it for each language.
// LoadingScope does not cover that instance, so a caller that needs a certain language loaded
// afterwards must load it again.
std::vector<CheckProblem> ContentChecker::check(const std::string& dataRoot) {
    LoadingScope scope(dataRoot);
    Problems out;
    const std::optional<AssetManifest> manifest = readManifest(out);

    C_STATIC_CLASS* content = C_STATIC_CLASS::getInstance();
    std::vector<ContentSnapshot> languages;
    for (const CheckLanguage& language : CheckRules::languages()) {
        // Clearing first keeps issues from an earlier load out of this language's snapshot. The
        // snapshot must be taken before the next loadAll, since all languages go through the same
        // instance.
        content->clearReport();
        content->loadAll(language.code);
        languages.push_back(ContentSnapshot::take(*content, language));
        content->clearReport();

        // Valid only until the next push_back, which may move the snapshots, so it is used within
        // this pass only.
        const ContentSnapshot& snap = languages.back();
        reportLoaderIssues(snap, out);
        checkCounts(snap, out);
        checkKeys(snap, out);
        checkGameText(snap, out);
        if (manifest) {
            checkAssets(snap, *manifest, out);
        }
        checkGoogleIndex(snap, out);
    }
    // The first language in CheckRules::languages() is the base; the others are each compared with
    // it, not with one another.
    for (std::size_t i = 1; i < languages.size(); ++i) {
        checkAgainst(languages.front(), languages[i], out);
    }
    return withoutRepeats(std::move(out));
}

}  // namespace contentcheck
