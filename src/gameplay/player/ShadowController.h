#pragma once

#include "platform/engine/Component.h"
#include "platform/widgets/Sprite.h"

namespace scrapline {

class Animator;
class Image;

// A double of the soldier that appears for one silent blow and is gone again.
class ShadowController : public Component {
public:
    void Setup(float normalizedTime);
    void UpdateAxe(Sprite sprite);

    // Events of its clip.
    void Chop();
    void ChoppingDone();

    Required<Animator> animator{this, "animator"};
    Required<Image> axe{this, "axe"};
};

}  // namespace scrapline
