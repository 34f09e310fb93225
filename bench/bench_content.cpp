// Loading every content table of one language, as the loading scene does before the first frame.
// The data files are generated at full size (every table at its capacity, texts of realistic
// length) so the figure holds whatever the authored files contain. Target: under 10 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "content/C_STATIC_CLASS.h"
#include "engine/assets/FileUtils.h"
#include "engine/services/DeviceLanguage.h"
#include "session/TempDir.h"

using hullcraft::C_STATIC_CLASS;
using hullcraft::ContentFieldType;
using hullcraft::ContentTable;

namespace {

// Steps through the 18 words seven at a time from the salt; 7 and 18 share no factor, so every
// word comes up once before one repeats. Salt 0 begins "the where hums past".
std::string words(std::size_t length, unsigned salt) {
    static constexpr std::string_view kWords[] = {"the",    "ship",   "drifts", "past",   "a",         "quiet",
                                                  "nebula", "where",  "jewels", "and",    "asteroids", "glow",
                                                  "warp",   "engine", "hums",   "toward", "distant",   "planets"};
    std::string out;
    for (unsigned i = salt; out.size() < length; ++i) {
        out += kWords[(i * 7u) % std::size(kWords)];
        out += ' ';
    }
    // The loop stops at or past the wanted length, so this cut makes it exact, often in the middle
    // of a word: 24 bytes from salt 0 end in "aste".
    out.resize(length);
    return out;
}

// How long an authored text of this field runs, in bytes.
std::size_t textLength(const ContentTable& table, std::string_view field) {
    const std::string_view name = table.tableName();
    // The table is tested before the field, so every text field of the two story tables gets the
    // long length, even one named like a field below.
    if (name == "INTRO_DATA" || name == "ENDING_DATA") {
        return 2500;  // the story scenes type out a long text
    }
    if (field == "explain" || field == "explanation" || field == "explanation1" || field == "description") {
        return 160;
    }
    if (field == "tutorial_text") {
        return 300;
    }
    if (name == "TEXTBOX_DATA") {
        return 100;
    }
    if (name == "GAME_TEXT") {
        return 40;
    }
    return 24;  // names, picture paths, stored keys
}

// The number forms depend only on the record, while a text also depends on the field.
std::string fieldValue(const ContentTable& table, int field, int record) {
    switch (table.fieldType(field)) {
        // Record 0 gives 5 and record 1 gives 42; the float and double forms give 0.25 and 1.5e6
        // for record 0.
        case ContentFieldType::Int: return std::to_string(record * 37 + 5);
        case ContentFieldType::Float: return std::to_string(record) + ".25";
        case ContentFieldType::Double: return std::to_string(record + 1) + ".5e6";
        case ContentFieldType::Text: break;
    }
    // Adding the field to the salt makes neighbouring text fields of one record start on different
    // words.
    return words(textLength(table, table.fieldName(field)), static_cast<unsigned>(record + field));
}

// Writes exactly as many records as the table can hold, which BM_LoadAllTables relies on when it
// compares count with capacity. The values go in unescaped, which works because they hold only
// letters, digits, spaces and dots.
std::string fullTable(const ContentTable& table) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + std::string(table.rootName()) + ">\n";
    for (int r = 0; r < table.capacity(); ++r) {
        xml += "    <" + std::string(table.recordName()) + ">\n";
        for (int f = 0; f < table.fieldCount(); ++f) {
            const std::string field = table.fieldName(f);
            xml += "        <" + field + ">" + fieldValue(table, f, r) + "</" + field + ">\n";
        }
        xml += "    </" + std::string(table.recordName()) + ">\n";
    }
    return xml + "</" + table.rootName() + ">\n";
}

// Holds the folder with the generated files and their total size. The folder has to last as long
// as the search path points into it.
struct Fixture {
    session::TempDir dir;
    std::int64_t bytes = 0;

    Fixture() {
        // The table list comes from the content singleton, so that must exist before the loop asks
        // it for names, fields and capacities.
        C_STATIC_CLASS::init();
        for (const ContentTable& t : C_STATIC_CLASS::getInstance()->tables()) {
            std::string xml = fullTable(t);
            bytes += static_cast<std::int64_t>(xml.size());
            dir.write(t.fileFor(engine::DeviceLanguage::English), xml);
        }
    }
};

void BM_LoadAllTables(benchmark::State& state) {
    // The library may call this function several times while it settles on an iteration count;
    // being static, the files are written once and outside the timed loop.
    static Fixture fixture;
    engine::FileUtils::getInstance().setSearchPaths({fixture.dir.path()});
    C_STATIC_CLASS* content = C_STATIC_CLASS::getInstance();
    for (auto _ : state) {
        content->loadAll(engine::DeviceLanguage::English);
        // Makes the compiler treat the loaded tables as read, so it cannot drop the writes.
        benchmark::ClobberMemory();
    }
    for (const ContentTable& t : content->tables()) {
        // Checked after the timing: a table that stopped short would make the load look faster
        // than it is, so the result is marked as an error instead.
        if (t.count() != t.capacity()) {
            state.SkipWithError((std::string(t.tableName()) + " not loaded in full").c_str());
        }
    }
    if (!content->report().empty()) {
        state.SkipWithError("the generated files gave load problems");
    }
    // Each iteration reads the whole fixture, so bytes times iterations gives the throughput.
    state.SetBytesProcessed(state.iterations() * fixture.bytes);
    state.counters["fixture_kB"] = static_cast<double>(fixture.bytes) / 1024.0;
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// The game's own data files, one language at a time (English 0, Korean 8, Japanese 9).
void BM_LoadShippedData(benchmark::State& state) {
    engine::FileUtils::getInstance().setSearchPaths({HULLCRAFT_SOURCE_DIR});
    C_STATIC_CLASS* content = C_STATIC_CLASS::getInstance();
    const int language = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Clearing before each pass keeps problems from earlier loads out of the check below.
        content->clearReport();
        content->loadAll(language);
        benchmark::ClobberMemory();
    }
    if (!content->report().empty()) {
        state.SkipWithError("the shipped data gave load problems");
    }
}
BENCHMARK(BM_LoadShippedData)
    ->Arg(engine::DeviceLanguage::English)
    ->Arg(engine::DeviceLanguage::Korean)
    ->Arg(engine::DeviceLanguage::Japanese)
    ->Unit(benchmark::kMillisecond);

}  // namespace
