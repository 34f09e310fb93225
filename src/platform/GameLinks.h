// Where the game points players outside itself: its store page and store identifier, the share
// pages of the social networks and the messenger's app id. Every such value lives here, so a new
// store listing or host is one edit.
#pragma once

#include <string>

namespace hullcraft {

class GameLinks {
public:
    // The game's own name, as the share texts show it.
    static constexpr const char* kGameName = "Hullcraft";
    // The store identifier of the game (the package of the host activity).
    static constexpr const char* kStoreId = "com.corvash.hullcraft";
    // The messenger's app id the send link names.
    static constexpr const char* kKakaoAppId = "com.corvash.hullcraft";

    static constexpr const char* kStorePageBase = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* kStoreAppBase = "market://details?id=";
    static constexpr const char* kFacebookHost = "https://www.facebook.com/";
    static constexpr const char* kTwitterHost = "https://twitter.com/";

    // The game's page in the store, as a web link.
    static std::string storePage();
    // The store app's page of the game ("market://details?id=...").
    static std::string storeAppPage();
    // The web share page of the social network, sharing the store page under the game's name.
    static std::string facebookShare();
    // The tweet page, with the store page as the text.
    static std::string twitterShare();

    // `text` made safe as one query value: everything but letters, digits and "-_.~" as %XX.
    static std::string encodeQueryValue(const std::string& text);
};

}  // namespace hullcraft
