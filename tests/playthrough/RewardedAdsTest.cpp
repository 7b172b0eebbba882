/*
 * Puts every offer that can be paid for with an ad or a skipit through the same checks. The table
 * describes how an offer is opened, which button takes it, which balance it pays into and how
 * much. The fixture starts the game with the ad settings of the offer under test, and its helpers
 * compare that balance before and after the claim. One test pays in both ways, before and after a
 * reset, and the other closes the ad early or lets it fail.
 */
#include <algorithm>

#include "core/popups/PopupManager.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "progression/forge/UIPopupForge.h"
#include "services/ads/AdsManager.h"
#include "support/GameTest.h"
#include "ui/health/UIPopupGameOver.h"
#include "ui/rewards/UIPopupPurchaseCompanion.h"
#include "ui/rewards/UIPopupWelcomeBack.h"

namespace scrapline {
namespace {

// A row holds all that differs between offers, so a new offer needs a new row and no new test. The
// functions read the live game and can be called only once it has started.
struct Offer {
    const char* name;
    const char* button;
    // Written into the configuration before the start, since it decides whether an offer turns up
    // by itself.
    const char* adSettings;
    void (*open)();  // unless the offer comes by itself
    double (*balance)();
    // What one payment adds to the balance, whether by ad or by skipit.
    double pays;
};

double Gems() {
    return Saved().gemsAmount;
}

// Keeps the timed offers from turning up in the middle of a test that is about a dialog.
constexpr char NoTimedOffers[] = R"({"min_timer": 9999, "max_timer": 9999})";

// Gems and the wheel come by timer, so their open functions are empty. The four equal wheel
// amounts make the prize 7 wherever it stops, and doubling the welcome-back 100 gives 200.
const Offer Offers[] = {
    {"Gems", "BasicOffer/Take", R"({"min_timer": 1, "max_timer": 1, "ad_timer": 60})", [] {}, Gems, 2.0},
    {"Wheel", "WheelOffer/Take",
     R"({"min_timer": 1, "max_timer": 1, "ad_timer": 60, "reward_wheel_gems_chance": 1,
         "reward_wheel_gems_range": [[7, 7, 7, 7]]})",
     [] {}, Gems, 7.0},
    {"WelcomeBack", "WelcomeBackDialog/Panel/Choices/Double", NoTimedOffers,
     [] { PopupManager::Instance->welcomeBackPopup->Setup(100.0, 600.0F, false); }, [] { return Saved().softAmount; },
     200.0},
    {"Forge", "Sure", NoTimedOffers,
     [] {
         // The luck goes back to 0 and the dialog is shown afresh, so the offer can be taken again
         // in the next round.
         Saved().forgeAdLuck = 0;
         PopupManager::Instance->forgePopup->Hide();
         PopupManager::Instance->forgePopup->Show();
     },
     [] { return static_cast<double>(Saved().forgeAdLuck); }, 1.0},
    {"Continue", "DefeatDialog/Panel/Choices/Continue", NoTimedOffers,
     [] {
         Saved().prestigeAmountToClaim = 5.0;
         PopupManager::Instance->gameOverPopup->Show();
     },
     [] { return Saved().prestigeAmount; }, 5.0},
    {"Drone", "DroneDialog/Panel/Buy", NoTimedOffers,
     [] { PopupManager::Instance->purchaseCompanionPopup->Setup(CompanionType::Drone); },
     [] {
         // There may be no companion record before the first ad, which counts as none watched.
         const auto& companions = Saved().companionsSaveData;
         return companions.empty() ? 0.0 : companions.front().watchedAds;
     },
     1.0},
};

class RewardedAdsTest : public GameTest, public testing::WithParamInterface<Offer> {
protected:
    void SetUp() override {
        Configure("/game_data/settings/ads_settings", GetParam().adSettings);
        // Ten ads are more than a test ever pays for, so the count of watched ads goes up without
        // unlocking the drone.
        Configure("/game_data/settings/watch_ads_for_companion_unlock", "10");
        SaveData save = TutorialDone();
        save.adsEnabled = true;
        Start(save);
        Wait(0.2);
    }

    // Returns the balance that the offer pays into.
    double OpenAndPress(double skipits) {
        Saved().hardAmount = skipits;
        GetParam().open();
        // Read after opening, because opening can itself change the balance, as the forge offer
        // does.
        const double before = GetParam().balance();
        Press(GetParam().button);
        return before;
    }

    // Some offers pay at once and others through a reward dialog, so the dialog is claimed only if
    // it is there.
    double BalanceAfterClaiming() {
        Wait(0.4);
        if (IsVisible("RewardDialog")) {
            Press("RewardDialog/Panel/Claim");
            Wait(0.3);
        }
        return GetParam().balance();
    }

    [[nodiscard]] long AdsWatched() const { return std::ranges::count(ReportedEvents(), "ad_watched"); }

    void ExpectToPayOnceByAdAndOnceBySkipit() {
        // Events add up over the whole test, so the count is compared with its value at the start
        // of the round.
        const long watched = AdsWatched();
        double before = OpenAndPress(0.0);
        WatchAd();
        EXPECT_EQ(BalanceAfterClaiming(), before + GetParam().pays);
        EXPECT_EQ(AdsWatched(), watched + 1);

        // With skipits in hand the same button takes one of the two instead of showing an ad, so
        // no further ad is reported.
        before = OpenAndPress(2.0);
        EXPECT_EQ(BalanceAfterClaiming(), before + GetParam().pays);
        EXPECT_EQ(Saved().hardAmount, 1.0);
        EXPECT_EQ(AdsWatched(), watched + 1);
    }
};

TEST_P(RewardedAdsTest, PaysOnceByAdAndBySkipitAlsoAfterAReset) {
    ExpectToPayOnceByAdAndOnceBySkipit();

    // The same round must work again on the reset game, without a restart in between.
    GameManager::Instance->DoReset(true);
    Wait(0.5);
    ExpectToPayOnceByAdAndOnceBySkipit();
}

TEST_P(RewardedAdsTest, AnAdThatIsClosedEarlyOrFailsPaysNothingAndGivesTheSoundBack) {
    // The count is raised by one inside each check below, so the sound has to come back exactly
    // once per ad.
    int resumes = TimesHeard("Resume_music_bus");
    const double before = OpenAndPress(0.0);
    Press("SystemAd/close");
    EXPECT_EQ(BalanceAfterClaiming(), before);
    EXPECT_EQ(TimesHeard("Resume_music_bus"), ++resumes);

    // The offer is not opened again here: after the closed ad its button must still work.
    outside.adFailsToDisplay = true;
    Press(GetParam().button);
    EXPECT_EQ(BalanceAfterClaiming(), before);
    EXPECT_EQ(TimesHeard("Resume_music_bus"), ++resumes);
    EXPECT_FALSE(AdsManager::Instance->IsWatching());
    EXPECT_EQ(AdsWatched(), 0);
    EXPECT_TRUE(CanPress(GetParam().button));
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(EveryOffer, RewardedAdsTest, testing::ValuesIn(Offers),
                         [](const auto& offer) { return offer.param.name; });

}  // namespace
}  // namespace scrapline
