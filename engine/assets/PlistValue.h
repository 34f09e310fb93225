// A value of an XML property list (atlas and particle descriptions): a dictionary, an array, a
// string, a number or a boolean. Reading never fails: a missing key reads as an empty value.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class PlistValue {
public:
    enum class Type { None, Dict, Array, String, Real, Integer, Bool };

    // Parses a whole document; nullopt when it is not a property list.
    static std::optional<PlistValue> parse(const std::string& bytes);

    Type type() const { return m_type; }
    bool isDict() const { return m_type == Type::Dict; }
    const PlistValue& operator[](const std::string& key) const;
    const std::map<std::string, PlistValue>& dict() const { return m_dict; }
    const std::vector<PlistValue>& array() const { return m_array; }

    std::string asString(const std::string& fallback = {}) const;
    double asNumber(double fallback = 0.0) const;
    bool asBool(bool fallback = false) const;
    // "{x,y}" texts.
    std::optional<Vec2> asPoint() const;
    // "{{x,y},{w,h}}" texts.
    std::optional<Rect> asRect() const;

    // Builders for the parser.
    static PlistValue make(Type type, std::string text = {});
    std::map<std::string, PlistValue>& mutableDict() { return m_dict; }
    std::vector<PlistValue>& mutableArray() { return m_array; }

private:
    Type m_type = Type::None;
    std::string m_text;  // String, Real, Integer
    bool m_bool = false;
    std::map<std::string, PlistValue> m_dict;
    std::vector<PlistValue> m_array;
};

}  // namespace engine
