// What a purchase, promotion or selection changed, shown by the HUD value it moved: a short line
// that rises and fades ("+0.03 km/s", "+20% extraction", "+50 kg hold", "+10% warp distance") and
// one pulse of the value's label. The rates are compared whenever nothing is open, so what was
// bought behind a popup shows the moment the popup closes.
#pragma once

#include <string>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace hullcraft {

class GameHud;

class GamePurchaseNotice {
public:
    static constexpr const char* kNoticeName = "purchase_notice";       // the line
    static constexpr const char* kPlateName = "purchase_notice_plate";  // its backing, which moves
    static constexpr int kPulseTag = 0x5011;
    static constexpr float kRiseSeconds = 1.4f;
    static constexpr float kFadeSeconds = 0.6f;

    // What the equipment gives, turbo left out (it has notices of its own).
    struct Rates {
        float speed = 0.0f;       // km per second
        float extraction = 0.0f;  // extraction multiplier
        float warp = 0.0f;        // warp multiplier
        int hold = 0;             // kg the selected warehouse holds
    };
    static Rates measure();

    // "+0.03", "+0.004", "-1.25": at least two decimals, and enough to show the first digit that
    // is not 0.
    static std::string signedFigure(double delta, int minDecimals);
    // The change from `before` to `after` as a share of `before`: "+20%", "+2.5%".
    static std::string percentChange(float before, float after);
    // The game text `row` with its "%s" replaced by `figure` (or the figure put in front).
    static std::string fill(int row, const std::string& figure);

    // Notices go into `topLayer` (not owned) beside the labels of `hud`.
    GamePurchaseNotice(GameHud& hud, engine::Node* topLayer);

    // Every frame; `popupOpen` is the popup-open flag.
    void refresh(bool popupOpen);

private:
    void compare();
    enum class Beside { Over, Left, Right };
    // The line `text` by `value`, `dy` points above (negative: below) its centre. Given a `column`
    // (the value's panel or button), centred over it, just left of it with Beside::Left, or right of
    // it and level with it (`dy` points above) with Beside::Right.
    // `value` pulses.
    void show(const std::string& text, engine::Label* value, float dy, bool gain, const engine::Node* column = nullptr,
              Beside beside = Beside::Over);

    GameHud& m_hud;
    engine::Node* m_pTopLayer;  // not owned
    Rates m_seen;
    bool m_bMeasured = false;
    bool m_bWasOpen = true;
};

}  // namespace hullcraft
