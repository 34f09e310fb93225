/*
 * Turns XML property list text into a tree of PlistValue and reads typed values back out of it.
 * parse finds the top element and fromElement walks down from it, keeping numbers as the text they
 * were written in. Conversion waits until a caller asks: asNumber parses that text on each call,
 * while asPoint and asRect pass it through numbersIn.
 */
#include "engine/assets/PlistValue.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>

namespace engine {
namespace {

// Recursive: the top element has depth 0, and an element at depth 65, or one with a name not
// handled below, comes back as an empty value of type None.
PlistValue fromElement(const pugi::xml_node& element, int depth) {
    const std::string name = element.name();
    if (depth > 64) {
        return {};
    }
    if (name == "dict") {
        PlistValue value = PlistValue::make(PlistValue::Type::Dict);
        std::string key;
        // Pairs a value with the key before it. For key a, key b, integer 1 the second key
        // overwrites the first, so only b is stored. A value with no key before it is dropped, and
        // a repeated key keeps its last value.
        bool haveKey = false;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::string(child.name()) == "key") {
                key = child.text().get();
                haveKey = true;
            } else if (haveKey) {
                value.mutableDict()[key] = fromElement(child, depth + 1);
                haveKey = false;
            }
        }
        return value;
    }
    if (name == "array") {
        PlistValue value = PlistValue::make(PlistValue::Type::Array);
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element) {
                value.mutableArray().push_back(fromElement(child, depth + 1));
            }
        }
        return value;
    }
    if (name == "string") {
        return PlistValue::make(PlistValue::Type::String, element.text().get());
    }
    if (name == "real") {
        return PlistValue::make(PlistValue::Type::Real, element.text().get());
    }
    if (name == "integer") {
        return PlistValue::make(PlistValue::Type::Integer, element.text().get());
    }
    if (name == "true" || name == "false") {
        return PlistValue::make(PlistValue::Type::Bool, name);
    }
    return {};
}

// Pulls the numbers out of "{{1,2},{3,4}}" in order.
std::vector<double> numbersIn(const std::string& text) {
    std::vector<double> numbers;
    const char* p = text.c_str();
    while (*p != '\0') {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            errno = 0;
            double v = std::strtod(p, &end);
            // A lone sign or dot starts like a number but strtod consumes nothing; without this
            // step the loop would never get past it.
            if (end == p) {
                ++p;
                continue;
            }
            // An overflowing number such as 1e999 becomes 0 but still counts, because asPoint and
            // asRect go by the number of entries.
            numbers.push_back(std::isfinite(v) ? v : 0.0);
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

}  // namespace

PlistValue PlistValue::make(Type type, std::string text) {
    PlistValue value;
    value.m_type = type;
    if (type == Type::Bool) {
        value.m_bool = text == "true";
    } else {
        value.m_text = std::move(text);
    }
    return value;
}

std::optional<PlistValue> PlistValue::parse(const std::string& bytes) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    pugi::xml_node root = document.child("plist");
    // Without a plist root the document's own first element is taken, so a bare dict also parses.
    pugi::xml_node top = root ? root.first_child() : document.first_child();
    while (top && top.type() != pugi::node_element) {
        top = top.next_sibling();
    }
    if (!top) {
        return std::nullopt;
    }
    PlistValue value = fromElement(top, 0);
    if (value.type() == Type::None) {
        return std::nullopt;
    }
    return value;
}

const PlistValue& PlistValue::operator[](const std::string& key) const {
    // One shared empty value answers failed lookups, so a chain of two keys works even when the
    // first is missing or this is not a dictionary.
    static const PlistValue kNone;
    auto it = m_dict.find(key);
    return it != m_dict.end() ? it->second : kNone;
}

std::string PlistValue::asString(const std::string& fallback) const {
    return m_type == Type::String || m_type == Type::Real || m_type == Type::Integer ? m_text : fallback;
}

double PlistValue::asNumber(double fallback) const {
    if (m_type == Type::Bool) {
        return m_bool ? 1.0 : 0.0;
    }
    if (m_type != Type::Real && m_type != Type::Integer && m_type != Type::String) {
        return fallback;
    }
    char* end = nullptr;
    double v = std::strtod(m_text.c_str(), &end);
    // Text after the number is ignored, so 12px reads as 12; text that does not start with a
    // number, or overflows, gives the fallback.
    if (end == m_text.c_str() || !std::isfinite(v)) {
        return fallback;
    }
    return v;
}

bool PlistValue::asBool(bool fallback) const {
    if (m_type == Type::Bool) {
        return m_bool;
    }
    if (m_type == Type::Integer || m_type == Type::Real) {
        return asNumber() != 0.0;
    }
    return fallback;
}

std::optional<Vec2> PlistValue::asPoint() const {
    auto n = numbersIn(asString());
    // The text {1,2} gives two numbers and passes; a rectangle gives four and is refused.
    if (n.size() != 2) {
        return std::nullopt;
    }
    return Vec2{static_cast<float>(n[0]), static_cast<float>(n[1])};
}

std::optional<Rect> PlistValue::asRect() const {
    auto n = numbersIn(asString());
    if (n.size() != 4) {
        return std::nullopt;
    }
    return Rect{static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]), static_cast<float>(n[3])};
}

}  // namespace engine
