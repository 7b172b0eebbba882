#pragma once

#include <optional>

#include "core/popups/UIPopup.h"

namespace scrapline {

class Image;
class Label;

// The box that a finished quest is traded for. The third tap opens it and gives the reward. Only then does the quest
// leave the save, so a player who quits in between can claim it again.
class UIPopupQuestReward : public UIPopup {
public:
    void Setup() { Show(); }
    void ShowForQuest(int questId);
    void Claim() { Close(); }
    void OnClaimClick();
    void PlayOpenSound() override;

    Handle<Image> icon;
    Handle<Label> text;
    Handle<Label> textDescription;
    Handle<SceneObject> claimButton;
    Handle<Label> claimButtonText;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<int> _questId;
    int _boxTapCount = 0;
};

}  // namespace scrapline
