// System services that only remember what was asked: the recent vibrations, links and message
// boxes, and how many of each there were.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/backend/headless/RecentRecord.h"
#include "engine/services/SystemServices.h"

namespace engine {

class HeadlessSystem final : public SystemServices {
public:
    void vibrate(int64_t milliseconds) override { m_vibrations.push(milliseconds); }
    bool openUrl(const std::string& url) override {
        m_urls.push(url);
        return true;
    }
    void messageBox(const std::string& title, const std::string& message) override {
        m_messageBoxes.push({title, message});
    }

    // The recent ones, oldest first.
    const std::vector<int64_t>& vibrations() const { return m_vibrations.items(); }
    const std::vector<std::string>& urls() const { return m_urls.items(); }
    const std::vector<std::pair<std::string, std::string>>& messageBoxes() const { return m_messageBoxes.items(); }
    // All of them since the start or the last clear.
    uint64_t vibrationCount() const { return m_vibrations.total(); }
    void clear() {
        m_vibrations.clear();
        m_urls.clear();
        m_messageBoxes.clear();
    }

private:
    RecentRecord<int64_t> m_vibrations;
    RecentRecord<std::string> m_urls;
    RecentRecord<std::pair<std::string, std::string>> m_messageBoxes;
};

}  // namespace engine
