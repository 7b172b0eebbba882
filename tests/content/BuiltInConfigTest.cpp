/*
 * Checks the game's own data.json against what the rules rely on: counts, ranges, rising values,
 * and texts that exist and take the right arguments. The fixture parses the document anew for
 * every test and keeps references into it, which the tests only read. ASSERT stands mainly where
 * later lines would index, divide or dereference; EXPECT lets a run go on and report further
 * mismatches. Many counts are exact, so adding a weapon, a quest or a language means changing the
 * number here as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

#include "data/ConfigReader.h"
#include "data/PrestigeUpgradeId.h"
#include "platform/text/Format.h"

namespace scrapline {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::Ge;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using testing::SizeIs;

// A file that cannot be opened gives an empty string, so a wrong name shows up only in what uses
// the text.
std::string ReadAsset(const std::string& name) {
    std::ifstream file(std::string(SCRAPLINE_ASSET_DIR) + "/" + name);
    return {std::istreambuf_iterator<char>(file), {}};
}

template <class Range, class Projection>
auto Distinct(const Range& range, Projection projection) {
    // The element type is whatever the projection returns, without reference and const, since a
    // member pointer yields a const reference that a set cannot hold. The expression inside
    // decltype is never run, so an empty range is fine.
    std::set<std::remove_cvref_t<decltype(std::invoke(projection, *range.begin()))>> values;
    for (const auto& element : range) {
        values.insert(std::invoke(projection, element));
    }
    return values;
}

// The game trusts its own document, so what its rules take for granted is checked here.
class BuiltInConfig : public testing::Test {
protected:
    // The most that a whole outfit can give of one bonus.
    [[nodiscard]] int BestOutfit(BonusType type) const {
        // One piece counts per category, the best one, and the categories add up: two items of one
        // category giving 5 and 8 and one of another giving 3 make 11. A category without such an
        // item adds nothing.
        std::map<ItemCategory, int> best;
        for (const CustomizeItem& item : game.customizeItems) {
            if (item.bonusType == type) {
                best[item.category] = std::max(best[item.category], item.bonusAmount);
            }
        }
        return std::accumulate(best.begin(), best.end(), 0,
                               [](int sum, const auto& slot) { return sum + slot.second; });
    }

    // The English text exists and shows each of the arguments that the game passes with it.
    void ExpectText(const std::string& key, std::size_t argumentCount = 0) const {
        const auto& english = game.translations.at("en");
        // A failed ASSERT leaves only this helper, so the calling test goes on to its next key.
        ASSERT_TRUE(english.contains(key)) << key;
        // The brackets keep the markers from being mistaken for ordinary words, so finding one
        // shows that the text has a place for that argument.
        const std::array<FormatArg, 2> arguments{"[first]", "[second]"};
        std::string text;
        // Formatting gets just the arguments that the game would pass. If it throws, the key is
        // reported and the test does not end there.
        ASSERT_NO_THROW(text = FormatList(english.at(key), std::span(arguments).first(argumentCount))) << key;
        EXPECT_THAT(text, Not(IsEmpty())) << key;
        for (const FormatArg& argument : std::span(arguments).first(argumentCount)) {
            EXPECT_THAT(text, HasSubstr(FormatValue(argument))) << key;
        }
    }

    // The order of these members matters: each reference is bound into the one declared before it,
    // and members are initialised in the order of declaration.
    const GameMasterData document = ReadConfig(ReadAsset("data.json"));
    const GameData& game = document.gameData;
    const SettingsData& settings = game.settings;
    const std::vector<EnemyData>& levels = game.enemies.at(0);
};

TEST_F(BuiltInConfig, PassesTheTestsOfADownload) {
    EXPECT_TRUE(IsAcceptedDownload(document));
    // Comparing with nullopt, and not just testing for a value, lets a failure print what came
    // back.
    EXPECT_EQ(WhyUnplayable(document), std::nullopt);
}

TEST_F(BuiltInConfig, EveryLevelHasItsOwnEnemyAndIsAStepUp) {
    ASSERT_THAT(levels, SizeIs(45));
    // Distinct values are collected first, so 45 of them mean that no two levels share an enemy,
    // and the range keeps every id within the templates.
    EXPECT_THAT(Distinct(levels, &EnemyData::id), AllOf(SizeIs(45), Each(AllOf(Ge(0), Le(EnemyTemplateCount - 1)))));
    for (std::size_t level = 0; level < levels.size(); ++level) {
        SCOPED_TRACE(level);
        const EnemyData& enemy = levels[level];
        EXPECT_TRUE(enemy.enabled);
        EXPECT_THAT(enemy.numberOfEnemies, AllOf(Not(IsEmpty()), Each(AllOf(Ge(1), Le(3)))));
        // Larger enemies would hide one another's faces.
        EXPECT_THAT(enemy.scale, AllOf(SizeIs(2), Each(AllOf(Ge(0.9F), Le(1.05F)))));
        EXPECT_GE(enemy.attackInterval, 1.0F);
        // The reset offer needs a kill on the last level but one that does not yet open the last.
        EXPECT_GE(enemy.destroyToUnlockNext, 2);
        // The first level has nothing to be compared with. From the second on, both health and
        // reward must rise strictly; equal values fail.
        if (level > 0) {
            EXPECT_GT(enemy.hp, levels[level - 1].hp);
            EXPECT_GT(enemy.reward, levels[level - 1].reward);
        }
    }
}

TEST_F(BuiltInConfig, ANewPlayerCanEarnFromTheStart) {
    EXPECT_EQ(levels.at(0).shield, 0.0);
    EXPECT_GT(levels.at(0).reward, 0.0);
    EXPECT_LE(settings.startSoft, 100.0F);
    EXPECT_EQ(settings.playerHp, 1000.0);  // What a reset gives, whatever is configured.

    constexpr int StartingFitness = 19;
    // At least 100 entries are demanded before the sum below reads the first 19.
    ASSERT_THAT(settings.autoSwingUpgrades, AllOf(SizeIs(Ge(100)), Each(Gt(0.0F))));
    const auto table = settings.autoSwingUpgrades.begin();
    // Adds up the first 19 entries and scales the sum: 19 entries of 1.0 and a multiplicator of
    // 0.5 would give 9.5, within the 5 to 30 allowed.
    const float perMinute = settings.autoSwingMultiplicator * std::accumulate(table, table + StartingFitness, 0.0F);
    EXPECT_THAT(perMinute, AllOf(Ge(5.0F), Le(30.0F)));
    EXPECT_GT(settings.idleInitialTime, 0.0F);
    EXPECT_THAT(settings.healthUpgrades, AllOf(Not(IsEmpty()), Each(Gt(0.0F))));
}

TEST_F(BuiltInConfig, FeaturesOpenOneAtATime) {
    // A set drops duplicates, so eight elements prove that no two of the features open at the same
    // level; two that shared one would leave seven.
    const std::set<int> opening{settings.streakAppearMinLevel,  settings.questsFeatureUnlock,
                                settings.rageShowOnEnemy,       settings.showShopOnEnemy,
                                settings.showAdsOnNoEnemy,      settings.showSkipitsOnNoEnemy,
                                settings.showPrestigeOnNoEnemy, settings.showDroneOnEnemy};
    EXPECT_THAT(opening, AllOf(SizeIs(8), Each(AllOf(Ge(2), Le(13)))));
}

TEST_F(BuiltInConfig, TheScriptedOpeningIsOffAndWouldEndInDefeat) {
    EXPECT_FALSE(settings.firstEnemySpecialTest);
    EXPECT_FALSE(settings.allItemsUnlocked);
    // With 45 levels the last index is 44 and the setting may reach 43, so at least one level
    // always lies beyond it.
    EXPECT_THAT(settings.tutFirstEnemyAttack, AllOf(Ge(0), Le(std::ssize(levels) - 2)));

    const EnemyData& kraken = levels.back();
    EXPECT_EQ(kraken.id, 20);
    EXPECT_THAT(kraken.numberOfEnemies, Each(1));
    // The least that one hit can take from a player in the best armour. It must be above zero,
    // since the health is divided by it below.
    const double harm = kraken.damage - BestOutfit(BonusType::Armor);
    ASSERT_GT(harm, 0.0);

    constexpr double SlowestAttack = 3.5;
    constexpr double FranticTapsPerSecond = 20.0;
    const double health =
        settings.tutLastEnemyAttacksToKillPlayer * kraken.damage + BestOutfit(BonusType::HealthIncreased);
    // With a damage of 100, a harm of 80, 4 attacks and 40 bonus health, the player has 440 health
    // and falls on the 6th hit. One more interval is added for margin: 7 times 3.5 is 24.5
    // seconds, or 490 taps, and the enemy must have more health than those can remove.
    const double seconds = (std::ceil(health / harm) + 1.0) * SlowestAttack;
    EXPECT_GT(kraken.hp, seconds * FranticTapsPerSecond * settings.tutLastEnemyDamage);
}

TEST_F(BuiltInConfig, WeaponsAscendInTheOrderOfTheirPictures) {
    ASSERT_THAT(game.weapons, SizeIs(23));
    for (std::size_t position = 0; position < game.weapons.size(); ++position) {
        // The stored number must equal the position in the list, so a weapon cannot be inserted or
        // moved without renumbering.
        EXPECT_EQ(game.weapons[position].weapon, static_cast<int>(position));
        // The first weapon is measured against zero, each later one against its predecessor, so
        // damage is positive and strictly rising.
        EXPECT_GT(game.weapons[position].damage, position == 0 ? 0.0 : game.weapons[position - 1].damage);
    }
    EXPECT_LE(game.weapons.front().damage, 10.0);
    EXPECT_LE(game.weapons.back().damage,
              12'000'000'001.0);  // The damage that the scripted opening's gun is shown for.
}

TEST_F(BuiltInConfig, EveryQuestCanBeFinished) {
    ASSERT_THAT(game.quests, SizeIs(12));
    EXPECT_THAT(Distinct(game.quests, &QuestData::id), SizeIs(12));
    EXPECT_THAT(Distinct(game.quests, &QuestData::type),
                AllOf(SizeIs(12), Each(AllOf(Ge(QuestType::KILL_ENEMIES), Le(QuestType::USE_CHAINSAW)))));
    for (const QuestData& quest : game.quests) {
        // This relies on the order of the enumerators: a type placed between these two counts as a
        // stat quest. Such a quest has to start at 2 or more, others at 1 or more.
        const bool forStat =
            quest.type >= QuestType::REACH_LUCK_LEVEL && quest.type <= QuestType::REACH_AUTOSWING_LEVEL;
        EXPECT_THAT(quest.amountFrom, AllOf(Ge(forStat ? 2 : 1), Le(quest.amountTo))) << quest.title;
    }
    // No more quests may run at once than the twelve that exist.
    EXPECT_THAT(settings.concurrentTasksCount, AllOf(Ge(1), Le(12)));
    EXPECT_THAT(settings.taskClaimCoinsRewardMinMaxPercentage, SizeIs(2));
}

TEST_F(BuiltInConfig, EveryItemAndPrestigeUpgradeHasAnEffect) {
    ASSERT_THAT(game.customizeItems, SizeIs(31));
    EXPECT_THAT(Distinct(game.customizeItems, &CustomizeItem::id), AllOf(SizeIs(31), Each(Not(ItemName::None))));
    EXPECT_THAT(Distinct(game.customizeItems, &CustomizeItem::bonusAmount), Each(Gt(0)));
    EXPECT_THAT(Distinct(game.customizeItems, &CustomizeItem::bonusType),
                Each(Not(AnyOf(BonusType::CauldronFill, BonusType::LuckIncrease, BonusType::BetterTrade,
                               BonusType::LifeSteal))));

    using Id = PrestigeUpgradeId;
    // Comparing whole sets fails for an id that is missing as well as for one that is not
    // expected.
    EXPECT_EQ(Distinct(game.prestigeUpgrades, &PrestigeUpgradeData::id),
              (std::set<std::string>{Id::AdditionalInitialDamage, Id::ChainsawAppearChance, Id::CoinStart,
                                     Id::EnemyInstantKill, Id::AutoAttack, Id::IdleReward, Id::CheaperUpgrades,
                                     Id::ExtraSkipits, Id::ExtraGems, Id::ExtraCoins, Id::ConversionRate, Id::Armor}));
    for (const PrestigeUpgradeData& upgrade : game.prestigeUpgrades) {
        // An upgrade has either one step or three, and the next check demands a cost for each of
        // its bonuses.
        EXPECT_THAT(upgrade.bonusAmount, AllOf(SizeIs(AnyOf(1, 3)), Each(Gt(0.0)))) << upgrade.id;
        EXPECT_THAT(upgrade.cost, AllOf(SizeIs(upgrade.bonusAmount.size()), Each(Gt(0.0)))) << upgrade.id;
    }
}

TEST_F(BuiltInConfig, EveryOfferCanBeShownAndEveryPackHasAPrice) {
    const AdsSettingsData& ads = settings.adSettings;
    EXPECT_EQ(ads.chanceIncome, 0.0F);  // These two picks would show no offer.
    EXPECT_EQ(ads.chanceDamage, 0.0F);
    EXPECT_THAT(ads.wheelGemsReward, Each(SizeIs(4)));
    EXPECT_THAT((std::array{ads.coinsRewardPercent, ads.coinsRewardRecordPercent, ads.wheelCoinsRewardPercent,
                            ads.wheelCoinsRewardRecordPercent}),
                Each(SizeIs(2)));

    EXPECT_THAT(Distinct(game.multipliers, &Multiplier::type), SizeIs(3));
    EXPECT_THAT(Distinct(game.multipliers, &Multiplier::title),
                SizeIs(game.multipliers.size()));  // They key cooldowns.

    EXPECT_THAT(Distinct(game.inapps, [](const auto& entry) { return entry.second.category; }), SizeIs(5));
    const auto prices = nlohmann::json::parse(ReadAsset("store.json"));
    // The local store names them as the shop does, in the device's language.
    for (const auto& [productId, pack] : game.inapps) {
        // Indexing a const JSON object with a missing key is undefined in this library, so the key
        // is asserted first.
        ASSERT_TRUE(prices.contains(productId)) << productId;
        const auto& titles = prices[productId].at("title");
        // Equal counts, together with the lookup of every language below, leave no room for a
        // title in a language that the game lacks.
        EXPECT_EQ(titles.size(), game.settings.languages.size()) << productId;
        for (const Language& language : game.settings.languages) {
            // The store's titles go by the first two letters of the key, so pt-BR would be looked
            // up as pt. A missing title reads as empty and fails the comparison without throwing.
            EXPECT_EQ(titles.value(language.key.substr(0, 2), ""), game.translations.at(language.key).at(pack.title))
                << productId << " " << language.key;
        }
    }
    EXPECT_TRUE(Distinct(game.leaderboard, &Leaderboard::id).contains("prestige_points"));
}

TEST_F(BuiltInConfig, EveryKeyItNamesHasAnEnglishTextWithTheRightArguments) {
    for (const EnemyData& enemy : levels) {
        // The keys are built from the enemy's id and not from its level: id 20 needs enemy_20 and
        // enemy_20_description, wherever it stands in the list.
        ExpectText(Format("enemy_{0}", enemy.id));
        ExpectText(Format("enemy_{0}_description", enemy.id));
    }
    for (const CustomizeItem& item : game.customizeItems) {
        ExpectText(item.title);
        ExpectText(item.description, 1);
    }
    for (const PrestigeUpgradeData& upgrade : game.prestigeUpgrades) {
        ExpectText("prestige_item." + upgrade.id + ".name");
        // An upgrade with several steps must show its amount in the description. With a single
        // step no argument is passed, and the text only has to exist and format.
        ExpectText("prestige_item." + upgrade.id + ".description", upgrade.bonusAmount.size() > 1 ? 1 : 0);
    }
    for (const QuestData& quest : game.quests) {
        // A KILL_ENEMY title must show two arguments, every other quest title one.
        ExpectText(quest.title, quest.type == QuestType::KILL_ENEMY ? 2 : 1);
    }
    for (const auto& [productId, pack] : game.inapps) {
        ExpectText(pack.title);
        // Descriptions are required of Elite packs only; the others need just a title.
        if (pack.category == InAppCategory::Elite) {
            ExpectText(pack.description);
        }
    }
    for (const Multiplier& multiplier : game.multipliers) {
        ExpectText(multiplier.title);
        ExpectText(multiplier.description, 1);
        ExpectText(multiplier.durationDescription, 1);
    }
    EXPECT_THAT(game.speech, SizeIs(Ge(12)));
    for (const auto& conversation : game.speech) {
        for (const std::string& line : conversation) {
            ExpectText(line);
        }
    }
    // One name for every third power of ten: (63 - 6) / 3 + 1 = 20.
    EXPECT_THAT(settings.largeNumberNames, SizeIs(Ge(20)));  // 10^6 to 10^63.
    for (const std::string& name : settings.largeNumberNames) {
        ExpectText(name);
    }
    EXPECT_THAT(settings.languages, SizeIs(7));
}

TEST_F(BuiltInConfig, RemindersNameTheRewardOnlyWhenThereIsOne) {
    // This has to be an ASSERT, because the next line dereferences the notifications.
    ASSERT_TRUE(game.notifications && game.notifications->enabled);
    const Notifications& reminders = *game.notifications;
    EXPECT_THAT(reminders.triggerTimes, Not(IsEmpty()));
    // Every title and text must have the place for the reward, and an empty list fails too.
    EXPECT_THAT((std::array{reminders.titles, reminders.texts}), Each(AllOf(Not(IsEmpty()), Each(HasSubstr("{0}")))));
    // Not even an opening brace may appear in these variants, since there is no reward to put in
    // its place.
    EXPECT_THAT((std::array{reminders.titlesNoDamage, reminders.textsNoDamage}),
                Each(AllOf(Not(IsEmpty()), Each(Not(HasSubstr("{"))))));
}

}  // namespace
}  // namespace scrapline
