#pragma once

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Layout.h"
#include "scene/kit/Theme.h"

namespace scrapline::kit {

// Where an object goes in its parent: by default its centre, measured from the parent's centre, in pixels with y down.
struct Place {
    Vec2 at{0.0F};
    Vec2 size{0.0F};
    Vec2 anchor = Anchor::Centre;
    Vec2 pivot = Anchor::Centre;
};

// The object's centre, measured from the middle of the parent's top or bottom edge, or from its top left corner. On a
// parent that covers the canvas, the last is in canvas pixels.
[[nodiscard]] Place FromTop(Vec2 at, Vec2 size = {});
[[nodiscard]] Place FromBottom(Vec2 at, Vec2 size = {});
[[nodiscard]] Place FromCorner(Vec2 at, Vec2 size = {});
// The middle of the object's left or right edge, measured from the middle of the same edge of the parent.
[[nodiscard]] Place FromLeft(Vec2 at, Vec2 size = {});
[[nodiscard]] Place FromRight(Vec2 at, Vec2 size = {});
// Over the whole parent, less a margin on each side.
[[nodiscard]] Place Inside(const SceneObject& parent, Vec2 margin = {});

SceneObject& AddGroup(SceneObject& parent, std::string name, const Place& place = {});
// A group as large as its parent.
SceneObject& AddLayer(SceneObject& parent, std::string name);

// A place without a size takes the sprite's own. An empty sprite name leaves the sprite to the component.
Image& AddImage(SceneObject& parent, std::string name, std::string_view sprite, Place place = {});
// A rectangle of one colour.
Image& AddFill(SceneObject& parent, std::string name, Color color, const Place& place);
// A panel, card or well that presses do not go through.
SceneObject& AddPanel(SceneObject& parent, std::string name, const Place& place, std::string_view sprite = "ui/panel");

// For a component to write in.
Label& AddLabel(SceneObject& parent, std::string name, const Place& place, const TextStyle& style = {});
// A label that always shows the translation of one key.
Label& AddCaption(SceneObject& parent, std::string name, std::string key, const Place& place,
                  const TextStyle& style = {});

SceneObject& AddLayout(SceneObject& parent, std::string name, const Place& place, const Layout::Style& style);

// Returns the bar's fill. Its parent is the track, on which a label may go.
Image& AddBar(SceneObject& parent, std::string name, const Place& place, Tone tone);
// The pulsing red mark on a corner of a control. It starts inactive.
SceneObject& AddBadge(SceneObject& parent, std::string name = "Badge");
// A slowly turning sunburst to put behind a prize.
SceneObject& AddRays(SceneObject& parent, const Place& place, Color color);

// Endless small movements, which set the object's own scale or rotation.
void Pulse(SceneObject& object, float from = 1.0F, float to = 1.12F, float seconds = 0.5F);
void Sway(SceneObject& object, float degrees = 6.0F, float seconds = 0.7F);

}  // namespace scrapline::kit
