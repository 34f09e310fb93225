/*
 * Turns the store's values into JSON text and back. On the way out, exportFile asks exportTarget
 * about the path, has exportText build the text, and fills a temporary file that is renamed into
 * place. On the way in, importFile bounds the size and reads the bytes; importText parses them,
 * passes known keys through convert using the list from SavedKeys::allKeys, and gathers the
 * results in a separate map. The store is touched only if the problem list stays empty, first for
 * a backup, then for the replacement.
 */
#include "state/SaveTransfer.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "state/FixedKeys.h"
#include "state/PrefsStore.h"
#include "state/SaveFileReader.h"
#include "state/SavedKeys.h"

namespace hullcraft {

namespace {

using Json = nlohmann::json;
using Type = engine::KeyValueStore::Type;

// A save file has a few hundred keys; anything far bigger is not one.
constexpr std::uintmax_t kMaxFileBytes = 4 * 1024 * 1024;
constexpr size_t kMaxProblemsShown = 5;
// Written at the first start of every game and never removed: a file without them is no saved
// game, and taking it would leave the player with nothing.
constexpr const char* kKeysEverySaveHas[] = {FixedKeys::kFirst,   FixedKeys::kBgSound, FixedKeys::kEffectSound,
                                             FixedKeys::kVibrate, FixedKeys::kPush,    FixedKeys::kNowDistance,
                                             FixedKeys::kMoney};

// The cases follow the order of the alternatives in StoreValue. Reordering or adding one means
// editing this switch, since std::get throws when the variant holds another type.
Json toJson(const engine::StoreValue& value) {
    switch (value.index()) {
        case 0: return std::get<bool>(value);
        case 1: return std::get<int32_t>(value);
        // Widening a float to double is exact, so the value survives the round trip: 0.1f is
        // written as 0.10000000149011612, and convert narrows that back to the same float.
        case 2: return static_cast<double>(std::get<float>(value));
        case 3: return std::get<double>(value);
        default: return std::get<std::string>(value);
    }
}

std::string nowText() {
    std::time_t now = static_cast<std::time_t>(engine::Clock::nowSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M", &local);
    return buffer;
}

// Seventeen digits print a bound in full: 2147483647 stays as it is, where the stream's default of
// six would show 2.14748e+09.
std::string formatNumber(double number) {
    std::ostringstream text;
    text.precision(17);
    text << number;
    return text.str();
}

// The value of `json` as the key's type, or an explanation of why it is not one.
std::optional<engine::StoreValue> convert(const SavedKey& key, const Json& json, std::string& why) {
    switch (key.type) {
        case Type::Bool:
            if (!json.is_boolean()) {
                why = "must be true or false";
                return std::nullopt;
            }
            return json.get<bool>();
        case Type::Int: {
            // A number written with a decimal point is parsed as floating point, so 5.0 is refused
            // here although 5 passes.
            if (!json.is_number_integer()) {
                why = "must be a whole number";
                return std::nullopt;
            }
            // The range is tested as a double before any narrowing. 18446744073709551615 becomes
            // about 1.8e19 and is over the maximum; read straight as int64 it would be -1, which a
            // key open to negatives would accept.
            const bool isUnsigned = json.is_number_unsigned();
            const double number =
                isUnsigned ? static_cast<double>(json.get<uint64_t>()) : static_cast<double>(json.get<int64_t>());
            if (number < key.min || number > key.max) {
                why = "must be from " + formatNumber(key.min) + " to " + formatNumber(key.max);
                return std::nullopt;
            }
            return static_cast<int32_t>(json.get<int64_t>());
        }
        case Type::Float:
        case Type::Double: {
            if (!json.is_number()) {
                why = "must be a number";
                return std::nullopt;
            }
            const double number = json.get<double>();
            // NaN is neither below the minimum nor above the maximum, so the range test alone
            // would let it through.
            if (!std::isfinite(number) || number < key.min || number > key.max) {
                why = "must be from " + formatNumber(key.min) + " to " + formatNumber(key.max);
                return std::nullopt;
            }
            if (key.type == Type::Float) return static_cast<float>(number);
            return number;
        }
        case Type::Text:
            if (!json.is_string()) {
                why = "must be a text";
                return std::nullopt;
            }
            return json.get<std::string>();
    }
    why = "has an unknown type";
    return std::nullopt;
}

}  // namespace

std::string SaveTransfer::exportText(const PrefsStore& store) {
    Json values = Json::object();
    for (const auto& [key, value] : store.values()) {
        values[key] = toJson(value);
    }
    // The default JSON object is a sorted map, so the top level comes out as exported, game,
    // save_version, values, whatever the order here.
    Json file = {{"game", "hullcraft"}, {"save_version", kVersion}, {"exported", nowText()}, {"values", values}};
    return file.dump(2) + "\n";
}

bool SaveTransfer::exportFile(const PrefsStore& store, const std::string& path, std::string& message) {
    namespace fs = std::filesystem;
    std::string refusal;
    if (!exportTarget(path, refusal)) {
        message = "Nothing was exported: " + refusal + ".";
        return false;
    }
    if (store.values().empty()) {
        message = "There is no saved game to export: the store holds no values.";
        return false;
    }
    // A fresh name beside the target, made by this call alone (never an existing file or link),
    // renamed over the target only once it is whole.
    std::string partial = path + ".XXXXXX";
    // mkstemp fills in the six X's in place, so from here on partial names the file that really
    // exists and has to be removed on failure.
    const int fd = ::mkstemp(partial.data());
    if (fd < 0) {
        message = "Could not write " + path + " (" + std::strerror(errno) + ").";
        return false;
    }
    std::error_code ec;
    // mkstemp makes the file readable by its owner only, and the rename brings that mode along.
    // The permissions of an existing target are therefore copied first; a new file gets 0644.
    const fs::file_status before = fs::status(path, ec);
    ::fchmod(fd, fs::exists(before) ? static_cast<mode_t>(before.permissions()) & 07777 : 0644);
    const std::string text = exportText(store);
    bool written = true;
    // One write may take only part of the text: if 4096 of 10000 bytes go out, the next call
    // starts at 4096. An interrupted call is simply repeated, while a result of 0 ends the loop as
    // a failure.
    for (size_t done = 0; written && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<size_t>(n);
    }
    // The bytes are forced to disk before the rename, so the target's name is not given to content
    // that is still only in memory.
    written = written && ::fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even when writing has
    // already failed.
    written = ::close(fd) == 0 && written;
    if (!written) {
        const std::string why = std::strerror(errno);
        fs::remove(partial, ec);
        message = "Could not write " + path + " (" + why + ").";
        return false;
    }
    // Both names are in the same folder, so the rename swaps the file in as one step: path shows
    // either the old file or the complete new one.
    fs::rename(partial, path, ec);
    if (ec) {
        // ec still holds the reason for the failed rename, which the message below needs, so the
        // removal reports into its own code.
        std::error_code ignored;
        fs::remove(partial, ignored);
        message = "Could not write " + path + " (" + ec.message() + ").";
        return false;
    }
    message = "Saved game exported to " + path + " (" + std::to_string(store.values().size()) + " values).";
    return true;
}

bool SaveTransfer::exportTarget(const std::string& path, std::string& refusal) {
    namespace fs = std::filesystem;
    if (path.empty()) {
        refusal = "no file was named";
        return false;
    }
    std::error_code ec;
    // symlink_status looks at the link itself; status would follow it and report a link to a plain
    // file as regular.
    const fs::file_status target = fs::symlink_status(path, ec);
    if (ec && target.type() != fs::file_type::not_found) {
        refusal = path + " cannot be looked at (" + ec.message() + ")";
        return false;
    }
    const char* kind = nullptr;
    switch (target.type()) {
        case fs::file_type::not_found:
        case fs::file_type::regular: return true;
        case fs::file_type::directory: kind = "a folder"; break;
        case fs::file_type::symlink: kind = "a symbolic link"; break;
        case fs::file_type::character:
        case fs::file_type::block: kind = "a device"; break;
        case fs::file_type::fifo: kind = "a pipe"; break;
        case fs::file_type::socket: kind = "a socket"; break;
        default: kind = "not a plain file"; break;
    }
    refusal = path + " is " + kind + "; name a new file or an existing plain file";
    return false;
}

bool SaveTransfer::importText(PrefsStore& store, const std::string& text, std::string& message) {
    std::string unreadable;
    const std::optional<Json> parsed = SaveFileReader::parse(text, unreadable);
    // Text that parses but is no object, such as a bare list, gets the same answer as text that is
    // not JSON. Excess depth and repeated keys keep the reader's own explanation.
    if (!parsed || !parsed->is_object()) {
        if (parsed || unreadable == SaveFileReader::kNotJson) {
            message = std::string("This file is not a Hullcraft save: ") + SaveFileReader::kNotJson + ".";
        } else {
            message = "This save file was not imported; nothing was changed: " + unreadable + ".";
        }
        return false;
    }
    const Json& file = *parsed;
    // The contains test has to come first: file is const, and operator[] on a const object must
    // not be given a missing key.
    if (!file.contains("game") || file["game"] != "hullcraft") {
        message = "This file is not a Hullcraft save.";
        return false;
    }
    if (!file.contains("save_version") || !file["save_version"].is_number_integer()) {
        message = "This save file has no version.";
        return false;
    }
    const int64_t version = file["save_version"].get<int64_t>();
    if (version != kVersion) {
        message = version > kVersion ? "This save file was made by a newer version of Hullcraft (save version " +
                                           std::to_string(version) + ")."
                                     : "This save file has an unknown version (" + std::to_string(version) + ").";
        return false;
    }
    if (!file.contains("values") || !file["values"].is_object() || file["values"].empty()) {
        message = "This save file holds no values, so nothing was imported.";
        return false;
    }

    // The known names include those from the content tables, so the tables must be loaded before
    // an import; otherwise their keys would be reported as values the game does not save.
    std::unordered_map<std::string, SavedKey> known;
    for (SavedKey& key : SavedKeys::allKeys())
        known.emplace(key.name, std::move(key));
    engine::StoreValues values;
    std::vector<std::string> problems;
    // A bad entry is noted and the loop goes on, so one attempt reports the problems of all
    // entries.
    for (const auto& [name, json] : file["values"].items()) {
        auto it = known.find(name);
        if (it == known.end()) {
            problems.push_back(SaveFileReader::quoted(name) + " is not a value the game saves");
            continue;
        }
        std::string why;
        std::optional<engine::StoreValue> value = convert(it->second, json, why);
        if (!value) {
            problems.push_back("\"" + name + "\" " + why + " (it is " + SaveFileReader::excerpt(json) + ")");
            continue;
        }
        values.emplace(name, std::move(*value));
    }
    // Completeness is judged only once every entry has converted. The std::get<bool> below relies
    // on SavedKeys listing kFirst as a flag, which makes convert store a bool for it.
    if (problems.empty()) {
        std::string missing;
        for (const char* name : kKeysEverySaveHas) {
            if (file["values"].contains(name)) continue;
            missing += (missing.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        }
        if (!missing.empty()) problems.push_back("it lacks values every saved game has: " + missing);
        auto first = values.find(FixedKeys::kFirst);
        if (first != values.end() && !std::get<bool>(first->second)) {
            problems.push_back("\"first\" must be true in a saved game");
        }
    }
    if (!problems.empty()) {
        // The count covers all problems but the text lists at most five: seven give "7 problems:
        // ", five entries joined by "; ", and then "; ...".
        message = "This save file was not imported; nothing was changed. " + std::to_string(problems.size()) +
                  (problems.size() == 1 ? " problem: " : " problems: ");
        for (size_t i = 0; i < problems.size() && i < kMaxProblemsShown; ++i) {
            message += (i == 0 ? "" : "; ") + problems[i];
        }
        if (problems.size() > kMaxProblemsShown) message += "; ...";
        message += ".";
        return false;
    }
    if (!store.isPersistent()) {
        message = "The saved game cannot be written here, so nothing was imported.";
        return false;
    }
    // The backup must succeed before replaceAll runs, because after that the old values are gone
    // from the store. An empty store has nothing to back up and skips this step.
    if (!store.values().empty() && !store.backupNow()) {
        message = "The current saved game could not be backed up, so nothing was imported.";
        return false;
    }
    if (!store.replaceAll(values)) {
        message = "The saved game could not be written, so nothing was imported.";
        return false;
    }
    message = "Saved game imported (" + std::to_string(values.size()) + " values); the previous one was backed up.";
    engine::Log::info("save: imported %zu values", values.size());
    return true;
}

bool SaveTransfer::importFile(PrefsStore& store, const std::string& path, std::string& message) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        message = "Cannot read " + path + " (" + ec.message() + ").";
        return false;
    }
    if (size > kMaxFileBytes) {
        message = "This file is too large to be a Hullcraft save.";
        return false;
    }
    // A file that cannot be opened leaves in failed and is caught below. An empty file gets past
    // that test and is turned away by the parser in importText.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
        message = "Cannot read " + path + ".";
        return false;
    }
    return importText(store, bytes.str(), message);
}

}  // namespace hullcraft
