#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

namespace scrapline {

// While it is enabled, it shakes the camera on the same object.
class CameraShake : public Component {
public:
    [[nodiscard]] Vec2 Offset() const;

    float amplitude = 5.0F;  // pixels
};

// Looks at a stage from where its own object's pose puts it: a clip that moves the object pans, and one that scales it
// zooms in. Whatever lies outside the stage, such as the interface, stays put. Add it after the object's animator.
class Camera : public Component {
public:
    Required<SceneObject> stage{this, "stage"};

private:
    void Awake() override;
    void LateUpdate() override;

    Handle<CameraShake> _shake;
};

}  // namespace scrapline
