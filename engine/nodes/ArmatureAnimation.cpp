/*
 * Turns elapsed time into bone poses. play picks an animation, rewinds it and maps bones to
 * tracks; update moves m_frame, which may be fractional; poseOf blends the two keys around it and
 * changes no state. With null data the animation count is 0, so play refuses and m_index stays -1:
 * update then returns early and poseOf gives the rest pose.
 */
#include "engine/nodes/ArmatureAnimation.h"

#include <cmath>

#include "engine/services/Log.h"

namespace engine {

ArmatureAnimation::ArmatureAnimation(std::shared_ptr<const ArmatureData> data) : m_data(std::move(data)) {}

int ArmatureAnimation::getAnimationCount() const { return m_data ? static_cast<int>(m_data->animations.size()) : 0; }

void ArmatureAnimation::play(int index) {
    if (index < 0 || index >= getAnimationCount()) {
        Log::warning("skeletal animation %s has no animation %d (it has %d); play ignored",
                     m_data ? m_data->name.c_str() : "(empty)", index, getAnimationCount());
        return;
    }
    m_index = index;
    m_frame = 0.0f;
    m_complete = false;
    const ArmatureData::Animation& animation = m_data->animations[static_cast<size_t>(index)];
    // Rebuilt in full, so the previous animation's tracks leave nothing behind; bones this one
    // does not move stay at -1.
    m_trackOfBone.assign(m_data->bones.size(), -1);
    for (size_t t = 0; t < animation.tracks.size(); ++t) {
        m_trackOfBone[static_cast<size_t>(animation.tracks[t].bone)] = static_cast<int>(t);
    }
}

void ArmatureAnimation::play(const std::string& name) {
    const int index = m_data ? m_data->findAnimation(name) : -1;
    if (index < 0) {
        Log::warning("skeletal animation %s has no animation named %s; play ignored",
                     m_data ? m_data->name.c_str() : "(empty)", name.c_str());
        return;
    }
    play(index);
}

void ArmatureAnimation::update(float dt) {
    if (!isPlaying() || dt <= 0.0f) {
        return;
    }
    const ArmatureData::Animation& animation = m_data->animations[static_cast<size_t>(m_index)];
    m_frame += dt * m_data->frameRate;
    if (animation.loop) {
        // At duration 30, frame 30.5 wraps to 0.5, keeping the overshoot. A zero duration is
        // handled apart because fmod by zero gives NaN.
        m_frame = animation.duration > 0.0f ? std::fmod(m_frame, animation.duration) : 0.0f;
    } else if (m_frame >= animation.duration) {
        m_frame = animation.duration;
        m_complete = true;
    }
}

ArmatureData::Key ArmatureAnimation::poseOf(int bone) const {
    if (m_index < 0 || bone < 0 || static_cast<size_t>(bone) >= m_trackOfBone.size() ||
        m_trackOfBone[static_cast<size_t>(bone)] < 0) {
        return {};
    }
    const ArmatureData::Animation& animation = m_data->animations[static_cast<size_t>(m_index)];
    const std::vector<ArmatureData::Key>& keys =
        animation.tracks[static_cast<size_t>(m_trackOfBone[static_cast<size_t>(bone)])].keys;
    // Outside the keys the nearest one holds, with no blend from last to first in a loop. These
    // two returns also make the search below stop inside the list. A track needs at least one key.
    if (m_frame <= keys.front().frame) {
        return keys.front();
    }
    if (m_frame >= keys.back().frame) {
        return keys.back();
    }
    size_t next = 1;
    while (keys[next].frame <= m_frame) {
        ++next;
    }
    const ArmatureData::Key& a = keys[next - 1];
    const ArmatureData::Key& b = keys[next];
    // With keys at 10 and 20 and m_frame 12, t is 0.2. Rotation blends as a plain number: 350 to
    // 10 turns back through 180, not on through 360.
    const float t = (m_frame - a.frame) / (b.frame - a.frame);
    const auto mix = [t](float x, float y) { return x + (y - x) * t; };
    ArmatureData::Key pose;
    pose.frame = m_frame;
    pose.offset = {mix(a.offset.x, b.offset.x), mix(a.offset.y, b.offset.y)};
    pose.rotation = mix(a.rotation, b.rotation);
    pose.scale = {mix(a.scale.x, b.scale.x), mix(a.scale.y, b.scale.y)};
    pose.opacity = mix(a.opacity, b.opacity);
    return pose;
}

}  // namespace engine
