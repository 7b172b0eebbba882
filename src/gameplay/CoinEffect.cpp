#include "gameplay/CoinEffect.h"

#include "gameplay/GameManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "progression/WalletManager.h"

namespace scrapline {

void CoinEffect::Setup(double reward) {
    SceneObject& coin = Object();
    startPosition = coin.position;
    coin.SetWorldPosition(GameManager::Instance->CoinsTargetPosition());
    targetPosition = std::exchange(coin.position, startPosition);

    _reward = reward;
    timePassed = 0.0F;
    duration = Random::Global().Between(minDuration, maxDuration);
    SetActive(true);
}

void CoinEffect::Update() {
    if (timePassed > duration) {
        Land();
    }
    const float t = Clamp01(timePassed / duration);
    Object().position = startPosition + (targetPosition - startPosition) * (t * t * (3.0F - 2.0F * t));
    timePassed += Time::Delta();
}

// Put away and struck off first, so that a listener that fails cannot make the coin pay again, in a later frame or in
// the next save.
void CoinEffect::Land() {
    SetActive(false);
    GameManager::Instance->CoinLanded(_reward);
    WalletManager::Instance->AddSoft(_reward);
    GameManager::Instance->CheckTutorialCoins();
}

}  // namespace scrapline
