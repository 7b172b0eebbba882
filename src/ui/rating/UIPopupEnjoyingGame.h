#pragma once

#include "core/popups/UIPopup.h"

namespace scrapline {

// Asks whether the player likes the game. A yes leads to the rating, and a no to the feedback form.
class UIPopupEnjoyingGame : public UIPopup {
public:
    // The values of `SaveData::rateLikeGame`, which is 0 until the player has answered.
    static constexpr int SaidYes = 1;
    static constexpr int SaidNo = 2;

    void OnYesClick();
    void OnNoClick();
};

}  // namespace scrapline
