/*
 * Shows the games service's leaderboard, and does nothing unless social features are activated.
 */
#include "ui/hud/UILeaderboard.h"

#include "data/DataManager.h"
#include "platform/engine/Engine.h"
#include "platform/services/GamesService.h"

namespace scrapline {

void UILeaderboard::OpenLeaderboard() {
    if (DataManager::Instance->SocialActivated()) {
        Platform().games.ShowLeaderboard();
    }
}

}  // namespace scrapline
