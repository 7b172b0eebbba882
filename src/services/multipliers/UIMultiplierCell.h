#pragma once

#include <optional>
#include <string>

#include "core/events/EventSubscriptions.h"
#include "data/Cost.h"
#include "data/GameData.h"
#include "platform/engine/Component.h"
#include "ui/rewards/RewardData.h"

namespace scrapline {

class Button;
class Image;
class Label;

// One boost for sale. A coin or damage multiplier cannot be bought while it runs, nor a time warp while it cools down.
class UIMultiplierCell : public Component {
public:
    void Setup(const Multiplier& multiplier);
    void UpdateData();
    void OnBuyClick();

    Required<Label> titleText{this, "titleText"};
    Required<Label> descText{this, "descText"};
    Required<Label> badgeText{this, "badgeText"};
    Required<Label> buttonPriceText{this, "buttonPriceText"};
    Required<Button> buyButton{this, "buyButton"};
    Required<Image> icon{this, "icon"};
    Required<Image> background{this, "background"};
    Required<Image> glow{this, "glow"};

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    [[nodiscard]] Cost GetCost() const;
    // The seconds left, while the save has an entry for this row.
    [[nodiscard]] std::optional<int> Cooldown() const;
    [[nodiscard]] bool IsCooledDown() const;
    [[nodiscard]] bool HasReward() const;
    [[nodiscard]] double WarpReward() const;
    [[nodiscard]] std::string GetDescription() const;
    [[nodiscard]] std::string GetDescriptionValue() const;
    void BuyCountdown(int& countdown, int& maxCountdown, RewardType rewardType);
    void BuyWarp();

    EventSubscriptions _events{this};
    Multiplier _multiplier;
};

}  // namespace scrapline
