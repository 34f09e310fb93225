/*
 * Checks which links the system service agrees to open, and that an instance made for offscreen
 * runs writes to the log instead of acting on the desktop. The link test is a table put through a
 * static function. The other captures the log while the calls are made and then searches it.
 */
#include "engine/backend/sdl/SdlSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Log.h"
#include "support/LogCapture.h"

namespace {

using engine::SdlSystem;

TEST(SdlSystem, OnlyWebLinksLeaveTheGame) {
    struct Case {
        const char* url;
        bool web;
    };
    // The scheme counts in upper case too, but something must follow it, and a space or line break
    // anywhere refuses the link. Other schemes, even an app store's, are refused as well.
    for (auto [url, web] : {Case{"https://play.google.com/store/apps/details?id=com.corvash.hullcraft", true},
                            Case{"http://www.facebook.com/sharer.php?u=x", true},
                            Case{"HTTPS://twitter.com/intent/tweet?text=hi", true},
                            Case{"https://", false},
                            Case{"market://details?id=com.corvash.hullcraft", false},
                            Case{"kakaolink://send?msg=hi", false},
                            Case{"file:///etc/passwd", false},
                            Case{"javascript:alert(1)", false},
                            Case{"https://example.com/a b", false},
                            Case{"https://example.com/\n--flag", false},
                            Case{"", false}}) {
        EXPECT_EQ(SdlSystem::isWebLink(url), web) << url;
    }
}

TEST(SdlSystem, OffscreenRunsOnlyLog) {
    testing_support::LogCapture log;
    {
        SdlSystem system(false);
        EXPECT_TRUE(system.openUrl("https://example.com/"));
        // The link rule holds offscreen too: a refused link returns false, while an accepted one
        // returns true although it is only logged.
        EXPECT_FALSE(system.openUrl("file:///etc/passwd"));
        system.messageBox("Saved", "Your journey is saved.");
        system.vibrate(200);
        system.vibrate(300);
    }
    auto logged = [&log](const std::string& part) { return log.contains(part); };
    EXPECT_TRUE(logged("https://example.com/"));
    EXPECT_TRUE(logged("Your journey is saved."));
    EXPECT_TRUE(logged("vibrate 200 ms"));
    // One line for the run, not one per vibration.
    EXPECT_FALSE(logged("vibrate 300 ms"));
}

}  // namespace
