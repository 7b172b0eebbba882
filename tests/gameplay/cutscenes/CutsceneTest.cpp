/*
 * Plays the two cutscenes that present an enemy, one requested directly from EnemyManager and one
 * reached through the scripted opening. Both tests patch the configuration before the game starts,
 * then shoot at moments when the fight has to stay on hold and check the card's texts against the
 * translated enemy names. A shot fired after the prompt has appeared is what hands control back to
 * the fight.
 */
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/animation/Animator.h"
#include "support/FightTest.h"

namespace scrapline {
namespace {

using CutsceneTest = FightTest;

TEST_F(CutsceneTest, TheShowHoldsTheFightUntilATapAfterItsPause) {
    PatchLevels(R"({"damage": 10})");
    StartFight();
    // The second time shows that it starts over.
    for (const int level : {0, 3}) {
        const double health = Saved().health;
        const Front front = WatchFront();
        // A null enemy must give the card of enemy_0, while the last entry gives enemy_3.
        EnemyManager::Instance->ShowTimeline(level == 0 ? nullptr : &EnemyManager::Instance->Enemies().back());
        // Shots fired before the prompt shows must not cut the show short.
        Shoot(3);
        EXPECT_FALSE(IsVisible("NewEnemyCutscene/Prompt/Text"));
        Wait(8.0);
        EXPECT_TRUE(IsVisible("NewEnemyCutscene/Prompt/Text"));
        EXPECT_EQ(TextOf("NewEnemyCutscene/Card/Name"), Translate(Format("enemy_{0}", level)));
        EXPECT_EQ(TextOf("NewEnemyCutscene/Card/Description"), Translate(Format("enemy_{0}_description", level)));

        // One of these shots closes the show and the other twelve must not leak through to the
        // enemy, hence the comparison with the state taken before the show began.
        Shoot(13);
        EXPECT_TRUE(Untouched(front));
        EXPECT_EQ(Saved().health, health);
        Wait(0.3);
        EXPECT_FALSE(IsVisible("NewEnemyCutscene"));
        EXPECT_TRUE(GameManager::Instance->AllowAttack());
    }
    EXPECT_EQ(TimesHeard("animation_unlock_new_enemy_close"), 2);
}

TEST_F(CutsceneTest, TheScriptedOpeningJumpsToTheLastEnemyAndIntroducesIt) {
    PatchSettings(R"({"first_enemy_special_test": true, "tut_first_enemy_level": 1, "tut_first_enemy_to_kill": 2,
                      "tut_player_damage_on_first_enemy": 30, "tut_player_damage_on_last_enemy": 7})");
    PatchLevels(R"({"shield": 9000, "damage": 100})");
    // The opening is played in clothes, so there must be some.
    Wear(BonusType::Armor, 1);
    Start();
    ASSERT_TRUE(WaitUntil([] { return TutorialManager::Instance->InOpeningFight(); }));
    Slay(2);
    EXPECT_EQ(Saved().curLevel, LevelCount - 1);

    // The street is empty while it shakes, and shots go nowhere.
    Shoot(10);
    EXPECT_TRUE(IsVisible("IntroEffect"));
    EXPECT_EQ(GameManager::Instance->CalculateIdleReward(3600, false), 0.0);
    EXPECT_EQ(TextOf("HealthPanel/Damage"), "7 ");
    EXPECT_TRUE(Shows(Translate("tut.fight_the_last_enemy_player_bubble_2")));

    ASSERT_TRUE(WaitUntil([] { return IsVisible("IntroCutscene/Prompt/Text"); }));
    EXPECT_EQ(TextOf("IntroCutscene/Card/Name"), Translate("enemy_3"));
    EXPECT_EQ(TimesHeard("creature_kraken_apear"), 1);
    Wait(0.2);
    Shoot();
    ASSERT_TRUE(WaitUntil([] { return Shows(Translate("tut.fight_the_last_enemy_enemy_bubble_1")); }));
    EXPECT_FALSE(IsVisible("TopBar"));
    Shoot();
    // The enemy's 25 hit points less the scripted 7 leave 18, so the patched shield of 9000 takes
    // nothing off this blow.
    EXPECT_EQ(Target().Health(), 18.0);
    EXPECT_FALSE(Target().animator->IsIn("Flinching")) << "the last enemy shrugs the blow off";
}

}  // namespace
}  // namespace scrapline
