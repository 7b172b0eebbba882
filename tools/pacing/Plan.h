#pragma once

#include <string>
#include <vector>

namespace scrapline {

// How the bot is to play. Levels are counted from 1, as the player sees them.
struct Plan {
    int lastLevel = 45;
    // The bot starts over as soon as the first of these levels opens, in the next run at the second, and so on.
    std::vector<int> resets;
    bool neverBuysHealth = false;
    // Files like those of assets/config, which take the place of the built ones. Empty for none.
    std::string configFolder;
};

}  // namespace scrapline
