#pragma once

#include <optional>
#include <vector>

#include "services/ads/AdType.h"
#include "services/ads/UITeaser.h"
#include "ui/rewards/RewardData.h"

namespace scrapline {

class Label;

// A reward that can be had for an ad or a skipit until its time runs out. Any ad that is watched closes it, but only
// one of its own type pays it.
class UIAdOffer : public UITeaser {
public:
    virtual void WatchAd();

    // A random whole share of the player's coin record. Each list is a range in percent; without one there is no share.
    [[nodiscard]] static std::optional<double> DrawCoins(const std::vector<float>& belowRecord,
                                                         const std::vector<float>& atRecord);

    // Whether the area of the offers is on the screen, not faded out nor under a dialog or a cutscene, so that an offer
    // there can be seen and taken.
    [[nodiscard]] bool IsAreaOnShow() const;

    Required<Label> amount{this, "amount"};
    Required<SceneObject> iconSkip{this, "iconSkip"};
    AdType adType = AdType::Basic;

protected:
    void OnEnable() override;

    void Present(float time);

    RewardData _rewardData;

private:
    void Update() override;

    void OnAdWatched(AdType watched);

    float _time = 0.0F;   // seconds on offer in all
    float _timer = 0.0F;  // seconds left
    bool _countdownActive = false;
    bool _settled = false;  // paid or passed over, though still on screen for a frame
};

}  // namespace scrapline
