/*
 * Raises the gun towards the first live enemy by turning the arm joints a limited step per frame,
 * and lets it sink back to level when there is none. The angle reached is kept between frames, and
 * the joints get its negative, since a negative turn lifts the barrel.
 */
#include "scene/characters/SoldierAim.h"

#include <cmath>
#include <numbers>

#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace scrapline {
namespace {

constexpr float SteepestDegrees = 20.0F;
constexpr float DegreesPerSecond = 160.0F;
// Less than the slope between their feet, since whoever stands farther back is also drawn smaller.
constexpr float ShareOfSlope = 0.75F;

}  // namespace

void SoldierAim::Update() {
    const EnemyController* enemy = EnemyManager::Instance->FirstLiveEnemy();
    const float wanted = enemy != nullptr ? DegreesTo(enemy->Object()) : 0.0F;
    const float step = DegreesPerSecond * Time::Delta();
    _degrees += std::clamp(wanted - _degrees, -step, step);
    for (const Handle<SceneObject>& arm : arms) {
        arm->rotation = -_degrees;
    }
}

float SoldierAim::DegreesTo(const SceneObject& target) const {
    const Vec2 way = target.WorldPosition() - Object().WorldPosition();
    const float slope = std::atan2(way.y, way.x) * 180.0F / std::numbers::pi_v<float>;
    // A slope of 20 degrees gives 15, one of 40 gives 20 rather than 30, and a negative one gives
    // 0.
    return std::clamp(slope * ShareOfSlope, 0.0F, SteepestDegrees);
}

}  // namespace scrapline
