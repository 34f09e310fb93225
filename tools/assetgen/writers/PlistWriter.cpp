/*
 * Appends a property list to one string, a line per call, indented two spaces for each open
 * dictionary. The structure is up to the caller: a key before its value, an endDict() for every
 * beginDict(), and finish() once at the end, since each call to it appends the closing tag.
 */
#include "assetgen/writers/PlistWriter.h"

#include <cmath>
#include <cstdio>

namespace assetgen {

PlistWriter::PlistWriter() {
    m_text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n";
}

void PlistWriter::indent() { m_text.append(static_cast<size_t>(m_depth) * 2, ' '); }

void PlistWriter::beginDict() {
    indent();
    m_text += "<dict>\n";
    ++m_depth;
}

void PlistWriter::endDict() {
    // The depth drops before indenting, so the closing tag lines up with its opening one.
    --m_depth;
    indent();
    m_text += "</dict>\n";
}

void PlistWriter::key(const std::string& name) {
    indent();
    m_text += "<key>" + escape(name) + "</key>\n";
}

void PlistWriter::string(const std::string& value) {
    indent();
    m_text += "<string>" + escape(value) + "</string>\n";
}

void PlistWriter::integer(long long value) {
    indent();
    m_text += "<integer>" + std::to_string(value) + "</integer>\n";
}

void PlistWriter::real(double value) {
    indent();
    m_text += "<real>" + formatReal(value) + "</real>\n";
}

void PlistWriter::boolean(bool value) {
    indent();
    m_text += value ? "<true/>\n" : "<false/>\n";
}

std::string PlistWriter::finish() {
    m_text += "</plist>\n";
    return m_text;
}

std::string PlistWriter::escape(const std::string& text) {
    std::string out;
    // One pass over the input, so the ampersand of an inserted entity is not escaped again.
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string PlistWriter::formatReal(double value) {
    // NaN and the infinities are written as 0.0.
    if (!std::isfinite(value)) value = 0.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    // 0.25 is printed as "0.2500" and trimmed to "0.25"; 3 goes from "3.0000" to "3.0".
    std::string s = buffer;
    // Trim trailing zeros but keep one digit after the point.
    while (s.size() > 3 && s.back() == '0' && s[s.size() - 2] != '.')
        s.pop_back();
    // A tiny negative such as -0.00001 rounds to "-0.0000" and trims to "-0.0"; dropping the sign
    // gives zero a single spelling.
    if (s == "-0.0") s = "0.0";
    return s;
}

}  // namespace assetgen
