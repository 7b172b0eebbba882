/*
 * Builds trials that each start the game on a save and a configuration with odd values put in, and
 * tour it. One ordinary pair of documents comes first, taken from a real game that plays for two
 * seconds, and the trials share it. A trial applies its oddities to that pair, then plays either
 * as a player far along or as a new one. Since it changes the shared pair in place, each trial
 * needs a process of its own.
 */
#include "stress/OddTrials.h"

#include <fmt/format.h>

#include "data/ConfigReader.h"
#include "data/Shortcuts.h"
#include "stress/Oddity.h"
#include "stress/Stage.h"
#include "stress/TestBed.h"
#include "stress/Tour.h"
#include "support/TemporaryFolder.h"

namespace scrapline {
namespace {

constexpr int PlayersLevel = 14;
constexpr std::size_t OdditiesOfEachInMixture = 12;

enum class Player { New, Late };

struct Oddities {
    std::vector<Oddity<SaveData>> ofSave;
    std::vector<Oddity<Json>> ofConfig;
};

struct Documents {
    SaveData save;
    Json config;
};

// A walk over lists finds nothing in empty ones, so the game itself fills in the stats, the quests and the counters.
Documents OrdinaryDocuments(const Stage& stage) {
    Json config = stage.BriskDocument();
    Json& translations = config.at("game_data").at("translations");
    // The right side copies the English texts before the assignment drops all languages. English
    // is enough, as the test bed sets the device to it.
    translations = {{"en", translations.at("en")}};

    Random random(0);
    const TemporaryFolder folder;
    TestBed game(folder.Path(), 0);
    game.WriteSave(stage.PlayerAt(PlayersLevel, random));
    game.Start();
    game.Pass(2.0);
    SaveData save = Saved();
    // The test bed's clock starts at StartTime, so this player comes back after an hour.
    save.lastSave = TestBed::StartTime.AddSeconds(-3600.0);
    save.questsSaveData.front().finished = true;
    // One advertisement short of the unlock: if five are needed, four are counted.
    save.companionsSaveData = {{.watchedAds = Settings().watchAdsForCompanionUnlock - 1}};
    save.multipliersCooldown = {{Content().multipliers.front().title, 5}};
    return {save, config};
}

// The game never plays a document that is refused here: it falls back on its own.
bool IsRefused(const Json& config) try {
    return WhyUnplayable(ReadConfig(config.dump())).has_value();
} catch (const ConfigValueError&) {
    return true;
}

// The input is changed in the trial's own process, so the next trial finds it as it was.
std::string Play(Documents& input, const Oddities& oddities, Player player) {
    if (player == Player::New) {
        // Comes before the oddities, so that one of them can still change what this sets.
        Stage::ScriptOpening(input.config);
    }
    for (const Oddity<SaveData>& oddity : oddities.ofSave) {
        oddity.apply(input.save);
    }
    for (const Oddity<Json>& oddity : oddities.ofConfig) {
        // Each oddity is tried on a copy, so a refused one leaves those accepted before it in
        // place. A mixture then goes on with the rest, while a trial of a single oddity ends,
        // having nothing odd left to play.
        Json changed = input.config;
        oddity.apply(changed);
        if (!IsRefused(changed)) {
            input.config = std::move(changed);
        } else if (oddities.ofConfig.size() == 1) {
            return "refused";
        }
    }

    const TemporaryFolder folder;
    TestBed game(folder.Path(), 0);
    game.allowedErrors = {"cannot be formatted", "Other Exception:\nThe document has no"};
    game.outside.builtInConfig = input.config.dump();
    if (player == Player::Late) {
        // A new player starts without a save, so only the configuration's oddities reach that
        // game.
        game.WriteSave(input.save);
    }
    game.Start();
    return fmt::format("{} dialogs seen", player == Player::Late ? TourEveryScreen(game) : TourOpening(game));
}

template <class Document>
std::vector<Oddity<Document>> Pick(const std::vector<Oddity<Document>>& all, Random& random, std::string& names) {
    // Draws with replacement, so the same oddity can come twice and is then applied twice. The
    // list to draw from must not be empty.
    std::vector<Oddity<Document>> picked;
    while (picked.size() < OdditiesOfEachInMixture) {
        names += ' ' + picked.emplace_back(all[random.Index(all.size())]).name;
    }
    return picked;
}

bool ShapesOpening(const Oddity<Json>& oddity) {
    // The last part matches only where an equals sign directly follows the list's name; the others
    // also match longer names that begin the same way.
    constexpr std::array parts{"/tut", "/start_", "/player_hp", "/enemies", "/weapons", "/customize_items="};
    return std::ranges::any_of(parts, [&](const char* part) { return oddity.name.find(part) != std::string::npos; });
}

}  // namespace

std::vector<Trial> OddTrials(const Stage& stage, std::uint64_t seed, int mixtures) {
    std::vector<Trial> trials;
    const auto add = [&trials, input = std::make_shared<Documents>(OrdinaryDocuments(stage))](
                         std::string name, Oddities oddities, Player player) {
        trials.push_back({std::move(name),
                          [input, oddities = std::move(oddities), player] { return Play(*input, oddities, player); }});
    };

    add("nothing odd", {}, Player::Late);
    add("nothing odd in the opening", {}, Player::New);
    const Oddities all{SaveOddities(), ConfigOddities()};
    for (const Oddity<SaveData>& oddity : all.ofSave) {
        add(oddity.name, {.ofSave = {oddity}}, Player::Late);
    }
    for (const Oddity<Json>& oddity : all.ofConfig) {
        add(oddity.name, {.ofConfig = {oddity}}, Player::Late);
        if (ShapesOpening(oddity)) {
            add(oddity.name + " in the opening", {.ofConfig = {oddity}}, Player::New);
        }
    }
    // The seed alone decides a mixture, so the number in its name is enough to repeat it. Three
    // mixtures from seed 6 get 6, 7 and 8, and only 8, a multiple of eight, plays the opening.
    for (; mixtures > 0; --mixtures, ++seed) {
        Random random(seed);
        std::string name = fmt::format("mixture {} of", seed);
        // Braces evaluate from left to right, so the save's draws always precede the
        // configuration's, and both have extended the name before it is moved.
        Oddities mixed{Pick(all.ofSave, random, name), Pick(all.ofConfig, random, name)};
        add(std::move(name), std::move(mixed), seed % 8 == 0 ? Player::New : Player::Late);
    }
    return trials;
}

}  // namespace scrapline
