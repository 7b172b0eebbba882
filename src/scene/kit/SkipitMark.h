#pragma once

#include "scene/kit/Controls.h"

namespace scrapline::kit {

// Lays a skipit over the ad icon of an offer's button, for the offer to show while the player holds one.
SceneObject& AddSkipitMark(const Image& adIcon);

}  // namespace scrapline::kit
