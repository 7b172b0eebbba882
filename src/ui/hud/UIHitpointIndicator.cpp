/*
 * Sets the text and world position of a hit number, then activates it once both are in place.
 */
#include "ui/hud/UIHitpointIndicator.h"

#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"

namespace scrapline {

void UIHitpointIndicator::Setup(std::string_view text, float x, float y) {
    textHit->SetText(text);
    Object().SetWorldPosition({x, y});
    SetActive(true);
}

}  // namespace scrapline
