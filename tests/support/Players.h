#pragma once

#include "data/SaveData.h"

namespace scrapline {

// A player on a first start who has already been through the tutorial, with the given health.
inline SaveData PlayerPastTheTutorial(double health) {
    SaveData save;
    save.userId = "00000000-0000-4000-8000-000000000001";
    save.userInited = true;
    save.version = 1;
    save.appStarts = 1;
    save.currentLanguage = "en";
    save.health = health;
    save.tutorialStep = {1, 2, 3, 4, 5};
    return save;
}

}  // namespace scrapline
