#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/popups/UIPopup.h"
#include "data/GameData.h"
#include "platform/widgets/Sprite.h"
#include "ui/rewards/RewardData.h"

namespace scrapline {

class Button;
class Image;
class Label;

// Hands over coins and gems, and shows a multiplier or a piece of clothing that the player has just been given. Coins
// and gems are booked in the save as soon as they are shown, and the file has them before they can be claimed: what
// the game ends on is shown again at the next start. It always shows all that is booked of its kind, which is what the
// claim pays; a booking of the other kind comes back once the dialog has closed.
class UIPopupReward : public UIPopup {
public:
    // Places in `icons`.
    static constexpr int CoinsIcon = 0;
    static constexpr int CoinMultiplierIcon = 1;
    static constexpr int DamageMultiplierIcon = 2;
    static constexpr int GemsIcon = 7;

    void Setup(const RewardData& rewardData);
    void Setup(const CustomizeItem& item);
    // Shows what is booked and not claimed, gems first, unless the dialog is open. Says whether it did.
    bool ShowBooked();
    void Claim();
    void Hide() override;

    Required<Image> icon{this, "icon"};
    std::vector<Sprite> icons;
    Required<Label> text{this, "text"};
    Required<Label> textDescription{this, "textDescription"};
    Required<Button> claimButton{this, "claimButton"};
    Required<Label> claimButtonText{this, "claimButtonText"};

private:
    void OnDisable() override;

    [[nodiscard]] Sprite IconAt(int index) const;
    void Fill(Sprite picture, const std::string& headline, std::string_view buttonKey);
    void Present(const RewardData& rewardData);
    void Present();

    std::optional<RewardData> _rewardData;  // empty for clothing, and once claimed
    std::optional<CustomizeItem> _customizeItem;
};

}  // namespace scrapline
