// Reads a save file's JSON without trusting its shape: a file nested deeper than any save is, or
// with a key twice in one object, is refused before a value is built, and nothing here recurses
// on the file's depth. Also shortens a value for a message, so a refusal never echoes a huge text.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace hullcraft {

class SaveFileReader {
public:
    // A save is two levels deep (the file, its values); a little room is left for later versions.
    static constexpr size_t kMaxDepth = 8;
    // Bytes of a text quoted in a message.
    static constexpr size_t kExcerptBytes = 40;
    // The problem given for text that is not JSON at all.
    static constexpr const char* kNotJson = "it is not readable JSON";

    // The parsed file, or nullopt with `problem` set to why it is not readable.
    static std::optional<nlohmann::json> parse(std::string_view text, std::string& problem);

    // A short, readable stand-in for `value`: a scalar as JSON, a text cut to kExcerptBytes, an
    // object or list named by what it is.
    static std::string excerpt(const nlohmann::json& value);
    // `text` as a quoted JSON text, cut to kExcerptBytes (at a character boundary) with "...".
    static std::string quoted(std::string_view text);
};

}  // namespace hullcraft
