#include "scene/characters/HeldGun.h"

#include <sstream>

#include "platform/engine/SceneObject.h"

namespace scrapline {
namespace {

// A barrel that ends this far from the grip has a flash of the size it was drawn at.
constexpr float OrdinaryReach = 160.0F;

Vec2 MuzzleOf(const Sprite& gun) {
    Vec2 point{0.0F};
    std::istringstream(std::string(gun.Info().Tag("muzzle"))) >> point.x >> point.y;
    return point;
}

}  // namespace

void HeldGun::EjectCasing() {
    if (!IsLive() || casings.empty()) {
        return;
    }
    Particles& casing = *casings[_nextCasing];
    _nextCasing = (_nextCasing + 1) % casings.size();
    casing.SetActive(true);
    casing.Burst();
}

void HeldGun::LateUpdate() {
    if (image->sprite == _fitted) {
        return;
    }
    _fitted = image->sprite;
    const Vec2 point = MuzzleOf(_fitted);
    muzzle->position = point - _fitted.Info().bounds.Centre();
    muzzle->scale = Vec2{point.x / OrdinaryReach};
}

}  // namespace scrapline
