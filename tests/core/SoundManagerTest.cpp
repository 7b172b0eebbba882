/*
 * Checks which sound events are posted, and in what order, when the game starts, a setting changes
 * or a scene is loaded again. A settings change resumes both buses at once and mutes the
 * switched-off ones a frame later, so the tests read the recorded list both before and after a
 * Step.
 */
#include <gmock/gmock.h>

#include "core/events/EventBroker.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

using testing::ElementsAre;

class SoundManagerTest : public GameTest {
protected:
    // The music and what was done to the two buses, oldest first.
    [[nodiscard]] std::vector<std::string> Mixing() const {
        std::vector<std::string> heard;
        for (const std::string& sound : outside.sounds) {
            if (sound == "Play_music" || sound.ends_with("_bus")) {
                heard.push_back(sound);
            }
        }
        return heard;
    }
};

TEST_F(SoundManagerTest, TheMusicStartsWhateverTheSwitchesAndTheyAreAppliedAFrameLater) {
    SaveData save = TutorialDone();
    save.allowMusic = false;
    save.allowSound = false;
    Start(save);
    Step(2);
    EXPECT_THAT(Mixing(),
                ElementsAre("Play_music", "Resume_sfx_bus", "Resume_music_bus", "Mute_sfx_bus", "Mute_music_bus"));

    outside.sounds.clear();
    Saved().allowMusic = true;
    EventBroker::ExecuteEvent(EventManagerEnum::SETTINGS_CHANGED);
    EXPECT_THAT(Mixing(), ElementsAre("Resume_sfx_bus", "Resume_music_bus"));
    Step();
    // Only the sound effects are still switched off, so the music bus gets no mute.
    EXPECT_THAT(Mixing(), ElementsAre("Resume_sfx_bus", "Resume_music_bus", "Mute_sfx_bus"));
}

TEST_F(SoundManagerTest, ANewSceneStartsTheMusicAgainAndTwoChangesInOneFrameBothApply) {
    Start(TutorialDone());
    GameManager::Instance->DoReset(true);
    Wait(0.5);
    // One comes from Start and the other from the scene that follows the reset.
    EXPECT_EQ(TimesHeard("Play_music"), 2);

    outside.sounds.clear();
    Saved().allowSound = false;
    EventBroker::ExecuteEvent(EventManagerEnum::SETTINGS_CHANGED);
    EventBroker::ExecuteEvent(EventManagerEnum::SETTINGS_CHANGED);
    Step();
    // The first change's mute is neither dropped nor merged with the second's, hence four resumes
    // followed by two mutes.
    EXPECT_THAT(Mixing(), ElementsAre("Resume_sfx_bus", "Resume_music_bus", "Resume_sfx_bus", "Resume_music_bus",
                                      "Mute_sfx_bus", "Mute_sfx_bus"));
}

}  // namespace
}  // namespace scrapline
