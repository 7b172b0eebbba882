/*
 * Loads the shipped data.json and checks its translation tables with English as the yardstick: a
 * language on offer must cover the same keys with the same inserts, and the names of large numbers
 * must differ within one language. The fixture parses the file anew for each test, so the tests
 * share no state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "data/ConfigReader.h"
#include "support/TemporaryFolder.h"

namespace scrapline {
namespace {

// The placeholders and the tags of a text, in any order, since a translation may move them.
std::multiset<std::string> InsertsOf(const std::string& text) {
    static const std::regex insert(R"(\{[^}]*\}|<[^>]*>)");
    return {std::sregex_token_iterator(text.begin(), text.end(), insert), std::sregex_token_iterator()};
}

class Translations : public testing::Test {
protected:
    const GameData game = ReadConfig(ReadWholeFile(SCRAPLINE_ASSET_DIR "/data.json")).gameData;
};

TEST_F(Translations, EveryLanguageOnOfferHasTheEnglishKeysWithTheSameInserts) {
    const auto& english = game.translations.at("en");
    EXPECT_EQ(game.translations.size(), game.settings.languages.size());
    for (const Language& language : game.settings.languages) {
        // This is a copy, since each matched key is taken out of it and whatever remains at the
        // end is a key that English lacks.
        auto unmatched = game.translations.at(language.key);
        for (const auto& [key, original] : english) {
            const auto entry = unmatched.extract(key);
            if (entry.empty() || entry.mapped().empty()) {
                ADD_FAILURE() << language.key << " lacks " << key;
            } else {
                // The counts matter as well as the kinds: a text that uses {0} twice needs it
                // twice in the translation.
                EXPECT_EQ(InsertsOf(entry.mapped()), InsertsOf(original)) << language.key << " " << key;
            }
        }
        EXPECT_THAT(unmatched, testing::IsEmpty()) << language.key;
    }
}

TEST_F(Translations, NoTwoMagnitudesShareAName) {
    for (const auto& [language, texts] : game.translations) {
        std::set<std::string> names;
        for (const std::string& key : game.settings.largeNumberNames) {
            EXPECT_TRUE(names.insert(texts.at(key)).second) << language << " " << key;
        }
    }
}

}  // namespace
}  // namespace scrapline
