/*
 * Turns an event into its name, which EventBroker puts into its log lines and error texts. The
 * value of the enumerator is the index into the table, so the names must stand in the exact order
 * of the enum: POPUP_CLOSE is 10 and picks the eleventh name. An enumerator added, removed or
 * moved in the header needs the same done here.
 */
#include "core/events/EventManagerEnum.h"

#include <array>

namespace scrapline {

std::string_view EventName(EventManagerEnum event) {
    // The names are string literals, so the returned view stays valid for the whole run. The
    // array's size is deduced from the list, which is what lets the check below compare it with
    // the enum.
    static constexpr std::array names{"DATA_LOADED",
                                      "TUTORIAL_MODE",
                                      "SETTINGS_CHANGED",
                                      "LANGUAGE_CHANGED",
                                      "WALLET_UPDATE",
                                      "WALLET_UPDATE_HARD",
                                      "WALLET_UPDATE_SOFT",
                                      "WALLET_UPDATE_PRESTIGE",
                                      "HUD_CURRENCY_UPDATE",
                                      "MAIN_HUD_UPDATE",
                                      "POPUP_CLOSE",
                                      "UPGRADE",
                                      "UPGRADE_OPEN",
                                      "UPGRADE_CLOSE",
                                      "TUTORIAL_STEP_FINISHED",
                                      "TUTORIAL_FINISHED",
                                      "AD_None",
                                      "AD_Loaded",
                                      "AD_Watched",
                                      "AD_Closed",
                                      "AD_FailedToLoad",
                                      "AD_FailedToShow",
                                      "AD_TEASER_CLOSE",
                                      "DAMAGED_ENEMY",
                                      "USELESS",
                                      "AXE_NOT_GOOD",
                                      "FORGE_SUCCESS",
                                      "MULTIPLIER_COUNTDOWN",
                                      "NEW_ENEMY",
                                      "RESET",
                                      "ENEMY_CHANGE",
                                      "ENEMY_TO_UNLOCK",
                                      "ENEMY_KILLED",
                                      "CHAINSAW_CLOSED",
                                      "CHAINSAW_ACTIVATED",
                                      "CHAINSAW_DEACTIVATED",
                                      "EQUIPPED_ITEM",
                                      "BONUSES_RECALCULATED",
                                      "QUEST_FINISHED",
                                      "DEFEATED_BY_ENEMY",
                                      "CONTINUE_PLAYING",
                                      "END_STREAK",
                                      "PLAYER_HP_CHANGED",
                                      "PRESTIGE_POINTS_GAINED",
                                      "PRESTIGE_UPGRADED",
                                      "REWARD_POPUP_CLOSED"};
    // The last enumerator is 45, so 46 names are needed. This catches a missing or extra name,
    // though not two that are swapped, and it must refer to whichever enumerator comes last.
    static_assert(names.size() == static_cast<std::size_t>(EventManagerEnum::REWARD_POPUP_CLOSED) + 1);
    // A value cast from outside the enum makes at() throw std::out_of_range, where [] would read
    // past the table.
    return names.at(static_cast<std::size_t>(event));
}

}  // namespace scrapline
