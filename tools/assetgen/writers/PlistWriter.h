// Builds the text of an XML property list (the atlas and particle descriptions), indented, with
// XML escaping and a fixed number format so the same values give the same bytes.
#pragma once

#include <string>

namespace assetgen {

class PlistWriter {
public:
    PlistWriter();

    void beginDict();
    void endDict();
    void key(const std::string& name);
    void string(const std::string& value);
    void integer(long long value);
    void real(double value);
    void boolean(bool value);

    // Closes the document and returns it.
    std::string finish();

    static std::string escape(const std::string& text);
    static std::string formatReal(double value);

private:
    void indent();

    std::string m_text;
    int m_depth = 0;
};

}  // namespace assetgen
