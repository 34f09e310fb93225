// The warp cut-scene: rolls the jump, stores the new distance before anything is drawn, then plays
// five seconds of shaking light speed with a counting distance and a large title, and hands over to
// a fresh game scene. It cannot be skipped.
#pragma once

#include "scenes/SceneLayer.h"

namespace engine {
class Label;
class Scene;
}  // namespace engine

namespace hullcraft {

class C_WARF : public SceneLayer {
public:
    static constexpr float kSeconds = 5.0f;       // from the start to the fade
    static constexpr float kCountSteps = 100.0f;  // ticks the counter takes to reach the jump

    static engine::Scene* scene();
    static C_WARF* create();

    void setDistance();
    void warfDistance(float dt);
    void warfSound1();
    void warfSound2();
    void warfSound3();
    void endWarf();

    // "12,345 km" for 12345.4.
    static std::string distanceText(double kilometres);

    double getJumpDistance() const { return m_dWarfDistance; }
    double getShownDistance() const { return m_dShownDistance; }
    engine::Label* getDistanceLabel() const { return m_pDistanceLabel; }

    void update(float dt) override;

protected:
    C_WARF() = default;
    void build();

private:
    double m_dWarfDistance = 0.0;               // km added by this warp
    double m_dCountStep = 0.0;                  // km the counter adds per tick
    double m_dShownDistance = 0.0;              // km the counter shows
    engine::Label* m_pDistanceLabel = nullptr;  // child
    bool m_bEnded = false;
};

}  // namespace hullcraft
