/*
 * Takes quests from the kills that finish them, through the three taps that open the reward crate,
 * to the reward itself. Chances of 0 or 100 in the settings fix what a crate holds, so the outcome
 * does not depend on luck. The later tests start from a save whose quest is already finished and
 * end the game at awkward moments, to show that a reward is neither lost nor paid twice.
 */
#include <algorithm>

#include "data/Shortcuts.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

class QuestPlaythroughTest : public GameTest {
protected:
    // Shoots one enemy and returns what it paid. The tasks dialog holds the fight while the coins land, and stays open.
    double KillAndOpenTasks() {
        const double coins = Saved().softAmount;
        // The kill counter ends the shooting at the first death, so a call counts for one enemy.
        // The 100 taps bound the loop if nothing dies.
        const auto kills = Saved().persistentData.trees;
        for (int tap = 0; tap < 100 && Saved().persistentData.trees == kills; ++tap) {
            Tap(Vec2{360.0F, 700.0F});
        }
        Press("BottomBar/Tasks");
        // The balance is read after this wait because the coins reach it only once they have
        // landed.
        Wait(3.5);
        return Saved().softAmount - coins;
    }
};

TEST_F(QuestPlaythroughTest, AFinishedQuestWinsAnItemWhoseBonusActsOnceItIsWorn) {
    // A money chance of 0 leaves an item as the reward. The streak is put off to level 99 so that
    // the pay for successive kills can be compared.
    PatchConfig(R"({"game_data": {
        "settings": {"task_claim_money_reward_chance": 0, "streak_appear_min_level": 99},
        "quests": [{"id": 1, "type": "KILL_ENEMIES", "title": "quest.kill_enemies", "amount_from": 2, "amount_to": 2}],
        "customize_items": [{"id": "Slippers", "category": "Feet", "bonus_type": "COIN_REWARD", "bonus_amount": 50,
                             "title": "items.slippers.name", "description": "items.slippers.description"}]}})");
    // A large reward makes the later 50% bonus stand far outside the tolerance: 1000 would become
    // 1500.
    Configure("/game_data/enemies/0/0/reward", "1000");
    SaveData save = TutorialDone();
    save.questsEnabled = true;
    save.weaponDamage = 1e6;
    Start(save);

    const double plainReward = KillAndOpenTasks();
    ASSERT_GT(plainReward, 0.0);
    // One kill of the two that the quest asks for.
    EXPECT_EQ(TextOf("Task1/Dial/Plate"), "50%");
    EXPECT_FALSE(CanPress("Task1/Claim"));
    Press("TasksDialog/Panel/Close");

    KillAndOpenTasks();
    EXPECT_TRUE(IsVisible("Tasks/Face/Badge"));
    Press("Task1/Claim");
    // Two presses open the crate only halfway and unlock nothing yet. The third one opens it.
    Press("RewardBoxDialog/Panel/Box");
    Press("RewardBoxDialog/Panel/Box");
    EXPECT_EQ(TimesHeard("animation_presentbox_semi_open"), 2);
    EXPECT_TRUE(Saved().unlockedItems.empty());

    // An eager player goes on tapping while the crate bursts.
    const Vec2 box = CentreOf("RewardBoxDialog/Panel/Box");
    // The first of these taps opens the crate. The other four land on the same spot and must not
    // open it again.
    for (int tap = 0; tap < 5; ++tap) {
        Tap(box);
    }
    EXPECT_EQ(TimesHeard("animation_presentbox_open"), 1);
    EXPECT_TRUE(Shows("Slippers"));
    Press("RewardDialog/Panel/Claim");
    Wait(0.3);
    // The list still holds one quest, and the missing badge below shows that it is not a finished
    // one waiting to be claimed.
    ASSERT_EQ(Saved().questsSaveData.size(), 1U);
    EXPECT_FALSE(IsVisible("Tasks/Face/Badge"));
    EXPECT_TRUE(IsVisible("Wardrobe/Face/Badge"));
    // Owning the item is not enough: until it is worn, a kill pays what it paid before.
    EXPECT_NEAR(KillAndOpenTasks(), plainReward, 0.01);
    Press("TasksDialog/Panel/Close");

    Press("BottomBar/Wardrobe");
    Press("Room/Feet");
    Press("Content/Slippers");
    Press("WardrobeDialog/Panel/Close");
    // The worn item adds its 50%, so the kill pays one and a half times the plain reward.
    EXPECT_NEAR(KillAndOpenTasks(), plainReward * 1.5, 1.0);
}

TEST_F(QuestPlaythroughTest, QuittingBeforeTheBoxIsOpenLeavesTheQuestToBeClaimedOnce) {
    Configure("/game_data/settings/task_claim_money_reward_chance", "0");
    SaveData save = TutorialDone();
    save.questsEnabled = true;
    save.questsSaveData = {{.questId = 1, .finished = true}};
    Start(save);
    // The first round quits after two taps, one short of opening, so the quest must still be
    // claimable in the second. There the third tap opens the crate and the item counts, although
    // its reward dialog is never claimed.
    for (const int taps : {2, 3}) {
        Press("BottomBar/Tasks");
        Press("Task1/Claim");
        for (int tap = 0; tap < taps; ++tap) {
            Press("RewardBoxDialog/Panel/Box");
        }
        Restart();
    }
    EXPECT_EQ(Saved().unlockedItems.size(), 1U);
    EXPECT_TRUE(std::ranges::none_of(Saved().questsSaveData, &QuestSaveData::finished));
}

TEST_F(QuestPlaythroughTest, GemsOnScreenWhenTheGameEndsAreShownAgainAndPaidOnce) {
    // Money is certain, and within it gems rather than coins, two at a time.
    PatchConfig(R"({"game_data": {"settings": {"task_claim_money_reward_chance": 100,
        "task_claim_gems_reward_chance": 100, "task_claim_coins_reward_chance": 0,
        "task_claim_gems_reward_amount": 2}}})");
    const auto rewardShown = [] { return CanPress("RewardDialog/Panel/Claim"); };
    SaveData save = TutorialDone();
    save.questsEnabled = true;
    save.questsSaveData = {{.questId = 1, .finished = true}};
    Start(save);
    Press("BottomBar/Tasks");
    Press("Task1/Claim");
    for (int tap = 0; tap < 3; ++tap) {
        Press("RewardBoxDialog/Panel/Box");
    }
    ASSERT_TRUE(WaitUntil(rewardShown));

    // The reward is left unclaimed twice, first by a quit and then by a crash. Both times it must
    // come back with the same amount and with nothing paid yet.
    for (const bool crash : {false, true}) {
        crash ? Kill() : Quit();
        Start();
        ASSERT_TRUE(WaitUntil(rewardShown, 2.0)) << (crash ? "after a crash" : "after a quit");
        EXPECT_EQ(TextOf("RewardDialog/Panel/Amount"), "2");
        EXPECT_EQ(Saved().gemsAmount, 0.0);
    }
    Press("RewardDialog/Panel/Claim");
    EXPECT_EQ(Saved().gemsAmount, 2.0);
    Restart();
    // Once claimed, the reward must not return at the next start and be paid again.
    EXPECT_FALSE(WaitUntil(rewardShown, 2.0));
    EXPECT_EQ(Saved().gemsAmount, 2.0);
}

// A booking below nothing, as a hand-edited file may hold, takes nothing off the next reward.
TEST_F(QuestPlaythroughTest, ANegativeBookingInTheFileTakesNothingOffTheCratesGems) {
    PatchConfig(R"({"game_data": {"settings": {"task_claim_money_reward_chance": 100,
        "task_claim_gems_reward_chance": 100, "task_claim_coins_reward_chance": 0,
        "task_claim_gems_reward_amount": 2}}})");
    SaveData save = TutorialDone();
    save.questsEnabled = true;
    save.questsSaveData = {{.questId = 1, .finished = true}};
    save.unclaimedGemsAmount = -5.0;
    save.unclaimedSoftAmount = -7.0;
    Start(save);
    Press("BottomBar/Tasks");
    Press("Task1/Claim");
    for (int tap = 0; tap < 3; ++tap) {
        Press("RewardBoxDialog/Panel/Box");
    }
    ASSERT_TRUE(WaitUntil([] { return CanPress("RewardDialog/Panel/Claim"); }));
    // If the -5 booked in the file were counted in, the crate's two gems would come to -3.
    EXPECT_EQ(TextOf("RewardDialog/Panel/Amount"), "2");
    Press("RewardDialog/Panel/Claim");
    EXPECT_EQ(Saved().gemsAmount, 2.0);
    // The negative coin booking is gone as well, although the crate paid gems.
    EXPECT_EQ(Saved().unclaimedSoftAmount, 0.0);
}

}  // namespace
}  // namespace scrapline
