// Plays the keyed animations of one armature's description, one at a time, at the description's
// frame rate: a looping animation wraps round, one that does not loop holds its last frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ArmatureData.h"

namespace engine {

class ArmatureAnimation {
public:
    explicit ArmatureAnimation(std::shared_ptr<const ArmatureData> data);

    // Starts animations[index] from its first frame; an index out of range is ignored (logged).
    void play(int index);
    void play(const std::string& name);

    bool isPlaying() const { return m_index >= 0 && !m_complete; }
    // A non-looping animation has reached its last frame (and holds it).
    bool isComplete() const { return m_complete; }
    int getCurrentIndex() const { return m_index; }
    float getCurrentFrame() const { return m_frame; }
    int getAnimationCount() const;

    void update(float dt);
    // Where `bone` is at the current frame, as an offset from its setup pose.
    ArmatureData::Key poseOf(int bone) const;

private:
    std::shared_ptr<const ArmatureData> m_data;
    int m_index = -1;
    float m_frame = 0.0f;
    bool m_complete = false;
    std::vector<int> m_trackOfBone;  // per bone: its track in the playing animation, or -1
};

}  // namespace engine
