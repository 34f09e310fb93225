#include "state/SaveFileReader.h"

#include <unordered_set>
#include <vector>

namespace hullcraft {

namespace {

using Json = nlohmann::json;

// Walks the file once as a stream of events (the parser keeps its own stack, no recursion) and
// stops at the first opening past kMaxDepth or the first key seen twice in one object.
class ShapeCheck final : public nlohmann::json_sax<Json> {
public:
    std::string problem;  // set when this check, not the syntax, stopped the walk

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }

    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        if (m_keys.empty() || !m_keys.back().has_value()) return true;
        if (!m_keys.back()->insert(name).second) {
            problem = SaveFileReader::quoted(name) + " appears twice";
            return false;
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool open(bool object) {
        if (m_keys.size() >= SaveFileReader::kMaxDepth) {
            problem = "it is nested more than " + std::to_string(SaveFileReader::kMaxDepth) + " levels deep";
            return false;
        }
        m_keys.emplace_back(object ? std::optional<std::unordered_set<std::string>>(std::in_place) : std::nullopt);
        return true;
    }
    bool close() {
        if (!m_keys.empty()) m_keys.pop_back();
        return true;
    }

    // One entry per open object (the keys it has had) or list (none).
    std::vector<std::optional<std::unordered_set<std::string>>> m_keys;
};

// The length of the longest prefix of `text` within `limit` bytes that ends on a character boundary.
size_t cutAt(std::string_view text, size_t limit) {
    if (text.size() <= limit) return text.size();
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u)
        --cut;
    return cut;
}

}  // namespace

std::optional<Json> SaveFileReader::parse(std::string_view text, std::string& problem) {
    ShapeCheck check;
    if (!Json::sax_parse(text, &check)) {
        problem = check.problem.empty() ? std::string(kNotJson) : check.problem;
        return std::nullopt;
    }
    Json file = Json::parse(text, nullptr, false);
    if (file.is_discarded()) {
        problem = kNotJson;
        return std::nullopt;
    }
    return file;
}

std::string SaveFileReader::quoted(std::string_view text) {
    const size_t cut = cutAt(text, kExcerptBytes);
    std::string shown = Json(std::string(text.substr(0, cut))).dump(-1, ' ', false, Json::error_handler_t::replace);
    if (cut < text.size()) {
        shown.insert(shown.size() - 1, "...");
    }
    return shown;
}

std::string SaveFileReader::excerpt(const Json& value) {
    if (value.is_object()) return value.empty() ? "an empty object" : "an object";
    if (value.is_array()) return value.empty() ? "an empty list" : "a list";
    if (value.is_string()) return quoted(value.get_ref<const std::string&>());
    return value.dump();
}

}  // namespace hullcraft
