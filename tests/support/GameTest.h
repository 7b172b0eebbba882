#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaveData.h"
#include "drive/Driver.h"
#include "support/CapturedLog.h"
#include "support/Outside.h"
#include "support/TemporaryFolder.h"

namespace scrapline {

// Plays the real game through the driver, in a data folder of its own, with a fixed seed, in English, starting at noon
// on 1 March 2026. Any error in the log fails the test unless `log.ExpectError` announced it.
//
//     TEST_F(ShopTest, APackPaysItsGems) {
//         Configure("/game_data/inapps/gems_1/hard", "40");
//         SaveData save = TutorialDone();
//         save.shopEnabled = true;
//         Start(save);
//         Press("TopBar/shop");
//         ...
//     }
class GameTest : public testing::Test, public Driver {
protected:
    GameTest();
    ~GameTest() override;

    // A player who has finished the tutorial and nothing else. Whatever is left empty, the game fills in on loading.
    [[nodiscard]] SaveData TutorialDone() const;

    // These change the built-in configuration for the starts that follow. Both take JSON text: a value for the place
    // that a JSON pointer names, or a merge patch over the whole document.
    void Configure(const std::string& pointer, std::string_view value);
    void PatchConfig(std::string_view mergePatch);
    [[nodiscard]] std::string ConfigText() const;

    // The fixture gives each of the settings' links a target. This leaves them as a build does by default, without one,
    // for the starts that follow.
    static void UnsetTheLinks();

    // Starts from what the data folder holds, and returns once the game's scene is up.
    void Start();
    // A save that does not say when it was written was written just now.
    void Start(SaveData save);
    // Starts, and returns before the first frame.
    void BeginStart();
    void Restart();

    // What the save file holds. The running game's state is `Saved()`.
    [[nodiscard]] SaveData SavedOnDisk() const;

    // Lets the ad that is on the screen run to its end.
    void WatchAd();
    // Forges a sure success through the forge's buttons and puts the new gun away, which closes the forge.
    void ForgeASureSuccess();

    // Waits for the welcome back or the reward dialog to offer something, reads it for a moment as a player would,
    // and claims it. Returns what it offered, "welcome back" or the reward's amount, and what the claim paid in coins;
    // an empty text when nothing came within the limit. Fails the test if both offer something at once.
    struct Claimed {
        std::string offer;
        double coins = 0.0;
    };
    Claimed ClaimNextReward(double limit = 3.0);
    // Claims one reward after another until none comes: what each offered, in turn, and the coins they paid in all.
    struct ClaimedAll {
        std::vector<std::string> offers;
        double coins = 0.0;
    };
    ClaimedAll ClaimEveryReward();

    [[nodiscard]] int TimesHeard(std::string_view audioEvent) const;
    // The URLs that the game has requested and that contain the text.
    [[nodiscard]] std::vector<std::string> RequestedUrls(std::string_view text = "") const;
    // What the local analytics and attribution services got: "analytics" or "attribution" gives its events' names.
    [[nodiscard]] std::vector<std::string> ReportedEvents(std::string_view service = "analytics") const;

    CapturedLog log;
    TemporaryFolder folder;
    Outside outside;
    // Set `backendUrl` to a LoopbackServer's address for real web requests.
    LaunchOptions launch{.dataFolder = folder.Path(), .backendUrl = "", .seed = 1};
};

}  // namespace scrapline
