// A skeletal animation on screen, made by name from the ArmatureLibrary: bones drawn from their
// atlas frames in z order, posed by the playing animation. Its content size is the box around the
// setup pose and its anchor is the armature origin's place in that box. An unknown or unusable
// name gives an armature that draws nothing, 100 x 100 points.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ArmatureData.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {

class ArmatureAnimation;
class SpriteFrame;

class Armature : public Node {
public:
    static constexpr float kEmptySize = 100.0f;  // points, each side

    static Armature* create(const std::string& name);

    ArmatureAnimation* getAnimation() const { return m_animation.get(); }
    // Shorthand for getAnimation()->play(index).
    void play(int index);
    const std::string& getArmatureName() const { return m_armatureName; }
    // False for the empty armature of an unknown or unusable name.
    bool isLoaded() const { return m_data != nullptr; }
    size_t getBoneCount() const;

    void onEnter() override;
    void update(float dt) override;
    void draw(VisitContext& context, const AffineTransform& transform) override;

protected:
    Armature();
    ~Armature() override;

private:
    struct BonePicture {
        RefPtr<SpriteFrame> frame;  // null with a name: the frame is missing, drawn as a placeholder
        Size size;                  // points
        bool drawn = false;         // false: the bone has no picture
    };

    void build(const std::string& name);
    // Each bone's transform into armature space (origin at the armature origin) at rest.
    std::vector<AffineTransform> setupTransforms() const;
    // Each bone's transform in `poses` into armature space, parents first.
    void chainBones(const std::vector<ArmatureData::Key>& poses, std::vector<AffineTransform>& transforms) const;
    // This frame's pose of every bone and its posed transform, into buffers kept between frames.
    void poseBones();

    std::string m_armatureName;
    std::shared_ptr<const ArmatureData> m_data;
    std::unique_ptr<ArmatureAnimation> m_animation;
    std::vector<BonePicture> m_pictures;        // per bone
    std::vector<int> m_drawOrder;               // bone indexes, lowest z first
    Vec2 m_origin;                              // the armature origin in node space
    std::vector<ArmatureData::Key> m_poses;     // per bone, as drawn last
    std::vector<AffineTransform> m_posedBones;  // per bone, as drawn last
};

}  // namespace engine
