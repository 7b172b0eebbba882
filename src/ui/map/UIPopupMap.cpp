/*
 * Builds the level buttons at each opening and hides the fight's HUD for as long as the map is
 * enabled. Show pairs the enemy list with the places marked in the template, then opens the popup.
 * ScrollToTarget centres the current level and starts the wait after which scrolling counts as the
 * player's own and removes the scroll hint.
 */
#include "ui/map/UIPopupMap.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/utility/RectExtension.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/enemies/EnemyManager.h"
#include "platform/engine/Action.h"
#include "platform/widgets/ScrollView.h"
#include "progression/clothing/CustomizeManager.h"
#include "ui/map/UIButtonMap.h"
#include "ui/rewards/UIButtonCompanions.h"

namespace scrapline {
namespace {

constexpr double OwnScrollSeconds = 0.2;

void SetFightVisible(bool visible) {
    CustomizeManager::Instance->SetHudVisible(visible);
    UIButtonCompanions& companions = *GameManager::Instance->uiButtonCompanions;
    companions.UpdateButtons();
    companions.UpdateControllers();
}

}  // namespace

void UIPopupMap::Awake() {
    UIPopup::Awake();
    scrollRect->onScrolled = Call(*this, &UIPopupMap::OnScrolled);
}

void UIPopupMap::OnEnable() {
    SetFightVisible(false);
    scrollNotificationObject->SetActive(true);
    // Cleared at each opening, or the map's own scroll to the target would put the hint away at
    // once.
    _manualScroll = false;
}

void UIPopupMap::OnDisable() {
    SetFightVisible(true);
}

void UIPopupMap::Show() {
    SoundManager::Instance->Map_select.Post(*this);
    // The places are read once and kept for later openings. The optional tells "not read yet" from
    // "read, but empty".
    if (!mapCoords) {
        mapCoords.emplace();
        for (const auto& place : templateMap->Children()) {
            mapCoords->push_back(place->position);
        }
    }
    BuildButtons();
    UIPopup::Show();
}

void UIPopupMap::BuildButtons() {
    containerMap->DestroyChildren();
    const std::vector<EnemyData>& levels = EnemyManager::Instance->Enemies();
    // The shorter list sets the number of buttons: 12 levels and 10 places give 10.
    for (std::size_t i = 0; i < std::min(levels.size(), mapCoords->size()); ++i) {
        UIButtonMap& button = buttonMapTemplate.Instantiate(*containerMap);
        button.Setup(static_cast<int>(i), levels[i], (*mapCoords)[i]);
        if (button.index == Saved().curLevel) {
            target = button.Object();
        }
    }
}

void UIPopupMap::ScrollToTarget() {
    if (target) {
        RectExtension::ScrollToCenter(*scrollRect, *target);
    }
    StartRoutine(AwaitManualScroll());
}

Routine UIPopupMap::AwaitManualScroll() {
    // Scroll events within this time are put down to ScrollToTarget and leave the hint up.
    co_await Wait{OwnScrollSeconds};
    _manualScroll = true;
}

void UIPopupMap::OnScrolled() {
    if (_manualScroll) {
        scrollNotificationObject->SetActive(false);
    }
}

void UIPopupMap::ShowTimeline() {
    // Raised by UIButtonMap::GoToLevel on a first visit, and lowered here so that the timeline
    // plays once for it.
    if (showTimelineOnClose) {
        EnemyManager::Instance->ShowTimeline(nullptr);
        showTimelineOnClose = false;
    }
}

void UIPopupMap::ExitSound() {
    SoundManager::Instance->Map_unselect.Post(*this);
}

}  // namespace scrapline
