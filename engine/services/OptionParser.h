// A program's command line, option by option: a flag stands alone, any other option takes the
// argument after it. Each program says what its options mean; the walk, the unknown option and
// the missing value are handled here, with the same messages everywhere.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

class OptionParser {
public:
    // Reads an option's value; false with `error` set when the value is unusable.
    using ValueReader = std::function<bool(const std::string& value, std::string& error)>;

    void addFlag(const std::string& name, std::function<void()> set);
    void addValue(const std::string& name, ValueReader read);
    // Every argument after the program's name, in order. False with `error` set at the first
    // unknown option, missing value or refused value.
    bool parse(int argc, const char* const* argv, std::string& error) const;

private:
    std::unordered_map<std::string, std::function<void()>> m_flags;
    std::unordered_map<std::string, ValueReader> m_values;
};

}  // namespace engine
