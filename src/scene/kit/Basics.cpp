/*
 * Makes the basic scene objects that the interface is put together from. The place helpers turn an
 * offset and a size into a Place with the right anchor and pivot. Every Add function ends up in
 * AddGroup, which creates the child and copies the Place into it, and most then add a component
 * such as an image or a label. Sizes are copied at that moment, so a parent needs its final size
 * before anything is fitted inside it.
 */
#include "scene/kit/Basics.h"

#include "core/motion/ScaleAnimation.h"
#include "core/motion/UIRotateAnimation.h"
#include "core/text/Translator.h"
#include "platform/animation/Animator.h"
#include "platform/engine/PointerTarget.h"

namespace scrapline::kit {
namespace {

// Takes the part that the scale and the rotation animation have in common, so that Pulse and Sway
// can share it.
void Oscillate(Oscillation& oscillation, float from, float to, float seconds) {
    oscillation.minValue = from;
    oscillation.maxValue = to;
    oscillation.time = seconds;
}

}  // namespace

// The pivot stays at the centre, so an object placed this way grows evenly around its point.
Place FromTop(Vec2 at, Vec2 size) {
    return {at, size, Anchor::Top};
}

Place FromBottom(Vec2 at, Vec2 size) {
    return {at, size, Anchor::Bottom};
}

Place FromCorner(Vec2 at, Vec2 size) {
    return {at, size, Anchor::TopLeft};
}

// Anchor and pivot are the same edge here, so a wider object grows inwards: the edge stays at the
// given distance from the parent's edge.
Place FromLeft(Vec2 at, Vec2 size) {
    return {at, size, Anchor::Left, Anchor::Left};
}

Place FromRight(Vec2 at, Vec2 size) {
    return {at, size, Anchor::Right, Anchor::Right};
}

// Centred by default, so the margin counts twice: a parent 100 wide with a margin of 5 gives 90.
// The size does not follow the parent if that is resized later.
Place Inside(const SceneObject& parent, Vec2 margin) {
    return {.size = parent.size - 2.0F * margin};
}

SceneObject& AddGroup(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.position = place.at;
    object.size = place.size;
    object.anchor = place.anchor;
    object.pivot = place.pivot;
    return object;
}

SceneObject& AddLayer(SceneObject& parent, std::string name) {
    return AddGroup(parent, std::move(name), Inside(parent));
}

Image& AddImage(SceneObject& parent, std::string name, std::string_view sprite, Place place) {
    const Sprite picture = sprite.empty() ? Sprite() : Sprite(sprite);
    // Only a size of zero both ways counts as missing. A place with just a width keeps its height
    // of zero.
    if (place.size == Vec2{0.0F}) {
        place.size = picture.Size();
    }
    return AddGroup(parent, std::move(name), place).Add<Image>(picture);
}

Image& AddFill(SceneObject& parent, std::string name, Color color, const Place& place) {
    Image& fill = AddImage(parent, std::move(name), "ui/white", place);
    fill.color = color;
    fill.stretch = true;
    return fill;
}

SceneObject& AddPanel(SceneObject& parent, std::string name, const Place& place, std::string_view sprite) {
    return AddImage(parent, std::move(name), sprite, place).Object().Add<PointerTarget>().Object();
}

Label& AddLabel(SceneObject& parent, std::string name, const Place& place, const TextStyle& style) {
    return AddGroup(parent, std::move(name), place).Add<Label>(style);
}

Label& AddCaption(SceneObject& parent, std::string name, std::string key, const Place& place, const TextStyle& style) {
    Label& label = AddLabel(parent, std::move(name), place, style);
    label.Object().Add<Translator>(std::move(key));
    return label;
}

SceneObject& AddLayout(SceneObject& parent, std::string name, const Place& place, const Layout::Style& style) {
    return AddGroup(parent, std::move(name), place).Add<Layout>(style).Object();
}

Image& AddBar(SceneObject& parent, std::string name, const Place& place, Tone tone) {
    // The track comes first, because the fill is measured from its size, which may itself have
    // come from the sprite.
    SceneObject& track = AddImage(parent, std::move(name), "ui/bar_track", place).Object();
    Image& fill = AddImage(track, "Fill", "ui/bar_" + std::string(NameOf(tone)), Inside(track, {5.0F, 5.0F}));
    fill.fill = Image::Fill::FromLeft;
    return fill;
}

SceneObject& AddBadge(SceneObject& parent, std::string name) {
    SceneObject& badge =
        AddImage(parent, std::move(name), "ui/badge", {.at = {-8.0F, 6.0F}, .anchor = Anchor::TopRight}).Object();
    // The animation drives the badge's scale from here on, so a scale set on the badge by hand
    // would not last.
    Pulse(badge, 0.92F, 1.1F);
    badge.SetActive(false);
    return badge;
}

SceneObject& AddRays(SceneObject& parent, const Place& place, Color color) {
    constexpr float secondsPerTurn = 24.0F;
    Image& rays = AddImage(parent, "Rays", "ui/rays", place);
    rays.color = color;
    // The turn ends at 360 degrees, which looks the same as 0, and runs at an even speed, so the
    // loop has no visible seam.
    rays.Object().Add<Animator>().AddState(
        "Turning",
        Clip(secondsPerTurn).Loop().Rotate(rays.Object(), {{0.0F, 0.0F}, {secondsPerTurn, 360.0F, Ease::Linear}}));
    return rays.Object();
}

void Pulse(SceneObject& object, float from, float to, float seconds) {
    Oscillate(object.Add<ScaleAnimation>(), from, to, seconds);
}

// Swings evenly to both sides: 6 degrees gives -6 to 6.
void Sway(SceneObject& object, float degrees, float seconds) {
    Oscillate(object.Add<UIRotateAnimation>(), -degrees, degrees, seconds);
}

}  // namespace scrapline::kit
