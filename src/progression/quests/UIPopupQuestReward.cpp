/*
 * Counts the taps on a present box and pays out on the third. The quest set by ShowForQuest, if
 * there is one, is removed before the new item is claimed. Disabling the popup forgets that quest,
 * so a later opening through Setup has no id left over from it.
 */
#include "progression/quests/UIPopupQuestReward.h"

#include "core/audio/SoundManager.h"
#include "progression/clothing/CustomizeManager.h"

namespace scrapline {
namespace {

constexpr int TapsToOpen = 3;

}  // namespace

void UIPopupQuestReward::OnEnable() {
    _boxTapCount = 0;
}

void UIPopupQuestReward::OnDisable() {
    _questId.reset();
    SoundManager::Instance->animation_presentbox_close.Post(*this);
}

void UIPopupQuestReward::PlayOpenSound() {
    SoundManager::Instance->animation_presentbox_start.Post(*this);
}

void UIPopupQuestReward::ShowForQuest(int questId) {
    _questId = questId;
    Show();
}

void UIPopupQuestReward::OnClaimClick() {
    // With TapsToOpen at 3, taps one and two stop here with a sound.
    if (++_boxTapCount < TapsToOpen) {
        SoundManager::Instance->animation_presentbox_semi_open.Post(*this);
        return;
    }
    if (_questId) {
        CustomizeManager::Instance->RemoveQuest(*_questId);
    }
    CustomizeManager::Instance->ClaimNewItemAndStartNewQuest();
    SoundManager::Instance->animation_presentbox_open.Post(*this);
    Close();
}

}  // namespace scrapline
