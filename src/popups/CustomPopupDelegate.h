// What a scene or popup implements to hear which button of a CustomPopup was pressed. The dialog
// never closes itself: the receiver decides, and normally calls popup->dismiss().
#pragma once

namespace hullcraft {

class CustomPopup;

class CustomPopupDelegate {
public:
    virtual void onClickPositiveButton(CustomPopup* popup, int index) = 0;
    virtual void onClickNegativeButton(CustomPopup* popup, int index) = 0;

    virtual ~CustomPopupDelegate() = default;
};

}  // namespace hullcraft
