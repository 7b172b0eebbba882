#pragma once

#include <functional>
#include <string>

namespace scrapline {

// The ids under which the save lists the finished steps.
struct TutorialStepEnum {
    static constexpr int FIGHT_THE_LAST_ENEMY = 1;
    static constexpr int TAP_MORE_TIMES = 2;
    static constexpr int OPEN_UPGRADES = 3;
    static constexpr int MAKE_NEW_WEAPON = 4;
    static constexpr int GOOD_LUCK = 5;
};

enum class TutorialCharacterFace { Normal, Angry, Panic };
enum class TutorialPosition { Top, Middle, Bottom };

struct TutorialStep {
    int id = 0;
    bool autoFinish = false;
    bool autoContinue = true;
    bool info = false;  // only informs: the tutorial neither waits for it nor picks it
    TutorialCharacterFace characterFace = TutorialCharacterFace::Normal;
    TutorialPosition tutorialPosition = TutorialPosition::Top;
    std::string description;
    std::function<void(bool)> action;
};

}  // namespace scrapline
