/*
 * Picks a language code from three sources in order: the override, the host's report, then the
 * locale environment. Both stored codes use -1 for "not set", which is why code() tests for zero
 * or more.
 */
#include "engine/services/DeviceLanguage.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {
std::atomic<int> g_override{-1};
std::atomic<int> g_reported{-1};
}  // namespace

int DeviceLanguage::fromLocale(const std::string& locale) {
    std::string tag;
    for (char c : locale) {
        // Only the part before the first separator counts: "pt_BR.UTF-8" becomes "pt".
        if (c == '_' || c == '-' || c == '.' || c == '@') {
            break;
        }
        // std::tolower is undefined for negative char values, hence the unsigned cast.
        tag.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    static const std::pair<const char*, int> kTags[] = {
        {"en", English},  {"zh", Chinese},   {"fr", French},     {"it", Italian}, {"de", German},
        {"es", Spanish},  {"nl", Dutch},     {"ru", Russian},    {"ko", Korean},  {"ja", Japanese},
        {"jp", Japanese}, {"hu", Hungarian}, {"pt", Portuguese}, {"ar", Arabic},
    };
    for (const auto& [name, code] : kTags) {
        if (tag == name) {
            return code;
        }
    }
    return English;
}

int DeviceLanguage::code() {
    if (int o = g_override.load(); o >= 0) {
        return o;
    }
    if (int r = g_reported.load(); r >= 0) {
        return r;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is not empty decides, even if unrecognised: LC_ALL=C gives
        // English although LANG says fr.
        if (value != nullptr && value[0] != '\0') {
            return fromLocale(value);
        }
    }
    return English;
}

void DeviceLanguage::setOverride(int code) {
    g_override.store(code < 0 ? -1 : std::min(code, static_cast<int>(Arabic)));
}

void DeviceLanguage::setReported(int code) {
    g_reported.store(code < 0 ? -1 : std::min(code, static_cast<int>(Arabic)));
}

}  // namespace engine
