// System services that only remember what was asked: vibrations, links, message boxes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/services/SystemServices.h"

namespace engine {

// Each service call appends to its own list in call order, and the accessors return references to
// those lists, so a held reference sees later calls and is emptied by clear.
class HeadlessSystem final : public SystemServices {
public:
    void vibrate(int64_t milliseconds) override { m_vibrations.push_back(milliseconds); }
    bool openUrl(const std::string& url) override {
        m_urls.push_back(url);
        // Reports success for whatever was passed, so callers take their success path without a
        // browser.
        return true;
    }
    void messageBox(const std::string& title, const std::string& message) override {
        m_messageBoxes.emplace_back(title, message);
    }

    const std::vector<int64_t>& vibrations() const { return m_vibrations; }
    const std::vector<std::string>& urls() const { return m_urls; }
    const std::vector<std::pair<std::string, std::string>>& messageBoxes() const { return m_messageBoxes; }
    // Empties the three lists together, for example between two test cases sharing one backend.
    void clear() {
        m_vibrations.clear();
        m_urls.clear();
        m_messageBoxes.clear();
    }

private:
    std::vector<int64_t> m_vibrations;
    std::vector<std::string> m_urls;
    std::vector<std::pair<std::string, std::string>> m_messageBoxes;
};

}  // namespace engine
