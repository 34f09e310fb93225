/*
 * Walks the arguments once from left to right and runs each option's registered handler as it is
 * met, so handlers ahead of a failing argument have already taken effect.
 */
#include "engine/services/OptionParser.h"

#include <utility>

namespace engine {

void OptionParser::addFlag(const std::string& name, std::function<void()> set) { m_flags[name] = std::move(set); }

void OptionParser::addValue(const std::string& name, ValueReader read) { m_values[name] = std::move(read); }

bool OptionParser::parse(int argc, const char* const* argv, std::string& error) const {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (auto flag = m_flags.find(option); flag != m_flags.end()) {
            flag->second();
            continue;
        }
        auto reader = m_values.find(option);
        if (reader == m_values.end()) {
            error = "unknown option " + option;
            return false;
        }
        if (i + 1 >= argc) {
            error = option + " needs a value";
            return false;
        }
        // The increment consumes the value, so it is never looked up as an option, even when it
        // starts with a dash.
        if (!reader->second(argv[++i], error)) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
