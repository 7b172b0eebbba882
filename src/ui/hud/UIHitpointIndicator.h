#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace scrapline {

class Label;

// A pooled number that floats up from a blow. It is free again once its clip has ended in `Hide`.
class UIHitpointIndicator : public Component {
public:
    // The position is in world units.
    void Setup(std::string_view text, float x, float y);
    void Hide() { SetActive(false); }

    Required<Label> textHit{this, "textHit"};
};

}  // namespace scrapline
