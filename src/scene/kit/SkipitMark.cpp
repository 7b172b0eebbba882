/*
 * Puts a disc with a skipit on it next to the ad icon in the tree, at the icon's own place.
 */
#include "scene/kit/SkipitMark.h"

#include "scene/kit/Basics.h"

namespace scrapline::kit {

SceneObject& AddSkipitMark(const Image& adIcon) {
    const SceneObject& icon = adIcon.Object();
    Image& disc = AddImage(*icon.Parent(), "Skipit", "ui/disc", {icon.position, icon.size, icon.anchor, icon.pivot});
    disc.color = PanelColor;
    // Lets the disc reach past the icon's edges. The skipit comes to 0.9 * 1.15 = 1.035 of the
    // icon's size.
    disc.Object().scale = Vec2{1.15F};
    AddImage(disc.Object(), "Icon", "icons/skipit", {.size = 0.9F * icon.size});
    return disc.Object();
}

}  // namespace scrapline::kit
