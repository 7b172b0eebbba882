#pragma once

#include <vector>

#include "platform/animation/Particles.h"
#include "platform/widgets/Image.h"

namespace scrapline {

// The gun in the soldier's hands. The rules swap only its sprite; this keeps the muzzle at the end of whichever barrel
// that shows, and throws out the spent casings.
class HeldGun : public Component {
public:
    void EjectCasing();

    Required<Image> image{this, "image"};
    Required<SceneObject> muzzle{this, "muzzle"};
    // Used in turn, so that a casing finishes its fall however fast the next shots come. They start inactive.
    std::vector<Handle<Particles>> casings;

private:
    void LateUpdate() override;

    Sprite _fitted;
    std::size_t _nextCasing = 0;
};

}  // namespace scrapline
