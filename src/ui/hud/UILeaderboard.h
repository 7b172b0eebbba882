#pragma once

#include "platform/engine/Component.h"

namespace scrapline {

// The way to the games service's leaderboard, for a player who is signed in.
class UILeaderboard : public Component {
public:
    void OpenLeaderboard();
};

}  // namespace scrapline
