/*
 * Builds a row of link buttons with captions, pays for the first tap on those that carry a reward,
 * and opens the matching link. One static table drives it: the button's enum value picks the row
 * that holds its picture, reward, stored flag and caption. create() lays the row out once for the
 * given window; a tap then runs doShare(), which settles the reward before openLink(). Payout and
 * caption are joined only by the stored flag, which doShare() sets and refresh() reads, so a
 * caption changes only when refresh() is called.
 */
#include "popups/QuestShareBar.h"

#include <algorithm>

#include "content/C_STATIC_CLASS.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/services/Log.h"
#include "engine/services/SystemServices.h"
#include "platform/GameLinks.h"
#include "popups/CustomMenuSprite.h"
#include "popups/TouchBands.h"
#include "state/C_DATA_MANAGER.h"
#include "state/FixedKeys.h"
#include "state/NAMEINFO.h"
#include "state/PrefsStore.h"

namespace hullcraft {

namespace {
constexpr float kButtonScale = 0.5f;
constexpr float kButtonsBelowTop = 60.0f;  // where the screen is tall enough
constexpr float kCaptionsBelowTop = 106.0f;
constexpr float kClearance = 4.0f;  // points between a caption and the tabs or its button
constexpr float kCaptionSize = 16.0f;
// Distances from the window's centre line, 120 points apart, in the order of the Button enum.
constexpr std::array<float, QuestShareBar::kButtonCount> kOffsets{-180.0f, -60.0f, 60.0f, 180.0f};
}  // namespace

// Rows are indexed by Button value, so their order has to match the enum. A new button needs a row
// here, an offset in kOffsets and a case in openLink().
const std::array<QuestShareBar::Share, QuestShareBar::kButtonCount>& QuestShareBar::shares() {
    static const std::array<Share, kButtonCount> table{{
        {"share_facebook.png", "Facebook", 50, FixedKeys::kIsFacebook, "Sns_Facebook_Click", 2},
        {"share_twitter.png", "Twitter", 10, FixedKeys::kIsTwitter, "Sns_Twitter_Click", 4},
        {"share_kakaotalk.png", "KakaoTalk", 100, FixedKeys::kIsKakaoTalk, "Sns_Kakao_Click", 6},
        {"rate.png", "Rate", 0, nullptr, "Sns_Rate_Click", -1},
    }};
    return table;
}

QuestShareBar* QuestShareBar::create(const engine::Size& winSize, float tabsTop,
                                     std::function<const std::string&(int)> text) {
    auto* bar = new QuestShareBar();
    bar->autorelease();
    bar->setName("quest_share_bar");
    bar->m_text = std::move(text);
    for (int b = 0; b < kButtonCount; ++b) {
        const Share& share = shares()[static_cast<std::size_t>(b)];
        const float x = winSize.width / 2.0f + kOffsets[static_cast<std::size_t>(b)];
        // b is captured by value because the loop variable changes and is gone by the time of a
        // tap. The raw bar pointer relies on the button living beneath the bar as its descendant.
        CustomMenuSprite* button =
            CustomMenuSprite::create(engine::Sprite::createWithSpriteFrameName(share.picture),
                                     [bar, b](engine::MenuItemSprite*) { bar->doShare(static_cast<Button>(b)); });
        button->setScale(kButtonScale);
        button->setName(std::string("share_") + std::to_string(b));
        engine::Menu* menu = engine::Menu::createWithItems({button});
        // Above the popup, but below any dialog shown over it.
        menu->setTouchPriority(TouchBand::kPopupButtons);
        engine::Label* caption = engine::Label::create(share.firstCaption, C_STATIC_CLASS::fontList[1], kCaptionSize);
        // A short screen brings the tabs up: the captions and buttons move up with them.
        const float captionHalf = caption->getContentSize().height / 2.0f + 1.0f;
        // The content size is treated as unscaled, so the button's scale is applied by hand.
        const float iconHalf = button->getContentSize().height * kButtonScale / 2.0f;
        // The higher of two places wins. In a window 960 high with captionHalf 11, tabs at 800
        // give max(854, 815) = 854, while tabs at 860 push the caption up to 875.
        const float captionY = std::max(winSize.height - kCaptionsBelowTop, tabsTop + kClearance + captionHalf);
        // The button keeps its usual height unless the caption has risen into it, and the outer
        // min keeps its top edge inside the window even at the cost of overlapping the caption.
        // With height 960, captionHalf 11 and iconHalf 30, a caption at 854 leaves the button at
        // 900, and one at 875 lifts it to 916.
        const float buttonY = std::min(std::max(winSize.height - kButtonsBelowTop, captionY + captionHalf + iconHalf),
                                       winSize.height - iconHalf);
        menu->setPosition(x, buttonY);
        bar->addChild(menu);
        caption->setPosition(x, captionY);
        caption->setName(std::string("share_caption_") + std::to_string(b));
        bar->addChild(caption);
        bar->m_captions[static_cast<std::size_t>(b)] = caption;
    }
    return bar;
}

void QuestShareBar::refresh() {
    PrefsStore* store = PrefsStore::getInstance();
    if (store == nullptr || !m_text) {
        return;
    }
    for (int b = 0; b < kButtonCount; ++b) {
        const Share& share = shares()[static_cast<std::size_t>(b)];
        // The rating button has neither flag nor caption row, so it keeps its first caption.
        if (share.flag == nullptr || share.captionRow < 0) {
            continue;
        }
        const bool paid = store->getBoolForKey(share.flag);
        // The paid text sits one row after the unpaid one: Facebook reads row 2 before the reward
        // and row 3 after it.
        m_captions[static_cast<std::size_t>(b)]->setString(m_text(share.captionRow + (paid ? 1 : 0)));
    }
}

void QuestShareBar::doShare(Button button) {
    if (button < 0 || button >= kButtonCount) {
        return;
    }
    const Share& share = shares()[static_cast<std::size_t>(button)];
    PrefsStore* store = PrefsStore::getInstance();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Checked before anything is changed: if either object is missing, the tap pays nothing, logs
    // nothing and opens nothing.
    if (store == nullptr || dm == nullptr) {
        return;
    }
    if (share.flag != nullptr && !store->getBoolForKey(share.flag)) {
        // The batch object lives until the closing brace, so the flag and the reward are both
        // handled while it is held. Setting the flag is what stops a later tap from paying again;
        // keep the two calls together.
        const auto batch = store->batch();
        store->setBoolForKey(share.flag, true);
        dm->addResource(NAMEINFO::RES_ANTIMATTER, share.reward, true);
    }
    dm->AdbrixRetentionLog(share.analytics);
    openLink(button);
}

// Expects doShare() to have checked the button and the data manager, which the KakaoTalk case uses
// without a null test of its own.
void QuestShareBar::openLink(Button button) {
    switch (button) {
        case Facebook: engine::systemServices().openUrl(GameLinks::facebookShare()); break;
        case Twitter: engine::systemServices().openUrl(GameLinks::twitterShare()); break;
        case KakaoTalk: C_DATA_MANAGER::getInstance()->share(GameLinks::storePage()); break;
        case Rate:
            // Without the store app (a desktop), the store's web page is the next best thing.
            if (!engine::systemServices().openUrl(GameLinks::storeAppPage())) {
                engine::systemServices().openUrl(GameLinks::storePage());
            }
            break;
        default: break;
    }
}

}  // namespace hullcraft
