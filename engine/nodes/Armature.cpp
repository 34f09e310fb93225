/*
 * Draws a skeleton as one quad per visible bone picture. build looks up the description, resolves
 * each bone's atlas frame, sorts the draw order and derives size, origin and anchor from the setup
 * pose. After that update advances the animation, and draw asks it for each bone's pose, chains
 * the transforms from parent to child and adds the commands. m_pictures, m_poses and m_posedBones
 * share the bone's index. With null m_data draw returns at once, yet m_animation still exists, so
 * play and update need no check.
 */
#include "engine/nodes/Armature.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/assets/ArmatureData.h"
#include "engine/assets/ArmatureLibrary.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture.h"
#include "engine/core/Director.h"
#include "engine/nodes/ArmatureAnimation.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

constexpr float kPlaceholder = static_cast<float>(Texture::kPlaceholderSize);

// Translation, then rotation (degrees clockwise), then scale, as nodes do.
AffineTransform boneLocal(const Vec2& position, float degrees, const Vec2& scale) {
    // Most bones are not turned: their sine is the zero itself (its sign kept), their cosine one.
    float cosR = 1.0f;
    float sinR = degrees;
    if (degrees != 0.0f) {
        const float radians = degrees * static_cast<float>(std::numbers::pi) / 180.0f;
        cosR = std::cos(radians);
        sinR = std::sin(radians);
    }
    // scale.x goes with the first pair of entries and scale.y with the second. At 90 degrees and
    // scale 1 the four come to about 0, -1, 1, 0.
    return {cosR * scale.x, -sinR * scale.x, sinR * scale.y, cosR * scale.y, position.x, position.y};
}

}  // namespace

Armature* Armature::create(const std::string& name) {
    auto* armature = new Armature();
    armature->autorelease();
    armature->build(name);
    return armature;
}

Armature::Armature() { setAnchorPoint({0.5f, 0.5f}); }

Armature::~Armature() = default;

void Armature::build(const std::string& name) {
    m_armatureName = name;
    m_data = ArmatureLibrary::getInstance().find(name);
    m_animation = std::make_unique<ArmatureAnimation>(m_data);
    if (!m_data) {
        Log::warningOnce("armature:" + name, "skeletal animation %s is %s; drawing nothing", name.c_str(),
                         ArmatureLibrary::getInstance().isRegistered(name) ? "unusable" : "not registered");
        setContentSize({kEmptySize, kEmptySize});
        setAnchorPoint({0.5f, 0.5f});
        m_origin = {kEmptySize / 2.0f, kEmptySize / 2.0f};
        return;
    }

    const SpriteFrameCache& frames = Director::getInstance()->getSpriteFrameCache();
    m_pictures.resize(m_data->bones.size());
    for (size_t i = 0; i < m_data->bones.size(); ++i) {
        const std::string& frameName = m_data->bones[i].frame;
        BonePicture& picture = m_pictures[i];
        // A bone without a picture stays in the chain for its children but is left out of
        // m_drawOrder.
        if (frameName.empty()) {
            continue;
        }
        picture.drawn = true;
        picture.frame = frames.getSpriteFrameByName(frameName);
        if (picture.frame) {
            picture.size = picture.frame->getOriginalSize();
        } else {
            Log::warningOnce("frame:" + frameName, "atlas frame %s is not loaded; drawing a placeholder",
                             frameName.c_str());
            picture.size = {kPlaceholder, kPlaceholder};
        }
        m_drawOrder.push_back(static_cast<int>(i));
    }
    // Stable, so bones of equal z keep the description's order.
    std::stable_sort(m_drawOrder.begin(), m_drawOrder.end(), [this](int a, int b) {
        return m_data->bones[static_cast<size_t>(a)].z < m_data->bones[static_cast<size_t>(b)].z;
    });

    // The setup pose's box gives the size; the origin's place in it gives the anchor.
    const std::vector<AffineTransform> setup = setupTransforms();
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    for (int bone : m_drawOrder) {
        const auto b = static_cast<size_t>(bone);
        const Vec2 anchor = m_data->bones[b].anchor;
        const Size size = m_pictures[b].size;
        // The picture around its bone: a 40 x 20 one with anchor (0.5, 0.5) spans -20 to 20 across
        // and -10 to 10 up.
        const Rect picture{-anchor.x * size.width, -anchor.y * size.height, size.width, size.height};
        const Rect box = setup[b].applyToRect(picture);
        minX = std::min(minX, box.getMinX());
        minY = std::min(minY, box.getMinY());
        maxX = std::max(maxX, box.getMaxX());
        maxY = std::max(maxY, box.getMaxY());
    }
    // No pictures, or a box without width or height, falls back to -50 to 50 about the origin;
    // this also keeps the anchor's division below from dividing by zero.
    if (m_drawOrder.empty() || maxX <= minX || maxY <= minY) {
        minX = minY = -kEmptySize / 2.0f;
        maxX = maxY = kEmptySize / 2.0f;
    }
    const Size content{maxX - minX, maxY - minY};
    setContentSize(content);
    // With a box from x -20 to 60 the width is 80, the origin lies at 20 and the anchor's x is
    // 0.25, so the armature origin lands on the node's position.
    m_origin = {-minX, -minY};
    setAnchorPoint({m_origin.x / content.width, m_origin.y / content.height});
}

size_t Armature::getBoneCount() const { return m_data ? m_data->bones.size() : 0; }

void Armature::play(int index) { m_animation->play(index); }

void Armature::onEnter() {
    Node::onEnter();
    // Without this the node gets no update calls and the animation stands still.
    scheduleUpdate();
}

void Armature::update(float dt) { m_animation->update(dt); }

// Default keys mean rest, so this runs the same chain as drawing does and the box matches the
// skeleton before an animation plays. Needs m_data.
std::vector<AffineTransform> Armature::setupTransforms() const {
    std::vector<AffineTransform> transforms;
    std::vector<ArmatureData::Key> rest(m_data->bones.size());
    chainBones(rest, transforms);
    return transforms;
}

void Armature::chainBones(const std::vector<ArmatureData::Key>& poses, std::vector<AffineTransform>& transforms) const {
    transforms.resize(m_data->bones.size());
    // Parents come before their children in the description.
    for (size_t i = 0; i < m_data->bones.size(); ++i) {
        const ArmatureData::Bone& bone = m_data->bones[i];
        const ArmatureData::Key& pose = poses[i];
        const AffineTransform local = boneLocal(bone.position + pose.offset, pose.rotation, pose.scale);
        // A negative parent marks a root. A parent listed after its child would be read before it
        // is computed, giving the child a wrong transform.
        transforms[i] = bone.parent >= 0 ? transforms[static_cast<size_t>(bone.parent)].concat(local) : local;
    }
}

void Armature::poseBones() {
    m_poses.resize(m_data->bones.size());
    for (size_t i = 0; i < m_poses.size(); ++i) {
        m_poses[i] = m_animation->poseOf(static_cast<int>(i));
    }
    chainBones(m_poses, m_posedBones);
}

void Armature::draw(VisitContext& context, const AffineTransform& transform) {
    if (context.drawList == nullptr || !m_data || m_drawOrder.empty() || getDisplayedOpacity() == 0) {
        return;
    }
    poseBones();
    const std::vector<AffineTransform>& bones = m_posedBones;
    const AffineTransform toNode{1.0f, 0.0f, 0.0f, 1.0f, m_origin.x, m_origin.y};
    const AffineTransform armatureToWorld = transform.concat(toNode);
    const Color3B& tint = getDisplayedColor();
    for (int bone : m_drawOrder) {
        const auto b = static_cast<size_t>(bone);
        const ArmatureData::Key& pose = m_poses[b];
        // Both factors are on a scale of 255, so the product is divided by it once: 128 and 128
        // give 64.25, rounded to 64.
        const auto opacity = static_cast<uint8_t>(std::lround(pose.opacity * getDisplayedOpacity() / 255.0f));
        if (opacity == 0) {
            continue;
        }
        const BonePicture& picture = m_pictures[b];
        const Vec2 anchor = m_data->bones[b].anchor;
        // Shifts the quad so that the picture's anchor point, not its corner, lies on the bone.
        const AffineTransform corner{
            1.0f, 0.0f, 0.0f, 1.0f, -anchor.x * picture.size.width, -anchor.y * picture.size.height};
        DrawCommand& command = context.drawList->add(DrawKind::Quad);
        // Read from right to left: corner to bone, bone to armature origin, then to node and
        // world. In another order pictures would turn about the wrong point.
        command.transform = armatureToWorld.concat(bones[b]).concat(corner);
        command.size = picture.size;
        if (picture.frame) {
            command.texture = picture.frame->getTexture()->getBackendId();
            command.source = picture.frame->getRect();
            command.placeholder = picture.frame->getTexture()->isPlaceholder();
        } else {
            command.source = {0.0f, 0.0f, picture.size.width, picture.size.height};
            command.placeholder = true;
        }
        command.color = {tint.r, tint.g, tint.b, opacity};
        command.node = this;
    }
}

}  // namespace engine
