#include "platform/animation/Camera.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace scrapline {

// Two waves to an axis, at rates that never fall into step.
Vec2 CameraShake::Offset() const {
    const double t = Time::Game();
    return Vec2{std::sin(t * 71.0) + std::sin(t * 43.0), std::sin(t * 59.0) + std::sin(t * 37.0)} * amplitude / 2.0F;
}

void Camera::Awake() {
    _shake = Object().Find<CameraShake>();
}

void Camera::LateUpdate() {
    const Pose& eye = Object().pose;
    Pose& view = stage->pose;
    view.scale = eye.scale;
    view.offset = -eye.offset * eye.scale;
    if (_shake && _shake->IsLive()) {
        // Zoomed in just enough that the shaking never bares the stage's edge.
        view.scale *= 1.0F + 2.0F * _shake->amplitude / CanvasSize.x;
        view.offset += _shake->Offset();
    }
}

}  // namespace scrapline
