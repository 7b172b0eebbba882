/*
 * Walks a new player through the tutorial by doing what the screen suggests, and checks that it
 * can be finished however the player strays. FollowOnce() makes one move from what is visible,
 * FollowUntil() repeats it up to a limit, and the other helpers are built on these two. The
 * progress shows in two places: the step now running, which is 0 when there is none, and the list
 * of finished steps in the save. The tests leave the game at various moments, open the wrong
 * dialogs, run out of coins or press at random, and then compare both with what was bought and
 * forged.
 */
#include "core/popups/PopupManager.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "progression/forge/UIPopupForge.h"
#include "progression/upgrades/UpgradeHelper.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <glm/geometric.hpp>

namespace scrapline {
namespace {

using testing::ElementsAre;
using Lesson = TutorialStepEnum;

// A spot in the fight, in the canvas coordinates that Tap() takes. Tapping it shoots.
constexpr Vec2 Fight{360.0F, 620.0F};
constexpr char Hand[] = "Tutorial/Pointer/Arm/Hand";

class TutorialTest : public GameTest {
protected:
    // Gives 0 when no step is running, which is the case before the first step begins as well as
    // after the last.
    static int CurStep() { return TutorialManager::Instance->CurStep(); }
    // The pointer's position is in world space and has to be turned into canvas space before it
    // can be tapped or compared with a control.
    static Vec2 PointerTip() { return WorldToCanvas(ObjectNamed("Tutorial/Pointer").WorldPosition()); }

    // Leaves out controls that are visible but disabled, so a dialog with one live button counts
    // as having a single choice.
    static std::vector<Vec2> UsableControls() {
        std::vector<Vec2> places;
        for (const Sight::Control& control : Look().controls) {
            if (control.enabled) {
                places.push_back(control.position);
            }
        }
        return places;
    }

    // One move of a player who knows nothing: the pointer, or else a dialog's only button, or else the fight.
    void FollowOnce() {
        if (IsVisible(Hand)) {
            Tap(PointerTip());
        } else if (!PopupManager::Instance->IsAnyPopupOpen()) {
            // Reached only when there is no pointer. An open dialog rules the fight out, and one
            // with several live buttons gets no tap at all, just the passing of time.
            Tap(Fight);
        } else if (const auto controls = UsableControls(); controls.size() == 1) {
            Tap(controls.front());
        }
        // Time passes even if nothing was tapped, so animations and delays run out while the
        // caller repeats the move.
        Step(3);
    }

    void FollowUntil(const std::function<bool()>& done) {
        constexpr int mostMoves = 1500;
        // The condition is tested before the first move, so one that already holds costs no tap.
        // After 1500 moves the run counts as stuck, and the error names the step it hangs in.
        for (int move = 0; !done(); ++move) {
            if (move == mostMoves) {
                throw DriveError("Stuck in step " + std::to_string(CurStep()));
            }
            FollowOnce();
        }
    }

    // Waits for this very step. If it is already past, the search runs into the limit of
    // FollowUntil().
    void FollowToStep(int step) {
        FollowUntil([step] { return CurStep() == step; });
    }

    void FollowToTheEnd() {
        // The end is recognised by five finished steps. After that the pointer and the bubble must
        // be gone and the buttons that the tutorial held back must work.
        FollowUntil([] { return Saved().tutorialStep.size() == 5; });
        EXPECT_FALSE(TutorialManager::Instance->TutorialMode());
        EXPECT_FALSE(IsVisible(Hand));
        EXPECT_FALSE(IsVisible("Tutorial/Bubble"));
        for (const char* button : {"BottomBar/Upgrades", "BottomBar/Forge", "BottomBar/Map", "TopBar/Settings"}) {
            EXPECT_TRUE(IsEnabled(button)) << button;
        }
    }

    void PlayOnToLevelTwo() {
        // Levels count from 0 in the save, so a value of 1 stands for the button "Level2".
        FollowUntil([] { return Saved().level == 1; });
        Press("BottomBar/Map");
        Press("Level2");
        ASSERT_TRUE(WaitUntil([] { return IsVisible("NewEnemyCutscene/Prompt/Text"); }));
        EXPECT_TRUE(Shows(Content().enemies[0][1].name));
        EXPECT_EQ(Saved().curLevel, 1);
        // "Tap to continue", and the fight goes on.
        FollowUntil([] { return !EnemyManager::Instance->IsCutscenePlaying(); });
        EXPECT_TRUE(GameManager::Instance->AllowAttack());
    }

    // Takes an ordinary player past the tutorial and replaces the list of finished steps, so the
    // game goes on with the first one missing. With {1, 2} that is the step of buying upgrades.
    void StartAfter(std::vector<int> finishedSteps, double coins) {
        SaveData save = TutorialDone();
        save.tutorialStep = std::move(finishedSteps);
        save.softAmount = coins;
        Start(save);
    }

    void ExpectPointerOn(std::string_view control) {
        // The pointer may take a moment to appear. A failed ASSERT leaves only this helper, and
        // the test that called it goes on.
        ASSERT_TRUE(WaitUntil([] { return IsVisible(Hand); }, 3.0)) << control;
        EXPECT_LT(glm::distance(PointerTip(), CentreOf(control)), 1.0F) << control;
    }
};

TEST_F(TutorialTest, ANewPlayerIsLedFromTheFirstShotToTheSecondLevel) {
    Start();
    // With the default settings there is no lost opening fight, and its step counts as finished
    // from the start.
    EXPECT_THAT(Saved().tutorialStep, ElementsAre(1));
    FollowToStep(Lesson::TAP_MORE_TIMES);
    EXPECT_TRUE(Shows("collect 500 coins"));
    FollowToStep(Lesson::GOOD_LUCK);
    Wait(0.5);
    EXPECT_TRUE(Shows("Good luck!"));
    FollowToTheEnd();

    EXPECT_THAT(Saved().tutorialStep, ElementsAre(1, 2, 3, 4, 5));
    // The fifth step is not on disk yet, because the last save came with the farewell and held
    // four.
    EXPECT_THAT(SavedOnDisk().tutorialStep, ElementsAre(1, 2, 3, 4));
    // Three upgrades are each bought up to level 3.
    EXPECT_EQ(Saved().persistentData.upgrades, 9);
    EXPECT_EQ(Saved().forgingLevel, 1);
    EXPECT_GT(Saved().weaponDamage, 10.0);
    PlayOnToLevelTwo();

    Restart();
    Wait(2.0);
    EXPECT_EQ(CurStep(), 0);
    EXPECT_FALSE(TutorialManager::Instance->TutorialMode());
}

// Runs with one of two settings switched on. Either of them opens the game with the lost fight.
class OpeningTest : public TutorialTest, public testing::WithParamInterface<std::string> {};

TEST_P(OpeningTest, TheLostFightLeavesAnOrdinaryNewPlayer) {
    Configure("/game_data/settings/" + GetParam(), "true");
    const double health = TutorialDone().health;
    Start();
    FollowToStep(Lesson::FIGHT_THE_LAST_ENEMY);
    FollowUntil([] { return IsVisible("IntroCutscene/Shade"); });
    // The index of the current level counts from 0, so one more than it equals the number of
    // enemies when the last one is faced.
    EXPECT_EQ(Saved().curLevel + 1, std::ssize(Content().enemies[0]));
    FollowUntil([] { return IsVisible("IntroDefeatDialog/Panel"); });
    EXPECT_EQ(Saved().health, 0.0);
    FollowToStep(Lesson::TAP_MORE_TIMES);

    // Whatever the opening fight lent the player must be gone: level, damage, health and coins are
    // back at a new player's values.
    EXPECT_THAT(Saved().tutorialStep, ElementsAre(1));
    EXPECT_EQ(Saved().curLevel, 0);
    EXPECT_EQ(Saved().weaponDamage, 10.0);
    EXPECT_EQ(Saved().health, health);
    EXPECT_LT(Saved().softAmount, 200.0);
    // Items stay unlocked only under the setting that unlocks them.
    EXPECT_EQ(Saved().unlockedItems.empty(), !Settings().allItemsUnlocked);
    FollowToTheEnd();
    PlayOnToLevelTwo();
}

INSTANTIATE_TEST_SUITE_P(Switches, OpeningTest, testing::Values("first_enemy_special_test", "all_items_unlocked"));

TEST_F(TutorialTest, AKillBeforeTheFirstStepDoesNotCostThePlayerItsInstruction) {
    // One health point lets the first shot kill before any step has begun.
    Configure("/game_data/enemies/0/0/hp", "1");
    Start();
    FollowUntil([] { return Saved().persistentData.trees == 1; });
    ASSERT_EQ(CurStep(), 0);
    FollowToStep(Lesson::TAP_MORE_TIMES);
    // Keeps the count from before, so it takes another kill, made during the step, to bring up the
    // instruction.
    FollowUntil([kills = Saved().persistentData.trees] { return Saved().persistentData.trees > kills; });
    EXPECT_TRUE(Shows("collect 500 coins"));
}

TEST_F(TutorialTest, TheOpeningsFirstLineDoesNotTalkOverTheLastEnemysArrival) {
    PatchConfig(R"({"game_data": {"settings": {"first_enemy_special_test": true, "tut_first_enemy_to_kill": 2}}})");
    Start();
    ASSERT_TRUE(WaitUntil([] { return CurStep() == Lesson::FIGHT_THE_LAST_ENEMY; }));
    // The opening's first line is due two seconds into the step. The last enemy must arrive before
    // that, or the test would show nothing, which the ASSERT below makes sure of.
    const double lineIsDue = Time::Game() + 2.0;
    FollowUntil([] { return TutorialManager::Instance->FacesLastEnemy(); });
    ASSERT_LT(Time::Game(), lineIsDue);
    // Passes the moment at which the first line was due. The second line must be showing and not
    // have been replaced by it.
    Wait(2.0);
    EXPECT_TRUE(Shows(Translate("tut.fight_the_last_enemy_player_bubble_2")));
}

TEST_F(TutorialTest, QuittingInEachStepLeavesATutorialThatCanBeFinished) {
    Configure("/game_data/settings/first_enemy_special_test", "true");
    Start();
    // Nothing is saved in the later steps, so the run resumes from the second until the farewell has saved.
    for (const auto& [quitIn, resumesIn] : {std::pair{1, 1}, {2, 2}, {3, 2}, {4, 2}}) {
        // Every round goes on from where the one before resumed, so after quitting in step 3 the
        // way to step 4 starts again from step 2.
        FollowToStep(quitIn);
        // A few moves into the step, so that the game is left in the middle of it and not just at
        // its start.
        for (int move = 0; move < 8; ++move) {
            FollowOnce();
        }
        Restart();
        // A step begins only some time after the start, and until then CurStep() gives 0.
        Wait(1.6);
        EXPECT_EQ(CurStep(), resumesIn) << "after quitting in step " << quitIn;
    }
    FollowToStep(Lesson::GOOD_LUCK);
    Restart();
    FollowToStep(Lesson::GOOD_LUCK);
    FollowToTheEnd();
    EXPECT_EQ(Saved().forgingLevel, 1);
}

// Leaving is a quit, which saves if the tutorial lets it, or a crash, which does not. The tutorial goes on with the
// first step that the file does not hold, and nothing is bought or forged twice.
TEST_F(TutorialTest, LeavingAtAnyMomentLeavesATutorialThatCanBeFinishedOnce) {
    // The number of finished steps tells apart moments within the same step. The opening fight and
    // getting back up share a step, but the first has 0 finished and the second 1.
    const auto stepIs = [](int step, std::size_t finished) {
        return [step, finished] { return CurStep() == step && Saved().tutorialStep.size() == finished; };
    };
    const std::vector<std::pair<const char*, std::function<bool()>>> moments{
        {"the opening fight", stepIs(Lesson::FIGHT_THE_LAST_ENEMY, 0)},
        {"the last enemy's arrival", [] { return IsVisible("IntroCutscene/Shade"); }},
        {"the opening's defeat", [] { return IsVisible("IntroDefeatDialog/Panel"); }},
        {"getting back up", stepIs(Lesson::FIGHT_THE_LAST_ENEMY, 1)},
        {"collecting coins", [] { return CurStep() == Lesson::TAP_MORE_TIMES && Saved().softAmount > 200.0; }},
        {"the wait for the upgrades", stepIs(Lesson::TAP_MORE_TIMES, 2)},
        {"buying upgrades", [] { return UpgradeHelper::Record(UpgradeType::Blacksmith).level == 1; }},
        {"forging", [] { return IsVisible("ForgeDialog/Panel/Forging"); }},
        {"the new gun", [] { return IsVisible("ForgeDialog/Panel/Success"); }},
        {"the farewell", stepIs(Lesson::GOOD_LUCK, 4)},
        {"the farewell's save",
         [this] { return folder.Has(Config::savedata_file) && SavedOnDisk().tutorialStep.size() == 4; }},
    };
    Configure("/game_data/settings/first_enemy_special_test", "true");
    for (const auto& [moment, comes] : moments) {
        // Eleven moments with two ways of leaving make 22 runs, and SCOPED_TRACE names the one
        // that fails.
        for (const bool crash : {false, true}) {
            SCOPED_TRACE(std::string(crash ? "crashing in " : "quitting in ") + moment);
            // Without the file the next start is a first run, so nothing carries over from the
            // round before.
            folder.Remove(Config::savedata_file);
            Start();
            FollowUntil(comes);
            crash ? Kill() : Quit();
            // Without a file this is a first run again, which opens with the lost fight.
            int next = Lesson::FIGHT_THE_LAST_ENEMY;
            // Counts up to the first id missing from the file: with 1 and 2 saved, the game must
            // go on with 3.
            if (folder.Has(Config::savedata_file)) {
                const std::vector<int> finished = SavedOnDisk().tutorialStep;
                while (std::ranges::count(finished, next) > 0) {
                    ++next;
                }
            }
            Start();
            Wait(1.6);
            EXPECT_EQ(CurStep(), next);
            FollowToTheEnd();
            // Exactly level 3, and one forging below: a higher number would mean that something
            // was done again after the restart.
            for (const UpgradeType stat : {UpgradeType::MaxDamage, UpgradeType::Blacksmith, UpgradeType::Luck}) {
                EXPECT_EQ(UpgradeHelper::Record(stat).level, 3) << NameOf(stat);
            }
            EXPECT_EQ(Saved().forgingLevel, 1);
            EXPECT_TRUE(Saved().unlockedItems.empty());
            // Ends the running game before the next round removes its file and starts another.
            Quit();
        }
    }
}

TEST_F(TutorialTest, NothingCanBeBoughtOrResetAheadOfTheStepThatTeachesIt) {
    // 500 coins are more than the step costs, so it is the tutorial and not the price that holds
    // the buttons back.
    StartAfter({1, 2}, 500.0);
    EXPECT_FALSE(IsEnabled("BottomBar/Upgrades"));
    Press("BottomBar/Upgrades");
    Wait(0.3);
    EXPECT_EQ(CurStep(), Lesson::OPEN_UPGRADES);
    for (const char* button : {"MinDamage/Buy", "Blacksmith/Buy", "Luck/Buy", "Research", "TopBar/Settings"}) {
        EXPECT_FALSE(IsEnabled(button)) << button;
    }
    // Goes for the forge from inside the upgrades dialog, a way round the disabled button in the
    // bottom bar, and must open nothing.
    Tap("Blacksmith/Forge");
    EXPECT_FALSE(IsVisible("ForgeDialog/Panel"));

    FollowUntil([] { return Saved().tutorialStep.size() == 3; });
    // The step charges three times 60, which leaves 320 of the 500 coins.
    EXPECT_EQ(Saved().softAmount, 500.0 - 3 * 60.0);
    EXPECT_FALSE(IsEnabled("BottomBar/Forge"));
    FollowToStep(Lesson::GOOD_LUCK);
    EXPECT_FALSE(IsEnabled("TopBar/Settings"));
}

TEST_F(TutorialTest, ThePointerLeadsBackFromAWrongTabAndFromClosedDialogs) {
    StartAfter({1, 2}, 500.0);
    Press("BottomBar/Upgrades");
    ExpectPointerOn("MaxDamage/Buy");
    EXPECT_TRUE(Shows("Buy Max Damage"));
    // On the wrong tab the pointer shows the way back, and the bubble is hidden because its text
    // speaks of a button that is not on this tab.
    Press("SoldierTab");
    ExpectPointerOn("WeaponTab");
    EXPECT_FALSE(IsVisible("Tutorial/Bubble"));
    Press("WeaponTab");
    ExpectPointerOn("MaxDamage/Buy");
    // With the dialog closed, the pointer goes one stage further back, to the button that opens
    // it.
    Press("UpgradeDialog/Panel/Close");
    Wait(0.3);
    ExpectPointerOn("BottomBar/Upgrades");
    EXPECT_FALSE(IsVisible("Tutorial/Bubble"));

    FollowToStep(Lesson::MAKE_NEW_WEAPON);
    Press("BottomBar/Forge");
    ExpectPointerOn("Buttons/Forge");
    Press("Main/Close");
    Wait(0.3);
    ExpectPointerOn("BottomBar/Forge");
    FollowToTheEnd();
}

TEST_F(TutorialTest, ThePointerAndTheBubbleDoNotHangOverAnotherDialog) {
    StartAfter({1, 2}, 500.0);
    Press("BottomBar/Upgrades");
    ExpectPointerOn("MaxDamage/Buy");
    // An hour away brings up the welcome-back dialog on top of the upgrades dialog.
    Away(3600.0);
    ASSERT_TRUE(WaitUntil([] { return IsVisible("WelcomeBackDialog/Panel"); }));
    Step();
    EXPECT_FALSE(IsVisible(Hand));
    EXPECT_FALSE(IsVisible("Tutorial/Bubble"));
    // Both dialogs must be out of the way before the pointer and the bubble return to the button
    // they had left.
    Press("WelcomeBackDialog/Panel/Choices/Claim");
    Press("RewardDialog/Panel/Claim");
    ExpectPointerOn("MaxDamage/Buy");
    EXPECT_TRUE(IsVisible("Tutorial/Bubble"));
}

TEST_F(TutorialTest, TheFarewellWaitsUntilTheNewGunHasBeenPutAway) {
    StartAfter({1, 2, 3}, 500.0);
    FollowUntil([] { return IsVisible("ForgeDialog/Panel/Success"); });
    // The forging step is already recorded as finished while the dialog is still open, yet
    // CurStep() must stay on it.
    EXPECT_THAT(Saved().tutorialStep, ElementsAre(1, 2, 3, 4));
    // Far longer than the delay measured below, so it is the open dialog that holds the farewell
    // back.
    Wait(5.0);
    EXPECT_EQ(CurStep(), Lesson::MAKE_NEW_WEAPON);
    EXPECT_FALSE(IsVisible(Hand));

    Press("Success/Equip");
    ASSERT_TRUE(WaitUntil([] { return !PopupManager::Instance->forgePopup->IsActive(); }));
    // The farewell comes between 1.4 and 1.6 seconds after the dialog has gone.
    Wait(1.4);
    EXPECT_EQ(CurStep(), Lesson::MAKE_NEW_WEAPON);
    Wait(0.2);
    EXPECT_EQ(CurStep(), Lesson::GOOD_LUCK);
    EXPECT_FALSE(TutorialManager::Instance->TutorialMode());
}

TEST_F(TutorialTest, APlayerWithoutCoinsCanEarnThemInEitherStep) {
    StartAfter({1, 2}, 0.0);
    // Shoots until the balance reaches the given sum. The tap limit keeps it from looping forever
    // if no coins come.
    const auto earn = [this](double coins) {
        for (int tap = 0; tap < 1500 && Saved().softAmount < coins; ++tap) {
            Tap(Fight);
            Step(3);
        }
    };
    // Three upgrades at 60 coins each come to 180.
    earn(180.0);
    FollowToStep(Lesson::MAKE_NEW_WEAPON);
    // The forge is paid for separately, so the coins have to be earned again once the upgrades
    // have used them up.
    earn(UpgradeHelper::Record(UpgradeType::Blacksmith).value);
    FollowToTheEnd();
}

TEST_F(TutorialTest, AStepThatIsAlreadyDoneEndsAsItsDialogOpens) {
    StartAfter({1, 2}, 500.0);
    // The upgrades are put at their goal directly in the save, so nothing is left to buy when the
    // dialog opens. It must close by itself and the tutorial move on to the forge.
    for (const UpgradeType stat : {UpgradeType::MaxDamage, UpgradeType::Blacksmith, UpgradeType::Luck}) {
        UpgradeHelper::Record(stat).level = 3;
    }
    Press("BottomBar/Upgrades");
    ExpectPointerOn("BottomBar/Forge");
    EXPECT_FALSE(PopupManager::Instance->IsAnyPopupOpen());
}

TEST_F(TutorialTest, FinishingAStepOverAndOverSkipsNothing) {
    StartAfter({1}, 500.0);
    FollowToStep(Lesson::TAP_MORE_TIMES);
    // Asks again and again for the same step to finish, until the next one begins. Only step 2 may
    // be added to the list, and the nine upgrades must still be bought later.
    for (int coin = 0; coin < 20 && CurStep() == Lesson::TAP_MORE_TIMES; ++coin) {
        TutorialManager::Instance->FinishStep(true);
        Step(10);
    }
    EXPECT_THAT(Saved().tutorialStep, ElementsAre(1, 2));
    FollowToTheEnd();
    EXPECT_EQ(Saved().persistentData.upgrades, 9);
}

TEST_F(TutorialTest, AnyFiveSavedIdsCountAsAFinishedTutorial) {
    // Five entries are enough whatever they are, even with a duplicate, a negative and an unknown
    // id among them.
    StartAfter({1, 7, 7, -3, 99}, 0.0);
    Wait(2.0);
    EXPECT_EQ(CurStep(), 0);
    EXPECT_TRUE(CanPress("TopBar/Settings"));
}

TEST_F(TutorialTest, PressingAnythingAtRandomStillGetsThrough) {
    for (const std::uint64_t seed : {1U, 2U, 3U, 4U}) {
        // A fixed seed repeats the same presses, so a failure can be played again.
        Random random(seed);
        // Seeds 1 and 2 play with both settings off, seed 3 with the opening fight and seed 4 with
        // the items unlocked.
        Configure("/game_data/settings/first_enemy_special_test", seed == 3 ? "true" : "false");
        Configure("/game_data/settings/all_items_unlocked", seed == 4 ? "true" : "false");
        // A blank save starts the player afresh, whatever the seed before has left.
        Start(SaveData());
        for (int move = 0; move < 8000 && CurStep() != Lesson::GOOD_LUCK; ++move) {
            std::vector<Vec2> choices = UsableControls();
            // The fight is always among the choices, so the list is not empty even when no control
            // is enabled.
            choices.push_back(Fight);
            Tap(choices[random.Index(choices.size())]);
            Step(random.Between(0, 8));
            // Checked after every press: the settings, from which the game can be reset, must stay
            // out of reach until the farewell.
            ASSERT_FALSE(CanPress("TopBar/Settings")) << "seed " << seed;
        }
        EXPECT_EQ(CurStep(), Lesson::GOOD_LUCK) << "seed " << seed;
        // However wild the presses were, the tutorial has sold its nine upgrades and forged once,
        // as for a player who follows the pointer.
        EXPECT_EQ(Saved().persistentData.upgrades, 9);
        EXPECT_EQ(Saved().forgingLevel, 1);
    }
}

}  // namespace
}  // namespace scrapline
