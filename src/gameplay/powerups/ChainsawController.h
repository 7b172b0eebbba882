#pragma once

#include "platform/engine/Component.h"

namespace scrapline {

class Animator;

// The chainsaw that lies ready for a few seconds. It announces either that it was picked up or that it went unused.
class ChainsawController : public Component {
public:
    void Show();
    void Activate();
    // `Close` plays the closing clip, which ends in `Hide`.
    void Close();
    void Hide();

    Required<Animator> animator{this, "animator"};
    Required<SceneObject> objectChainsaw{this, "objectChainsaw"};
    Required<SceneObject> objectCollected{this, "objectCollected"};

private:
    void OnEnable() override;
    void Update() override;

    bool _activated = false;
    bool _countdownActive = false;
    bool _closing = false;
    float _timer = 0.0F;
};

}  // namespace scrapline
