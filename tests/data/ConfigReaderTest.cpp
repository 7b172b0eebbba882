/*
 * Checks the path of a configuration from JSON text to its use: ReadConfig parses it,
 * IsAcceptedDownload decides whether a downloaded one may be taken, and WhyUnplayable names what
 * would keep the game from running. The reader throws one error for broken JSON and another for
 * values that do not fit. The later checks start from a valid fixture and spoil one thing at a
 * time.
 */
#include "data/ConfigReader.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/Config.h"
#include "support/FixtureFile.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::Key;

// The members are pasted in as raw JSON, so the caller supplies the quotes and commas; an empty
// string gives an empty game_data.
std::string WithGameData(const std::string& members) {
    return R"({"version": 15, "game_data": {)" + members + "}}";
}

GameMasterData Edited(const std::function<void(GameData&)>& edit) {
    GameMasterData config = ReadConfig(FixtureFile("config.json"));
    edit(config.gameData);
    return config;
}

TEST(ConfigReaderTest, ReadsKeysAndKeepsDefaults) {
    const GameData game = ReadConfig(FixtureFile("config.json")).gameData;
    EXPECT_EQ(game.settings.startHard, 2.5F);
    EXPECT_EQ(game.settings.bubbleMaxTime, 25.0F);
    // This is 2^53 + 1, which a double cannot hold, so the test fails if whole numbers pass
    // through floating point on the way.
    EXPECT_EQ(game.settings.valueRanges.at(0).to, 9'007'199'254'740'993);
    EXPECT_THAT(game.settings.adSettings.wheelGemsReward, ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
    EXPECT_EQ(game.translations.at("en").at("hello"), "Hi {0}");
    EXPECT_TRUE(game.notifications.value().enabled);
    EXPECT_TRUE(game.enemies.at(0).at(0).enabled);
    EXPECT_EQ(game.enemies.at(0).at(0).damage, 5.0);
    // ElementsAre also checks the order, and zinc before alloy is not alphabetical, so the
    // container must not sort its keys.
    EXPECT_THAT(game.inapps, ElementsAre(Key("zinc"), Key("alloy")));
    EXPECT_EQ(game.FindInApp("zinc")->hard, 3.0F);
}

TEST(ConfigReaderTest, TakesEnumerationsByNumberNameOrTextForm) {
    const GameData game = ReadConfig(FixtureFile("config.json")).gameData;
    EXPECT_EQ(game.enemies.at(0).at(0).map, EnvironmentType::desert);
    EXPECT_EQ(game.enemies.at(0).at(1).map, EnvironmentType::desert);
    EXPECT_EQ(game.customizeItems.at(0).bonusType, BonusType::LifeSteal);
    EXPECT_EQ(game.customizeItems.at(1).bonusType, BonusType::CoinReward);
    EXPECT_EQ(game.multipliers.at(0).type, MultiplierType::Coins);
}

TEST(ConfigReaderTest, NullCountsAsLeftOut) {
    const GameData game =
        ReadConfig(WithGameData(R"("settings": null, "notifications": null, "quests": null)")).gameData;
    // An object that was read is marked present even if its members are null, whereas a null
    // section is not.
    EXPECT_TRUE(game.present);
    EXPECT_FALSE(game.settings.present);
    EXPECT_FALSE(game.notifications);
}

TEST(ConfigReaderTest, TellsMalformedTextFromValuesThatDoNotFit) {
    // The fourth text has both a version of the wrong type and a missing end, and must count as
    // malformed. The last opens 100,000 arrays, which has to end in an error and not in an
    // exhausted stack.
    for (const std::string& text :
         std::vector<std::string>{"<html>", "{", "{} x", R"({"version": "x",)", std::string(100'000, '[')}) {
        EXPECT_THROW(static_cast<void>(ReadConfig(text)), ConfigSyntaxError) << text.substr(0, 40);
    }
    // Several of these lie just past a limit: 2147483648 is one more than an int holds, 1e39 is
    // too large for a float and 1e999 for a double. A null version is refused, unlike the null
    // sections in the test above.
    for (const std::string& text : std::vector<std::string>{
             "", " \n", "null", "[]", R"({"version": "x"})", R"({"version": null})", R"({"version": 1.5})",
             R"({"version": 2147483648})", R"({"version": 1e999})", WithGameData(R"("quests": {})"),
             WithGameData(R"("quests": [{"type": 19}])"), WithGameData(R"("quests": [{"type": "DANCE"}])"),
             WithGameData(R"("settings": {"start_coins": 1e39})")}) {
        EXPECT_THROW(static_cast<void>(ReadConfig(text)), ConfigValueError) << text;
    }
}

TEST(ConfigReaderTest, SurvivesDeepAndWideDocuments) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The reader has to get through an unknown member 100,000 levels deep and still pick up the
    // version that comes after it.
    EXPECT_EQ(ReadConfig(R"({"unused": )" + deep + R"(, "version": 16})").version, 16);

    const std::string wide = fmt::format(R"("weapons": [{}])", fmt::join(std::vector<std::string>(250'000, "{}"), ","));
    EXPECT_THROW(static_cast<void>(ReadConfig(WithGameData(wide))), ConfigValueError);
}

TEST(ConfigReaderTest, TestsADownloadInOrder) {
    EXPECT_TRUE(IsAcceptedDownload(Edited([](GameData&) {})));
    EXPECT_FALSE(IsAcceptedDownload(Edited([](GameData& game) { game.settings.droneDamage = 0; })));
    EXPECT_FALSE(IsAcceptedDownload(Edited([](GameData& game) { game.settings.adSettings.wheelGemsReward.clear(); })));
    // An earlier test that fails hides a record that a later one would miss.
    EXPECT_FALSE(IsAcceptedDownload(ReadConfig(R"({"version": 14})")));
    EXPECT_FALSE(IsAcceptedDownload(ReadConfig(WithGameData(""))));
    for (const std::string& text : {std::string(R"({"version": 15})"), WithGameData(R"("prestige_upgrades": [{}])"),
                                    WithGameData(R"("prestige_upgrades": [{}], "settings": {"drone_damage": 1})")}) {
        EXPECT_THROW(static_cast<void>(IsAcceptedDownload(ReadConfig(text))), ConfigValueError) << text;
    }
}

TEST(ConfigReaderTest, FindsDocumentsThatTheGameCannotRun) {
    // No value means that the game can run; otherwise the result holds the reason.
    EXPECT_EQ(WhyUnplayable(Edited([](GameData&) {})), std::nullopt);
    EXPECT_TRUE(WhyUnplayable(Edited([](GameData& game) { game.settings = {}; })));
    EXPECT_TRUE(WhyUnplayable(Edited([](GameData& game) { game.enemies.clear(); })));
    EXPECT_TRUE(WhyUnplayable(Edited([](GameData& game) { game.enemies[0].clear(); })));
    // The second record is spoiled here and below, so a check that looked only at the first would
    // not pass.
    EXPECT_TRUE(WhyUnplayable(Edited([](GameData& game) { game.enemies[0][1].numberOfEnemies.clear(); })));
    // Ids run from 0 to EnemyTemplateCount - 1, and these two cases sit just outside either end.
    EXPECT_TRUE(WhyUnplayable(Edited([](GameData& game) { game.enemies[0][1].id = EnemyTemplateCount; })));
    EXPECT_TRUE(WhyUnplayable(Edited([](GameData& game) { game.enemies[0][1].id = -1; })));
}

// The referrer's tail is tested with the start-up, which finds it.
TEST(ConfigTest, UrlsEscapeTheUserIdButNotTheirTails) {
    const std::string version = "&ver=" + Config::GetAppVer();
    EXPECT_EQ(Config::GetSettingsURL("3F25-04E0"),
              Config::backend_url + "settings.php?app=and.q8&user_id=3F25-04E0" + version);
    // The Cyrillic letter is two bytes in UTF-8 and each is escaped, giving %D1%8F, and a space
    // becomes %20. The tail is appended as it stands, so it must bring its own ampersand and any
    // escaping it needs.
    EXPECT_EQ(Config::GetStatsURL("a&b=я #", 61, 2, "&type=quit"),
              Config::backend_url + "stats.php?app=and.q8&user_id=a%26b%3D%D1%8F%20%23" + version +
                  "&duration=61&level=2&type=quit");
}

}  // namespace
}  // namespace scrapline
