// Who hears a finger first. Lower is asked first; within a band, the newest registration wins
// only by order of registration, so the bands keep a popup's own list and buttons ahead of the
// swallowing layer behind them.
#pragma once

#include <climits>

namespace hullcraft::TouchBand {

// A message dialog's OK and Cancel, then the dialog's own swallowing layer.
inline constexpr int kDialogButtons = INT_MIN;
inline constexpr int kDialog = INT_MIN + 1;
// An amount panel's buttons, then its swallowing backdrop: the popup's list and close button under
// the panel never hear a finger meant for the panel (a dialog still sits above it).
inline constexpr int kPanelButtons = INT_MIN + 2;
inline constexpr int kPanel = INT_MIN + 3;
// A management popup's close button.
inline constexpr int kPopupClose = INT_MIN + 4;
// The buttons in a popup's list (they never swallow: the list also sees the finger), then the list.
inline constexpr int kPopupListButtons = INT_MIN + 5;
inline constexpr int kPopupList = INT_MIN + 6;
// Other buttons a popup owns (tabs).
inline constexpr int kPopupButtons = INT_MIN + 7;
// The management popup's swallowing layer: nothing of the game scene hears a finger while it is open.
inline constexpr int kPopup = INT_MIN + 10;
// The tutorial layer: it takes every finger on the game scene, but never one meant for a dialog.
inline constexpr int kTutorial = INT_MIN + 20;
// The game scene's list buttons (never swallowing), its lists, then its other buttons.
inline constexpr int kSceneListButtons = -131;
inline constexpr int kSceneList = -130;
inline constexpr int kSceneMenus = -128;
// The game scene's own touch layer (units, the guide, rubbing).
inline constexpr int kScene = 0;

}  // namespace hullcraft::TouchBand
