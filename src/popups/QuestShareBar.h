// The four buttons above the quest board: Facebook, Twitter and KakaoTalk shares, each paying a
// one-time antimatter reward, and the store rating. Their captions follow the reward state.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Node.h"

namespace engine {
class Label;
}

namespace hullcraft {

class QuestShareBar : public engine::Node {
public:
    enum Button { Facebook, Twitter, KakaoTalk, Rate, kButtonCount };

    struct Share {
        const char* picture;
        const char* firstCaption;  // until the first frame's refresh
        int reward;                // antimatter, paid once; 0 for none
        const char* flag;          // stored bool: reward paid; nullptr for none
        const char* analytics;
        int captionRow;  // quest# while unpaid; the next row once paid; -1 none
    };
    static const std::array<Share, kButtonCount>& shares();

    // `text(row)` gives quest#row. Placed in window coordinates of a window `winSize`.
    // `tabsTop`: the y of the popup's tab tops, which the captions keep above.
    static QuestShareBar* create(const engine::Size& winSize, float tabsTop,
                                 std::function<const std::string&(int)> text);

    // Pays the reward once, then reports the tap and opens the link, every time.
    void doShare(Button button);
    // Rewrites the three share captions from the stored flags.
    void refresh();

    engine::Label* getCaption(Button button) const { return m_captions[button]; }

protected:
    QuestShareBar() = default;

private:
    void openLink(Button button);

    std::function<const std::string&(int)> m_text;
    std::array<engine::Label*, kButtonCount> m_captions{};  // children
};

}  // namespace hullcraft
