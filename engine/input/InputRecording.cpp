/*
 * Turns a recorded session into lines of text and back. The line writers and parse share one table
 * of entry names and one word layout, so a change to either side needs the same change on the
 * other. parse splits each line into words, takes the header first, then fills the fields by key;
 * any line whose key is no setting must name an input kind. load reads a whole file and hands its
 * text to parse. dtAt then looks up a frame's seconds in the list that parse has kept in frame
 * order.
 */
#include "engine/input/InputRecording.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

constexpr const char* kMagic = "hullcraft-input";
constexpr int kVersion = 1;
constexpr float kDefaultDt = 1.0f / 60.0f;

struct KindName {
    InputEvent::Kind kind;
    const char* name;
};
constexpr KindName kKindNames[] = {
    {InputEvent::Kind::TouchBegan, "touch-began"},
    {InputEvent::Kind::TouchMoved, "touch-moved"},
    {InputEvent::Kind::TouchEnded, "touch-ended"},
    {InputEvent::Kind::TouchCancelled, "touch-cancelled"},
    {InputEvent::Kind::CancelAllTouches, "cancel-all"},
    {InputEvent::Kind::BackKey, "back-key"},
    {InputEvent::Kind::Text, "text"},
    {InputEvent::Kind::DeleteBackward, "delete-backward"},
    {InputEvent::Kind::KeyboardDone, "keyboard-done"},
};

// Linear search of the table. A kind without a row gives "?", which parse refuses as an unknown
// entry, so a new input kind needs a row in the table.
const char* kindName(InputEvent::Kind kind) {
    for (const KindName& k : kKindNames) {
        if (k.kind == kind) {
            return k.name;
        }
    }
    return "?";
}

bool isTouch(InputEvent::Kind kind) {
    return kind == InputEvent::Kind::TouchBegan || kind == InputEvent::Kind::TouchMoved ||
           kind == InputEvent::Kind::TouchEnded || kind == InputEvent::Kind::TouchCancelled;
}

// Output past 127 characters is cut off. The callers pass only numbers and short fixed words;
// typed text and the end state can be of any length, so they are joined on outside this function.
std::string format(const char* fmt, auto... args) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, fmt, args...);
    return buffer;
}

// Hex keeps spaces and line breaks in typed text from splitting the entry when parse cuts it into
// words. Each byte gives two lowercase digits, high half first: 'h' is 0x68 and becomes "68".
std::string toHex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // The bytes are taken as unsigned, since a negative char from a UTF-8 sequence would shift to
    // an index outside the digits.
    for (unsigned char c : bytes) {
        out += digits[c >> 4u];
        out += digits[c & 15u];
    }
    return out;
}

// Undoes toHex: "68" gives 6 * 16 + 8 = 104, which is 'h'. An odd length, an uppercase digit or
// any other character is refused, and `out` may then hold the bytes read before it.
bool fromHex(const std::string& hex, std::string& out) {
    if (hex.size() % 2 != 0) {
        return false;
    }
    out.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        int value = 0;
        for (size_t j = i; j < i + 2; ++j) {
            const char c = hex[j];
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0) {
                return false;
            }
            value = value * 16 + digit;
        }
        out += static_cast<char>(value);
    }
    return true;
}

// Whole-word readers: each refuses trailing junk and values out of range.
bool readUnsigned(const std::string& word, uint64_t& out) {
    // strtoull accepts a minus sign and wraps the value round, so "-1" would come back as the
    // largest number. Signs are refused before it is called.
    if (word.empty() || word[0] == '-' || word[0] == '+') {
        return false;
    }
    // The library sets errno on overflow but does not clear it on success, so an old error would
    // otherwise look like a bad number.
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(word.c_str(), &end, 10);
    if (errno != 0 || end == word.c_str() || *end != '\0') {
        return false;
    }
    out = value;
    return true;
}

bool readSigned(const std::string& word, int64_t& out) {
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(word.c_str(), &end, 10);
    if (word.empty() || errno != 0 || end == word.c_str() || *end != '\0') {
        return false;
    }
    out = value;
    return true;
}

bool readFloat(const std::string& word, float& out) {
    char* end = nullptr;
    const float value = std::strtof(word.c_str(), &end);
    // strtof also accepts "inf" and "nan", and gives infinity on overflow; the finite check
    // refuses them all.
    if (word.empty() || end == word.c_str() || *end != '\0' || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

// Walks the changes in frame order and keeps the last one that has begun. With changes at frames 0
// and 100, frame 99 gets the first and frame 100 the second. Stopping early relies on the sorted
// order that parse enforces; of two changes for the same frame, the later line wins.
float InputRecording::dtAt(uint64_t frame) const {
    float dt = kDefaultDt;
    for (const DtChange& change : dts) {
        if (change.frame > frame) {
            break;
        }
        dt = change.dt;
    }
    return dt;
}

std::string InputRecording::headerLines(uint32_t seed, int64_t clock, const Size& frameSize) {
    // The first line must stay first, because parse accepts nothing else before it. The frame size
    // loses any fraction, as parse reads whole numbers there.
    return format("%s %d\n", kMagic, kVersion) + format("seed %u\n", seed) +
           format("clock %lld\n", static_cast<long long>(clock)) +
           format("frame-size %d %d\n", static_cast<int>(frameSize.width), static_cast<int>(frameSize.height));
}

std::string InputRecording::dtLine(uint64_t frame, float dt) {
    // Hexadecimal floating point holds the value exactly, so a replay steps by the same seconds to
    // the last bit.
    return format("dt %llu %a\n", static_cast<unsigned long long>(frame), static_cast<double>(dt));
}

std::string InputRecording::eventLine(const InputEvent& event) {
    std::string line = format("%s %llu", kindName(event.kind), static_cast<unsigned long long>(event.frame));
    if (isTouch(event.kind)) {
        // Nine significant digits are enough for a float to read back as the same value.
        line += format(" %d %.9g %.9g", event.finger, static_cast<double>(event.location.x),
                       static_cast<double>(event.location.y));
    } else if (event.kind == InputEvent::Kind::Text) {
        line += " " + toHex(event.text);
    }
    return line + "\n";
}

std::string InputRecording::framesLine(uint64_t frames) {
    return format("frames %llu\n", static_cast<unsigned long long>(frames));
}

std::string InputRecording::endStateLine(const std::string& endState) {
    // One word: the state is written as its host gives it, without spaces or line breaks.
    std::string word;
    for (char c : endState) {
        word += (c == ' ' || c == '\n' || c == '\r' || c == '\t') ? '_' : c;
    }
    // An empty state is written as "-", because parse wants exactly two words on this line.
    return "end-state " + (word.empty() ? std::string("-") : word) + "\n";
}

bool InputRecording::parse(std::string_view text, InputRecording& out, std::string& error) {
    // Clears what an earlier parse left in `out`. After a failure it holds whatever was read
    // before the bad line, so use it only when the result is true.
    out = InputRecording{};
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    bool sawHeader = false;
    bool sawSize = false;
    uint64_t lastFrame = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(lines, line)) {
        // Blank lines are counted as well, so the number in an error matches what an editor shows.
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) {
            w.push_back(word);
        }
        if (w.empty()) {
            continue;
        }
        if (!sawHeader) {
            int64_t version = 0;
            if (w.size() != 2 || w[0] != kMagic || !readSigned(w[1], version)) {
                return fail("not a hullcraft input recording");
            }
            if (version != kVersion) {
                return fail("recording version " + w[1] + " is not one this program reads");
            }
            sawHeader = true;
            continue;
        }
        const std::string& key = w[0];
        if (key == "seed") {
            uint64_t seed = 0;
            // Read as 64 bits and then checked, so that 4294967296 is refused instead of wrapping
            // to 0.
            if (w.size() != 2 || !readUnsigned(w[1], seed) || seed > UINT32_MAX) {
                return fail("bad seed");
            }
            out.seed = static_cast<uint32_t>(seed);
        } else if (key == "clock") {
            if (w.size() != 2 || !readSigned(w[1], out.clock)) {
                return fail("bad clock");
            }
        } else if (key == "frame-size") {
            uint64_t width = 0;
            uint64_t height = 0;
            if (w.size() != 3 || !readUnsigned(w[1], width) || !readUnsigned(w[2], height) || width == 0 ||
                height == 0 || width > 16384 || height > 16384) {
                return fail("bad frame size");
            }
            out.frameSize = {static_cast<float>(width), static_cast<float>(height)};
            sawSize = true;
        } else if (key == "frames") {
            // A repeated line replaces the count before it, so a file that stops early still has
            // the last count that reached it.
            if (w.size() != 2 || !readUnsigned(w[1], out.frames)) {
                return fail("bad frame count");
            }
        } else if (key == "end-state") {
            if (w.size() != 2) {
                return fail("bad end state");
            }
            out.endState = w[1];
            out.ended = true;
        } else if (key == "dt") {
            DtChange change;
            // Zero seconds are allowed; negative ones are not.
            if (w.size() != 3 || !readUnsigned(w[1], change.frame) || !readFloat(w[2], change.dt) || change.dt < 0.0f) {
                return fail("bad frame seconds");
            }
            if (!out.dts.empty() && change.frame < out.dts.back().frame) {
                return fail("frame seconds out of order");
            }
            out.dts.push_back(change);
        } else {
            InputEvent event;
            bool known = false;
            for (const KindName& k : kKindNames) {
                if (key == k.name) {
                    event.kind = k.kind;
                    known = true;
                }
            }
            if (!known) {
                return fail("unknown entry '" + key + "'");
            }
            // The word count includes the name and the frame: "touch-began 12 0 320 568" has five,
            // "text 41 6869" three and "back-key 40" two.
            const size_t wanted = isTouch(event.kind) ? 5 : event.kind == InputEvent::Kind::Text ? 3 : 2;
            if (w.size() != wanted || !readUnsigned(w[1], event.frame)) {
                return fail("bad " + key + " entry");
            }
            if (isTouch(event.kind)) {
                int64_t finger = 0;
                if (!readSigned(w[2], finger) || finger < 0 || finger > 31 || !readFloat(w[3], event.location.x) ||
                    !readFloat(w[4], event.location.y)) {
                    return fail("bad " + key + " entry");
                }
                event.finger = static_cast<int>(finger);
            } else if (event.kind == InputEvent::Kind::Text && !fromHex(w[2], event.text)) {
                return fail("bad typed text");
            }
            // Several inputs may share a frame and keep their order in the file. Going back is
            // refused because the replayer walks the list once, and an earlier frame placed behind
            // a later one would be handed over late.
            if (event.frame < lastFrame) {
                return fail("input out of order");
            }
            lastFrame = event.frame;
            out.events.push_back(std::move(event));
        }
    }
    if (!sawHeader) {
        error = "empty file: not a hullcraft input recording";
        return false;
    }
    // The frame size is the only setting that must be present. A missing seed or clock stays 0,
    // and without dt lines dtAt gives its default.
    if (!sawSize) {
        error = "no frame size";
        return false;
    }
    return true;
}

bool InputRecording::load(const std::string& path, InputRecording& out, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    // An empty file gives empty text, which parse reports as a missing header.
    text << file.rdbuf();
    if (!parse(text.str(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace engine
