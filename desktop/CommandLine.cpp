/*
 * Turns the argument vector into a filled DesktopOptions, or into false and an error text. parse()
 * first registers handlers that write straight into the caller's options, then has the parser run
 * them over argv, and last refuses pairs of options that exclude each other. The value parsers
 * keep no state and report unusable text as -1 or false, which lets a handler name its option in
 * the message.
 */
#include "CommandLine.h"

#include <charconv>

#include "OptionTable.h"

#include "app/SceneFlow.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/OptionParser.h"

namespace {

constexpr int kMaxSide = 16384;
constexpr int kMaxFrames = 100000;
constexpr int kLastLanguage = engine::DeviceLanguage::Arabic;

// Takes the whole text or nothing: "12" gives 12, while "12px", " 12", "+12" and a number too
// large for int are refused. A refusal may still have changed `value` ("12px" leaves 12 in it), so
// look at the result first.
bool parseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::string CommandLine::usage() { return OptionTable::usage(); }

int CommandLine::parseLanguage(const std::string& value) {
    int code = 0;
    if (parseInt(value, code)) {
        // A number is settled here: 13 gives -1 and does not go on to be looked up as a locale
        // name.
        return code >= 0 && code <= kLastLanguage ? code : -1;
    }
    if (value == "jp") {
        return engine::DeviceLanguage::Japanese;
    }
    if (value.empty() || value.size() > 32) {
        return -1;
    }
    // Every unknown locale reads as English; only one that says English is taken as such here.
    const int named = engine::DeviceLanguage::fromLocale(value);
    // rfind with position 0 tests the start of the text alone, so "en_GB" passes, while an unknown
    // "xx" comes back as English, fails this test and gives -1.
    const bool saysEnglish = value.rfind("en", 0) == 0 || value == "C" || value == "POSIX";
    return named != engine::DeviceLanguage::English || saysEnglish ? named : -1;
}

int CommandLine::parseScene(const std::string& value) {
    using hullcraft::SceneId;
    for (SceneId id : {SceneId::MainLoading, SceneId::Intro, SceneId::Game, SceneId::Warf, SceneId::Planet,
                       SceneId::SecretPlanet, SceneId::Ending}) {
        std::string name = hullcraft::SceneFlow::name(id);
        for (char& c : name) {
            // Blanks become hyphens so that a two-word scene name can be typed as one argument.
            // The match below is exact, case included.
            c = c == ' ' ? '-' : c;
        }
        if (value == name) {
            return static_cast<int>(id);
        }
    }
    return -1;
}

bool CommandLine::parseSize(const std::string& value, engine::Size& size) {
    // "540x960" splits at index 3 into "540" and "960". A second x stays in the height part, where
    // parseInt refuses it, and so does an empty side as in "x960".
    const size_t x = value.find_first_of("xX");
    if (x == std::string::npos) {
        return false;
    }
    int w = 0;
    int h = 0;
    if (!parseInt(value.substr(0, x), w) || !parseInt(value.substr(x + 1), h)) {
        return false;
    }
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        return false;
    }
    // Written after both sides have passed, so a refused value leaves the caller's size as it was.
    size = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

bool CommandLine::parse(int argc, const char* const* argv, DesktopOptions& options, std::string& error) {
    engine::OptionParser parser;
    const auto help = [&options] { options.help = true; };
    parser.addFlag("--help", help);
    parser.addFlag("-h", help);
    parser.addFlag("--version", [&options] { options.version = true; });
    parser.addFlag("--verbose", [&options] { options.verbose = true; });
    // The handler outlives this call, but `field` refers to a string inside `options`, which lives
    // until parse() returns.
    const auto text = [&parser](const char* name, std::string& field) {
        parser.addValue(name, [&field](const std::string& value, std::string&) {
            field = value;
            return true;
        });
    };
    text("--store", options.storePath);
    text("--assets", options.assetsDir);
    text("--screenshot", options.screenshot);
    text("--export-save", options.exportSave);
    text("--import-save", options.importSave);
    text("--record", options.recordPath);
    text("--replay", options.replayPath);
    parser.addValue("--lang", [&options](const std::string& value, std::string& why) {
        options.language = parseLanguage(value);
        // The refused -1 is also the default that leaves the choice to the locale, so the false
        // returned here is what tells a bad value from an absent option.
        if (options.language < 0) {
            why = "--lang: unknown language " + value;
            return false;
        }
        return true;
    });
    parser.addValue("--window", [&options](const std::string& value, std::string& why) {
        if (!parseSize(value, options.window)) {
            why = "--window: expected WxH, got " + value;
            return false;
        }
        return true;
    });
    parser.addValue("--scene", [&options](const std::string& value, std::string& why) {
        options.scene = parseScene(value);
        if (options.scene < 0) {
            why = "--scene: unknown scene " + value;
            return false;
        }
        return true;
    });
    parser.addValue("--frames", [&options](const std::string& value, std::string& why) {
        // frames is 1 by default, so the number alone could not tell "--frames 1" from no option
        // at all.
        options.framesGiven = true;
        if (!parseInt(value, options.frames) || options.frames < 1 || options.frames > kMaxFrames) {
            why = "--frames: expected 1.." + std::to_string(kMaxFrames) + ", got " + value;
            return false;
        }
        return true;
    });
    if (!parser.parse(argc, argv, error)) {
        return false;
    }
    // Checked after the whole line is read, so the order of the two options does not matter. An
    // empty value counts as not given.
    if (!options.exportSave.empty() && !options.importSave.empty()) {
        error = "--export-save and --import-save cannot be used together";
        return false;
    }
    if (!options.recordPath.empty() && !options.replayPath.empty()) {
        error = "--record and --replay cannot be used together";
        return false;
    }
    return true;
}
