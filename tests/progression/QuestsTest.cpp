/*
 * Checks how quests are drawn, shown, progressed and finished. Tests usually cut the templates
 * down with Offer, start from a save made by AtLevel, and then move the game on by raising events,
 * tapping or calling CustomizeManager. Results come from the saved quest records or from the text
 * of the task dialog. Configuration has to be changed before Start, because the draw happens at
 * loading or when a level opens.
 */
#include <algorithm>
#include <set>

#include "core/events/EventBroker.h"
#include "data/Shortcuts.h"
#include "platform/text/Format.h"
#include "progression/clothing/CustomizeManager.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

class QuestsTest : public GameTest {
protected:
    // Leaves only these templates, with ids from 1 and always the same amount.
    void Offer(const std::vector<std::string>& types, int amount) {
        // Format turns doubled braces into single ones, so each title ends up as {0}|{1}. Those
        // two placeholders are filled when the quest is shown, and the bar keeps the values apart
        // in the expected texts. An empty list of types gives the valid array [].
        std::string list;
        int id = 0;
        for (const std::string& type : types) {
            list += Format(
                R"({0}{{"id": {1}, "type": "{2}", "title": "{{0}}|{{1}}", "amount_from": {3}, "amount_to": {3}}})",
                list.empty() ? "" : ",", ++id, type, amount);
        }
        Configure("/game_data/quests", "[" + list + "]");
    }

    [[nodiscard]] SaveData AtLevel(int level) const {
        SaveData save = TutorialDone();
        save.level = level;
        // With quests already enabled, the draw does not have to wait for the unlocking level.
        save.questsEnabled = true;
        return save;
    }

    // Returns a copy, so call it again after progress. The quest must be in play, as the result of
    // the lookup is dereferenced unchecked.
    static QuestSaveData Record(int id) { return *Quest(id).SaveData(); }

    static void OpenLevel(int level) {
        Saved().level = level;
        // Setting the level in the save tells nobody; the event is what makes the game react to
        // it.
        EventBroker::ExecuteEvent(EventManagerEnum::NEW_ENEMY, false);
    }

    // The description and the percentage of each row, by the quest's id.
    std::map<int, std::string> Rows() {
        Press("BottomBar/Tasks");
        Wait(0.3);
        std::map<int, std::string> rows;
        for (const QuestSaveData& record : Saved().questsSaveData) {
            const std::string row = Format("Task{0}/", record.questId);
            // A long list does not fit the dialog, so the row is brought into view before its
            // texts are read.
            ScrollTo(row + "Description");
            rows[record.questId] = TextOf(row + "Description") + " " + TextOf(row + "Dial/Plate");
        }
        Press("TasksDialog/Panel/Close");
        return rows;
    }
};

TEST_F(QuestsTest, TheyOpenAtTheirLevelWithDistinctTemplates) {
    Configure("/game_data/settings/quests_feature_unlock", "3");
    Start(TutorialDone());
    // Saved levels count from 0 and the setting counts from 1, so an unlock at 3 happens on level
    // 2 and not before.
    OpenLevel(1);
    EXPECT_FALSE(IsEnabled("BottomBar/Tasks") || IsEnabled("BottomBar/Wardrobe"));
    EXPECT_TRUE(Saved().questsSaveData.empty());

    OpenLevel(2);
    EXPECT_TRUE(IsEnabled("BottomBar/Tasks") && IsEnabled("BottomBar/Wardrobe"));
    std::set<int> ids;
    for (const QuestSaveData& record : Saved().questsSaveData) {
        ids.insert(record.questId);
    }
    // A set drops repeats, so its size matches the task count only if no template was drawn twice.
    EXPECT_EQ(std::ssize(ids), Settings().concurrentTasksCount);

    const std::vector<QuestSaveData> drawn = Saved().questsSaveData;
    Restart();
    EXPECT_EQ(Saved().questsSaveData, drawn);
}

TEST_F(QuestsTest, EachKindDrawsAndShowsItsOwnGoal) {
    Offer({"KILL_ENEMIES", "KILL_ENEMY", "REACH_MAP_LEVEL", "REACH_LUCK_LEVEL", "EARN_COINS", "UPGRADE_LUCK"}, 10);
    // As many tasks as templates, so the draw must take all six and the ids are known in advance.
    Configure("/game_data/settings/concurrent_tasks_count", "6");
    SaveData save = AtLevel(41);
    save.softAmount = 12345.0;
    save.upgradeSaveData = {{.upgradeType = UpgradeType::Luck, .level = 4}};
    Start(save);
    EXPECT_EQ(Record(4).progressGoal, 10.0);
    EXPECT_EQ(Record(5).goal, 1234.5);
    // Amount 10 means something different to each kind. The map goal, 41 plus 10, is held at the
    // last level and shown as 45; the luck goal is level 4 plus 10; the coin goal is 10 percent of
    // 12345, shown rounded as 1 235. The last kind fills neither placeholder.
    const std::map<int, std::string> expected{{1, "10| 0%"},  {2, "42|10 0%"},  {3, "45| 93%"},
                                              {4, "14| 35%"}, {5, "1 235| 0%"}, {6, "| 0%"}};
    EXPECT_EQ(Rows(), expected);
}

TEST_F(QuestsTest, TheDrawStopsAtTheTemplatesThatCanBeFinished) {
    Offer({"KILL_ENEMY", "REACH_MAP_LEVEL", "KILL_ENEMIES"}, 5);
    // The index counts from 0, so this gives the third template the id of the first. Past the end
    // of the map REACH_MAP_LEVEL cannot be dealt either, which leaves one quest out of three
    // templates, however many tasks are asked for.
    Configure("/game_data/quests/2/id", "1");
    Configure("/game_data/settings/concurrent_tasks_count", "2000000000");
    Start(AtLevel(500));
    ASSERT_EQ(Saved().questsSaveData.size(), 1U);
    EXPECT_EQ(Record(1).enemyId, 44);
}

// The chainsaw comes only with its prestige upgrade. Three templates for three tasks leave the draw no choice.
TEST_F(QuestsTest, AChainsawTaskIsDealtOnlyToAPlayerWhoHasTheChainsaw) {
    Offer({"KILL_ENEMIES", "USE_CHAINSAW", "EARN_COINS"}, 2);
    Configure("/game_data/settings/quests_feature_unlock", "2");
    // One defeated enemy now opens the next level, and the huge weapon damage below makes that
    // quick. Quests unlock there, so the draw happens during play and not at loading.
    Configure("/game_data/enemies/0/0/destroy_to_unlock_next", "1");
    const auto idsInPlay = [] {
        std::set<int> ids;
        for (const QuestSaveData& record : Saved().questsSaveData) {
            ids.insert(record.questId);
        }
        return ids;
    };
    for (const bool owner : {false, true}) {
        SCOPED_TRACE(owner ? "with the chainsaw" : "without it");
        SaveData save = TutorialDone();
        save.weaponDamage = 1e6;
        if (owner) {
            // Level 0 of the upgrade already counts as owning the chainsaw.
            save.prestigeUpgradesSaveData = {{"enemy_instant_kill", 0}};
        }
        Start(save);
        ASSERT_TRUE(Saved().questsSaveData.empty());
        ASSERT_TRUE(WaitUntil([this] {
            Tap(Vec2{360.0F, 700.0F});
            return Saved().level == 1;
        }));
        EXPECT_EQ(idsInPlay(), (owner ? std::set{1, 2, 3} : std::set{1, 3}));
        Quit();
    }

    // A task that a save already holds stays.
    SaveData save = AtLevel(1);
    save.questsSaveData = {{.questId = 2, .goal = 2.0}};
    Start(save);
    // The saved chainsaw task keeps its slot without the upgrade, and the draw fills the other two
    // with 1 and 3.
    EXPECT_EQ(idsInPlay(), (std::set{1, 2, 3}));
}

TEST_F(QuestsTest, WithoutTemplatesASavedQuestIsLeftOutOfTheList) {
    Offer({}, 0);
    SaveData save = AtLevel(5);
    save.questsSaveData = {{.questId = 7, .goal = 3.0}};
    Start(save);
    Press("BottomBar/Tasks");
    Wait(0.3);
    // With no template at all there is nothing to move the quest to, so the dialog must open
    // without its row.
    EXPECT_FALSE(IsVisible("Task7"));
}

TEST_F(QuestsTest, AMapGoalStaysOnAShortMapAndFinishesWhenItIsPassed) {
    Offer({"REACH_MAP_LEVEL"}, 30);
    const std::string level = R"({"id": 0, "hp": 10, "no_of_enemies": [1]})";
    Configure("/game_data/enemies", Format("[[{0}, {0}, {0}, {0}]]", level));
    Start(AtLevel(1));
    // The map has four levels, numbered 0 to 3, so a goal of 1 plus 30 is cut to 3.
    EXPECT_EQ(Record(1).goal, 3.0);
    Saved().questsSaveData[0].goal = 1.0;
    OpenLevel(2);
    EXPECT_TRUE(Record(1).finished);
}

TEST_F(QuestsTest, ASavedQuestWhoseTemplateIsGoneMovesToTheFirstAndCanStillFinish) {
    Offer({"REACH_MAP_LEVEL"}, 1);
    SaveData save = AtLevel(44);
    save.questsSaveData = {{.questId = 99, .goal = 120.0}};
    Start(save);
    ASSERT_EQ(Saved().questsSaveData.size(), 1U);
    // Level 44 is below the saved goal of 120, so the quest can finish only because the goal is
    // brought back within the map.
    EXPECT_TRUE(Record(1).finished);
}

TEST_F(QuestsTest, AGoalOfNothingShowsNoneOrAll) {
    Offer({"EARN_COINS"}, 10);
    Start(AtLevel(0));
    // The goal is a share of the coins held, and this save holds none. Progress of 0 out of 0 must
    // then read 0 percent until the quest is finished and 100 percent afterwards.
    ASSERT_EQ(Record(1).goal, 0.0);
    EXPECT_EQ(Rows()[1], "0| 0%");
    CustomizeManager::Instance->FinishQuest(1);
    EXPECT_EQ(Rows()[1], "0| 100%");

    CustomizeManager::Instance->FinishQuest(2);
    EXPECT_TRUE(log.Contains("Quest with ID 2 not found."));
}

TEST_F(QuestsTest, ChainsawRunsFinishTheQuestOnceEvenBehindTheMap) {
    Offer({"USE_CHAINSAW"}, 2);
    SaveData save = AtLevel(5);
    save.prestigeUpgradesSaveData = {{"enemy_instant_kill", 0}};
    Start(save);
    Press("BottomBar/Map");
    // The amount is 2, so the second run finishes the quest. The third must not count or report it
    // again.
    for (const bool finished : {false, true, true}) {
        EventBroker::ExecuteEvent(EventManagerEnum::CHAINSAW_DEACTIVATED);
        EXPECT_EQ(Record(1).finished, finished);
    }
    EXPECT_EQ(Saved().finishedQuests, 1);
    EXPECT_EQ(std::ranges::count(ReportedEvents(), "finished_quests"), 1);
    Wait(0.3);
    Press("MapDialog/Panel/Close");
    Wait(0.3);
    EXPECT_TRUE(IsVisible("Tasks/Face/Badge"));
}

}  // namespace
}  // namespace scrapline
