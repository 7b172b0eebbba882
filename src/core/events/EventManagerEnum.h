#pragma once

#include <string_view>

namespace scrapline {

// What is announced on the event bus, with the payload of those that carry one.
enum class EventManagerEnum {
    DATA_LOADED,
    TUTORIAL_MODE,
    SETTINGS_CHANGED,
    LANGUAGE_CHANGED,
    WALLET_UPDATE,
    WALLET_UPDATE_HARD,
    WALLET_UPDATE_SOFT,
    WALLET_UPDATE_PRESTIGE,
    HUD_CURRENCY_UPDATE,
    MAIN_HUD_UPDATE,
    POPUP_CLOSE,
    UPGRADE,  // UpgradeType
    UPGRADE_OPEN,
    UPGRADE_CLOSE,
    TUTORIAL_STEP_FINISHED,
    TUTORIAL_FINISHED,
    AD_None,     // AdType; this and the next five are in the order of AdState
    AD_Loaded,   // AdType
    AD_Watched,  // AdType
    AD_Closed,
    AD_FailedToLoad,
    AD_FailedToShow,
    AD_TEASER_CLOSE,
    DAMAGED_ENEMY,
    USELESS,
    AXE_NOT_GOOD,  // bool: the fight is taking too many blows
    FORGE_SUCCESS,
    MULTIPLIER_COUNTDOWN,
    NEW_ENEMY,  // bool: show the badge even in the tutorial
    RESET,
    ENEMY_CHANGE,
    ENEMY_TO_UNLOCK,  // int, int: kills needed, kills made
    ENEMY_KILLED,
    CHAINSAW_CLOSED,
    CHAINSAW_ACTIVATED,
    CHAINSAW_DEACTIVATED,
    EQUIPPED_ITEM,
    BONUSES_RECALCULATED,
    QUEST_FINISHED,
    DEFEATED_BY_ENEMY,
    CONTINUE_PLAYING,
    END_STREAK,
    PLAYER_HP_CHANGED,
    PRESTIGE_POINTS_GAINED,
    PRESTIGE_UPGRADED,
    REWARD_POPUP_CLOSED,
};

[[nodiscard]] std::string_view EventName(EventManagerEnum event);

}  // namespace scrapline
