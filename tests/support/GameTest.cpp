/*
 * Prepares the game's surroundings, starts it through the driver and reads back what it did.
 * Configuration edits gather in `outside.builtInConfig` and a save goes into `folder`, and both
 * must be in place before a start. BeginStart launches the game with `outside` wrapped around the
 * real services. After that the helpers press buttons and read the live state, the save file, the
 * journal or the notes that `outside` keeps.
 */
#include "support/GameTest.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "core/popups/PopupManager.h"
#include "data/Config.h"
#include "data/SaveCodec.h"
#include "data/Shortcuts.h"
#include "platform/desktop/files/Folders.h"
#include "platform/desktop/local/LocalJson.h"
#include "platform/services/Services.h"
#include "support/Players.h"
#include "ui/rewards/UIPopupWelcomeBack.h"

namespace scrapline {
namespace {

constexpr std::int64_t StartUnixSeconds = 1'772'366'400;
constexpr char WelcomeBackClaim[] = "WelcomeBackDialog/Panel/Choices/Claim";
constexpr char RewardClaim[] = "RewardDialog/Panel/Claim";
// A dialog that comes by itself is fully open in a fifth of a second, and takes a tap half a second after that.
constexpr double ReadingTime = 0.8;

// What is on offer, or empty. The welcome back's coins stop being on offer once it is claimed and closing.
std::string RewardOnOffer() {
    // The conflict check asks only whether the reward button is visible, so two dialogs count as a
    // clash even before either can be pressed.
    const bool welcomeBack = PopupManager::Instance->welcomeBackPopup->UnclaimedReward() > 0.0;
    const bool reward = Screen::IsVisible(RewardClaim);
    if (welcomeBack && reward) {
        throw DriveError("The welcome back and the reward dialog are on offer at once");
    }
    if (welcomeBack) {
        // A dialog whose button cannot be pressed yet counts as no offer, so a caller that polls
        // simply goes on waiting.
        return Screen::CanPress(WelcomeBackClaim) ? "welcome back" : "";
    }
    return reward && Screen::CanPress(RewardClaim) ? Screen::TextOf("RewardDialog/Panel/Amount") : "";
}

}  // namespace

// The links are static and outlive a test, so each fixture sets them again in case an earlier one
// ran UnsetTheLinks.
GameTest::GameTest() {
    Config::photo_profile_url = "https://example.org/photos";
    Config::social_page_url = "https://example.org/news";
    Config::chat_invite_url = "https://example.org/chat";
    device.language = "en";
    device.start = {DateTime::UnixEpochTicks + StartUnixSeconds * DateTime::TicksPerSecond, DateTime::Kind::Local};
}

// The game uses this fixture's members, so it must end before they do.
GameTest::~GameTest() {
    Kill();
}

// Reads player_hp from the configuration as it stands now. A later change to that setting does not
// reach a save already made.
SaveData GameTest::TutorialDone() const {
    return PlayerPastTheTutorial(
        Json::parse(ConfigText()).at("game_data").at("settings").at("player_hp").get<double>());
}

void GameTest::Configure(const std::string& pointer, std::string_view value) {
    Json document = Json::parse(ConfigText());
    const Json::json_pointer place(pointer);
    // The parent must exist, or a slip in the pointer would change nothing that the game reads.
    static_cast<void>(document.at(place.parent_pointer()));
    // Overwrites the value or adds it if the key is new. As the document came from ConfigText,
    // earlier edits are kept.
    document[place] = Json::parse(value);
    outside.builtInConfig = document.dump();
}

void GameTest::PatchConfig(std::string_view mergePatch) {
    Json document = Json::parse(ConfigText());
    document.merge_patch(Json::parse(mergePatch));
    outside.builtInConfig = document.dump();
}

std::string GameTest::ConfigText() const {
    return outside.builtInConfig ? *outside.builtInConfig : ReadWholeFile(AssetFolder() + "/data.json");
}

void GameTest::UnsetTheLinks() {
    Config::photo_profile_url.clear();
    Config::social_page_url.clear();
    Config::chat_invite_url.clear();
}

void GameTest::Start() {
    BeginStart();
    if (!AwaitGameScene()) {
        throw DriveError("The game's scene did not load");
    }
    Step(SettleFrames);
}

void GameTest::Start(SaveData save) {
    // A default DateTime stands for a save without a time.
    if (save.lastSave == DateTime()) {
        save.lastSave = device.Now();
    }
    folder.Write(Config::savedata_file, EncodeSave(save));
    Start();
}

// Ends a game that is still running, so a test may start more than once. The bound pointer to
// `outside` stays good because the fixture ends the game before its members go.
void GameTest::BeginStart() {
    Kill();
    Launch({.launch = launch, .substitute = std::bind_front(&Outside::Wrap, &outside)});
}

// Writes no save of its own, so the new run begins from whatever the folder holds after Quit.
void GameTest::Restart() {
    Quit();
    Start();
}

// Throws if the file does not decode, so a broken save cannot pass for an empty one.
SaveData GameTest::SavedOnDisk() const {
    return DecodeSave(folder.Read(Config::savedata_file)).value();
}

void GameTest::WatchAd() {
    const auto showing = [] { return IsVisible("SystemAd"); };
    // Waiting first for the ad to appear matters: otherwise a call made just before it came up
    // would take its absence for its end.
    if (!WaitUntil(showing, 1.0) || !WaitUntil(std::not_fn(showing))) {
        throw DriveError("No ad was played");
    }
    Step(SettleFrames);
}

// Changes the running game's state directly, so the game must have been started.
void GameTest::ForgeASureSuccess() {
    Saved().softAmount = 1e6;
    Saved().forgeAdLuck = 1;
    Press("BottomBar/Forge");
    Press("Buttons/Forge");
    Press("Success/Equip");
}

GameTest::Claimed GameTest::ClaimNextReward(double limit) {
    Claimed claimed;
    // The predicate also stores the offer, so `claimed.offer` holds the text that ended the wait.
    if (!WaitUntil([&] { return !(claimed.offer = RewardOnOffer()).empty(); }, limit)) {
        return {};
    }
    // Looking before every frame, to see that nothing else comes up meanwhile.
    static_cast<void>(WaitUntil(
        [] {
            static_cast<void>(RewardOnOffer());
            return false;
        },
        ReadingTime));
    if (const std::string now = RewardOnOffer(); now != claimed.offer) {
        ADD_FAILURE() << "\"" << claimed.offer << "\" became \"" << now << "\" while it was read";
    }
    // The payment is the difference across the press: 100 coins before and 150 after give 50.
    // Coins credited after Press returns are not counted.
    const double before = Saved().softAmount;
    Press(claimed.offer == "welcome back" ? WelcomeBackClaim : RewardClaim);
    claimed.coins = Saved().softAmount - before;
    return claimed;
}

GameTest::ClaimedAll GameTest::ClaimEveryReward() {
    ClaimedAll all;
    // Ends when a call finds no offer, so the last round always waits out the full default limit.
    for (Claimed claimed = ClaimNextReward(); !claimed.offer.empty(); claimed = ClaimNextReward()) {
        all.offers.push_back(claimed.offer);
        all.coins += claimed.coins;
    }
    return all;
}

// Counts exact names over all the notes, which are not cleared here. To count from some moment on,
// subtract an earlier count.
int GameTest::TimesHeard(std::string_view audioEvent) const {
    return static_cast<int>(std::ranges::count(outside.sounds, audioEvent));
}

std::vector<std::string> GameTest::RequestedUrls(std::string_view text) const {
    std::vector<std::string> urls;
    for (const Outside::Request& request : outside.requests) {
        // An empty text is found in every URL, so the default returns them all.
        if (request.url.find(text) != std::string::npos) {
            urls.push_back(request.url);
        }
    }
    return urls;
}

std::vector<std::string> GameTest::ReportedEvents(std::string_view service) const {
    std::vector<std::string> events;
    std::istringstream journal(folder.Read("services.jsonl"));
    for (std::string line; std::getline(journal, line);) {
        // The journal holds one JSON object to a line, and a line that does not parse throws.
        if (const Json entry = Json::parse(line); entry.at("service").get<std::string>() == service) {
            events.push_back(entry.at("event"));
        }
    }
    return events;
}

}  // namespace scrapline
