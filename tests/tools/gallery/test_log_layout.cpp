// The captain's log through the layout check: its top, its journey chart and its achievements,
// from a late journey that kept its log and from one that started it late, in all three languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gallery/Gallery.h"

namespace {

TEST(LogLayout, TheCaptainsLogFitsInEveryLanguage) {
    std::vector<std::string> missed;
    const std::vector<gallery::LayoutEntry> entries =
        gallery::Gallery::check(gallery::Gallery::allLanguages(), {{640.0f, 1136.0f}}, HULLCRAFT_ASSET_DIR,
                                HULLCRAFT_SOURCE_DIR, &missed);
    for (const char* language : {"en", "ko", "ja"}) {
        for (const char* screen : {"popup_log", "popup_log_journey", "popup_log_achievements", "popup_log_mid"}) {
            const std::string name = std::string(language) + "/" + screen;
            EXPECT_EQ(std::find(missed.begin(), missed.end(), name), missed.end()) << name << " was not reached";
        }
    }
    for (const gallery::LayoutEntry& entry : entries) {
        EXPECT_NE(entry.screen.rfind("popup_log", 0), 0u) << gallery::LayoutCheck::line(entry);
    }
}

}  // namespace
