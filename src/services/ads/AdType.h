#pragma once

namespace scrapline {

// Who asked for a rewarded ad. It comes back as the payload of `AD_Loaded` and `AD_Watched`.
enum class AdType { Basic, Welcomeback, Forge, Cauldron, ContinuePlaying, BuyCompanionDrone };

enum class AdState { None, Loaded, Watched, Closed, FailedToLoad, FailedToShow };

}  // namespace scrapline
