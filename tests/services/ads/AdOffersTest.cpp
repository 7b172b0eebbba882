/*
 * Starts whole games with the ad timers cut to seconds and watches offers come, pay and leave as a
 * player would see them. StartWithOffers writes the settings and then starts a save; Comes and
 * Goes wait for an offer's Take button or for its disappearance. Comings and goings are counted by
 * the Ad_appear and Ad_disappear sounds, which also give away an offer that went and came back
 * between two looks. One test builds a boost card by hand and needs no offers.
 */
#include <set>

#include "core/popups/PopupManager.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/enemies/EnemyManager.h"
#include "platform/engine/Engine.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Dialog.h"
#include "services/ads/AdsManager.h"
#include "services/ads/UIAdBasic.h"
#include "services/ads/UIAdWheel.h"
#include "services/ads/UIBoost.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

// Each pair holds one number twice, so the sum is fixed. Of a record of 1000, 10 percent makes 100
// and 40 percent makes 400, the top plates in the two wheel tests.
constexpr char CoinsWheel[] = R"("reward_wheel_coins_chance": 1, "reward_wheel_coins_reward_percent": [10, 10],
                                 "reward_wheel_coins_record_percent": [40, 40])";

class AdOffersTest : public GameTest {
protected:
    // An offer is tried every second and stays for three. With no weights it is the gems offer.
    void StartWithOffers(const std::string& settings = R"("coins_chance": 0)", double skipits = 0.0) {
        // The settings text follows a comma inside the object, so it must hold at least one member
        // and bring no braces of its own.
        Configure("/game_data/settings/ads_settings",
                  R"({"min_timer": 1, "max_timer": 1, "ad_timer": 3, )" + settings + "}");
        // A copy, so that a test can change player before the start and start from it again in a
        // loop.
        SaveData save = player;
        save.adsEnabled = true;
        save.maxSoftAmount = 1000.0;
        save.hardAmount = skipits;
        Start(save);
    }

    SaveData player = TutorialDone();

    // Tries are a second apart, so three seconds leave room for more than one.
    [[nodiscard]] bool Comes(std::string_view offer, double limit = 3.0) {
        return WaitUntil([&] { return CanPress(std::string(offer) + "/Take"); }, limit);
    }

    [[nodiscard]] bool Goes(std::string_view offer) {
        return WaitUntil([&] { return !IsVisible(offer); }, 4.0);
    }
};

TEST_F(AdOffersTest, TheWheelPaysTheSegmentUnderItsNeedle) {
    StartWithOffers(CoinsWheel);
    ASSERT_TRUE(Comes("WheelOffer"));
    std::set<std::string> sums;
    for (int frame = 0; frame < 90; ++frame) {
        const auto& wheel = *ObjectNamed("WheelOffer").Find<UIAdWheel>();
        const std::string segment = "Segment" + std::to_string(wheel.multiplierIndex) + "/Value";
        // y grows downwards here. The segment has to lie within 45 degrees of straight up, give or
        // take one unit: (30, -40) passes as 41 >= 30, (50, -40) fails.
        const Vec2 fromHub = CentreOf(segment) - CentreOf("WheelOffer/Wheel");
        EXPECT_GE(-fromHub.y + 1.0F, std::abs(fromHub.x)) << segment << " is not at the top";
        sums.insert(std::to_string(std::stoi(TextOf("WheelOffer/Plate"))) + TextOf(segment));
        Step();
    }
    // The plate rises by 25 with each factor, and all four have to pass the needle within the 90
    // frames.
    EXPECT_EQ(sums, (std::set<std::string>{"25x1", "50x2", "75x3", "100x4"}));

    Tap("WheelOffer/Take");
    const int shown = std::stoi(TextOf("WheelOffer/Plate"));
    WatchAd();
    Press("RewardDialog/Panel/Claim");
    // The plate already includes the factor, so the claim pays it as it stands.
    EXPECT_EQ(Saved().softAmount, shown);
}

TEST_F(AdOffersTest, AStoppedWheelStillLeavesAndMakesRoomForTheNext) {
    StartWithOffers(CoinsWheel);
    Press("WheelOffer/Take");
    Press("SystemAd/close");
    // Full coins bring in the record percentage: 40 percent of 1000 is 400, where the first wheel
    // topped out at 100.
    Saved().softAmount = Saved().maxSoftAmount;
    ASSERT_TRUE(Goes("WheelOffer"));
    EXPECT_EQ(TimesHeard("Ad_disappear"), 1);

    ASSERT_TRUE(Comes("WheelOffer"));
    // 400 is the highest step, so the needle has to turn to reach it; a wheel still stopped on a
    // lower one would time out.
    EXPECT_TRUE(WaitUntil([] { return std::stoi(TextOf("WheelOffer/Plate")) == 400; }, 2.0));
}

TEST_F(AdOffersTest, ASecondPressSpendsNoSecondSkipit) {
    StartWithOffers(R"("coins_chance": 0)", 3.0);
    ASSERT_TRUE(Comes("BasicOffer"));
    // Both calls go straight to the component with no frame between them. Of three skipits just
    // one may be spent.
    auto& offer = *ObjectNamed("BasicOffer").Find<UIAdBasic>();
    offer.WatchAd();
    offer.WatchAd();
    Press("RewardDialog/Panel/Claim");
    EXPECT_EQ(Saved().hardAmount, 2.0);
    EXPECT_EQ(Saved().gemsAmount, 2.0);
}

TEST_F(AdOffersTest, SomeoneElsesAdClosesTheOfferUnpaid) {
    StartWithOffers();
    ASSERT_TRUE(Comes("BasicOffer"));
    AdsManager::Instance->ShowAd(AdType::Forge);
    WatchAd();
    EXPECT_FALSE(IsVisible("BasicOffer"));
    EXPECT_FALSE(IsVisible("RewardDialog"));
    EXPECT_TRUE(Comes("BasicOffer"));
}

TEST_F(AdOffersTest, OffersWaitWhileTheMainScreenIsHiddenAndOneThatWasLeavingStaysAway) {
    StartWithOffers();
    ASSERT_TRUE(Comes("BasicOffer"));
    SceneObject& area = ObjectNamed("Offers");
    // The sound marks the start of the leaving, so the area is hidden while the offer is on its
    // way out.
    ASSERT_TRUE(WaitUntil([&] { return TimesHeard("Ad_disappear") == 1; }));
    area.SetActive(false);
    // Longer than both the wait for an offer and its stay, so a timer that ran on while hidden
    // would show in the sound count.
    Wait(3.5);
    area.SetActive(true);
    EXPECT_EQ(TimesHeard("Ad_appear"), 1);
    EXPECT_FALSE(IsVisible("BasicOffer"));
    EXPECT_TRUE(Comes("BasicOffer"));
}

// The upgrade sheet fades the offers out and the shop leaves them in sight, but either holds them as any dialog does.
TEST_F(AdOffersTest, BehindTheUpgradeSheetOrTheShopAnOfferNeitherComesNorGoes) {
    player.shopEnabled = true;
    for (const auto& [open, close] : {std::pair{"BottomBar/Upgrades", "UpgradeDialog/Panel/Close"},
                                      std::pair{"RightColumn/Shop", "ShopDialog/Panel/Close"}}) {
        SCOPED_TRACE(open);
        // The counts run on through a restart.
        const int appeared = TimesHeard("Ad_appear");
        const int disappeared = TimesHeard("Ad_disappear");
        StartWithOffers();
        ASSERT_TRUE(Comes("BasicOffer"));
        Press(open);
        // Longer than the three seconds of a stay, which would run out here if it were not held.
        Wait(5.0);
        EXPECT_EQ(TimesHeard("Ad_disappear") - disappeared, 0);
        Press(close);
        Wait(0.5);
        EXPECT_TRUE(CanPress("BasicOffer/Take"));

        ASSERT_TRUE(WaitUntil([&] { return TimesHeard("Ad_disappear") - disappeared == 1; }));
        Press(open);
        Wait(5.0);
        EXPECT_EQ(TimesHeard("Ad_appear") - appeared, 1);
        Press(close);
        EXPECT_TRUE(Comes("BasicOffer"));
        EXPECT_EQ(TimesHeard("Ad_disappear") - disappeared, 1);
        Quit();
    }
}

// A new enemy's show comes after the map has closed, with no dialog open.
TEST_F(AdOffersTest, DuringACutsceneAnOfferNeitherComesNorGoes) {
    player.level = 1;
    for (const bool offerFirst : {true, false}) {
        SCOPED_TRACE(offerFirst ? "an offer on show" : "none");
        // The counts run on through a restart.
        const int appeared = TimesHeard("Ad_appear");
        const int disappeared = TimesHeard("Ad_disappear");
        StartWithOffers();
        if (offerFirst) {
            ASSERT_TRUE(Comes("BasicOffer"));
        }
        Press("BottomBar/Map");
        Press("Levels/Level2");
        ASSERT_TRUE(WaitUntil([] { return EnemyManager::Instance->IsCutscenePlaying(); }));
        Wait(5.0);
        EXPECT_EQ(TimesHeard("Ad_appear") - appeared, offerFirst ? 1 : 0);
        EXPECT_EQ(TimesHeard("Ad_disappear") - disappeared, 0);
        ASSERT_TRUE(WaitUntil([] { return IsVisible("NewEnemyCutscene/Prompt/Text"); }));
        Tap(Vec2{360.0F, 700.0F});
        ASSERT_TRUE(WaitUntil([] { return !EnemyManager::Instance->IsCutscenePlaying(); }));
        // An offer held through the show is back at once; without one the next try has to come
        // first.
        EXPECT_TRUE(Comes("BasicOffer", offerFirst ? 0.5 : 3.0));
        Quit();
    }
}

TEST_F(AdOffersTest, APickWithNothingToOfferPasses) {
    for (const char* settings : {R"("multiplier_income_chance": 1)",
                                 R"("reward_wheel_coins_chance": 1, "reward_wheel_coins_reward_percent": [10])",
                                 R"("reward_wheel_gems_chance": 1, "reward_wheel_gems_range": [[1, 2]])"}) {
        StartWithOffers(settings);
        // Long enough for two tries. The pick falls on the one kind given a chance, whose values
        // are missing or too few.
        Wait(2.5);
        EXPECT_EQ(TimesHeard("Ad_appear"), 0) << settings;
        Kill();
    }
}

TEST_F(AdOffersTest, NoOfferComesUntilThereIsAnAdOrASkipit) {
    outside.noAds = true;
    StartWithOffers();
    EXPECT_FALSE(Comes("BasicOffer"));
    Saved().hardAmount = 1.0;
    EXPECT_TRUE(Comes("BasicOffer"));
    EXPECT_TRUE(IsVisible("BasicOffer/Take/Face/Skipit"));
}

TEST_F(AdOffersTest, ABoostCardCountsDownAndLeaves) {
    Start(TutorialDone());
    UIBoost& boost = *Engine::Current()
                          .Scene()
                          .Spawn("Boost",
                                 [](SceneObject& card) {
                                     auto& made = card.Add<UIBoost>();
                                     made.stateDamage = card.AddChild("Damage");
                                     made.stateIncome = card.AddChild("Income");
                                     made.textDamage = kit::AddLabel(*made.stateDamage, "Factor", {});
                                     made.textIncome = kit::AddLabel(*made.stateIncome, "Factor", {});
                                     made.timerText = kit::AddLabel(card, "Time", {});
                                     made.timerFill = kit::AddImage(card, "Fill", "");
                                     made.animator = kit::AnimatePopUp(card, Call(made, &UIBoost::Hide));
                                     // The card starts hidden, so it shows only once Setup has
                                     // something to count down.
                                     card.SetActive(false);
                                 })
                          .Find<UIBoost>();

    boost.Setup(RewardType::Damage2x, std::nullopt);
    EXPECT_FALSE(boost.IsActive());
    boost.Setup(RewardType::Damage2x, MultiplierData{.modifier = 2.5F, .time = 2.0F});
    Wait(1.0);
    EXPECT_FALSE(boost.stateIncome->IsActive());
    EXPECT_EQ(boost.textDamage->Text(), "x2.5");
    EXPECT_EQ(boost.timerText->Text(), "1");
    // One of two seconds is left, so the fill is at a half; the tolerance covers the length of a
    // frame.
    EXPECT_NEAR(boost.timerFill->fillAmount, 0.5F, 0.02F);
    Wait(1.3);
    EXPECT_FALSE(boost.IsActive());
}

}  // namespace
}  // namespace scrapline
