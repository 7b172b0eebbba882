#include <fmt/format.h>

#include "support/FightTest.h"

namespace scrapline {
namespace {

constexpr double Purse = 1000.0;
constexpr double KillReward = 8.0;
constexpr char StreakClaim[] = "Body/Claim";
// Every coin of a burst is out within half a second, and none lands before a second.
constexpr double MidFlight = 0.5;
constexpr double AllLanded = 2.5;
// Shares that add up to the reward, added one by one, may miss it by a hair.
constexpr double Cents = 1e-6;

enum class Source { Kill, KillStreak };

enum class Moment {
    CoinsStillComingOut,   // quit in the frame after the burst began
    InMidFlight,           // quit with every coin in the air
    PartlyLanded,          // quit once the first coins have landed and the others are still in the air
    KilledWhileMinimised,  // minimised in mid-flight, which saves, and then killed
    LandedAfterAPause,     // minimised in mid-flight, back before the coins land, and quit once they have
};

struct Ending {
    const char* name;
    Source source;
    Moment moment;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

constexpr Ending Endings[] = {
    {"KillAndQuitAsItsCoinsComeOut", Source::Kill, Moment::CoinsStillComingOut},
    {"KillAndQuitInMidFlight", Source::Kill, Moment::InMidFlight},
    {"KillAndQuitAsTheFirstCoinsLand", Source::Kill, Moment::PartlyLanded},
    {"KillAndMinimiseAndKillTheGame", Source::Kill, Moment::KilledWhileMinimised},
    {"KillAndMinimiseAndQuitOnceLanded", Source::Kill, Moment::LandedAfterAPause},
    {"StreakAndQuitAsItsCoinsComeOut", Source::KillStreak, Moment::CoinsStillComingOut},
    {"StreakAndQuitInMidFlight", Source::KillStreak, Moment::InMidFlight},
    {"StreakAndQuitAsTheFirstCoinsLand", Source::KillStreak, Moment::PartlyLanded},
    {"StreakAndMinimiseAndKillTheGame", Source::KillStreak, Moment::KilledWhileMinimised},
    {"StreakAndMinimiseAndQuitOnceLanded", Source::KillStreak, Moment::LandedAfterAPause},
};

// The coins of a kill or of a kill streak are the player's from the moment they set off, however the game ends.
class CoinsInFlightTest : public FightTest, public testing::WithParamInterface<Ending> {
protected:
    CoinsInFlightTest() {
        Configure("/game_data/settings/reward_per_kill_streak", "10");
        save.softAmount = Purse;
        save.weaponDamage = 100.0;
        save.streakUnlocked = true;
        save.killStreak = 10.0;
    }

    // Returns in the frame after the shot that kills.
    void KillTheEnemy() {
        const Handle<EnemyController> enemy = Target();
        PointerDown(OpenGround);
        PointerUp();
        ASSERT_TRUE(WaitUntil([&] { return !enemy || !enemy->IsAlive(); }, 1.0));
    }

    // Returns in the frame after the claim.
    void ClaimTheStreak() {
        ASSERT_TRUE(WaitUntil([] { return CanPress(StreakClaim); }, 2.0));
        PointerDown(CentreOf(StreakClaim));
        PointerUp();
        ASSERT_EQ(Saved().killStreak, 0.0);
    }

    static int CoinsInTheAir() {
        int coins = IsVisible("CoinEffect") ? 1 : 0;
        for (int sibling = 2; sibling <= 9; ++sibling) {
            coins += IsVisible(fmt::format("CoinEffect#{}", sibling)) ? 1 : 0;
        }
        return coins;
    }
};

TEST_P(CoinsInFlightTest, TheNextStartHoldsThemOnce) {
    const Ending& ending = GetParam();
    StartFight();
    const double paid = ending.source == Source::Kill ? KillReward : Purse;
    ending.source == Source::Kill ? KillTheEnemy() : ClaimTheStreak();
    EXPECT_EQ(Saved().softAmount, Purse);

    if (ending.moment == Moment::CoinsStillComingOut) {
        // A burst has at least three coins.
        ASSERT_LT(CoinsInTheAir(), 3);
    } else {
        Wait(MidFlight);
        ASSERT_GE(CoinsInTheAir(), 3);
        ASSERT_EQ(Saved().softAmount, Purse);
    }
    if (ending.moment == Moment::PartlyLanded) {
        ASSERT_TRUE(WaitUntil([] { return Saved().softAmount > Purse; }, AllLanded));
        ASSERT_GT(CoinsInTheAir(), 0);
        ASSERT_LT(Saved().softAmount, Purse + paid - Cents);
    }
    if (ending.moment == Moment::KilledWhileMinimised || ending.moment == Moment::LandedAfterAPause) {
        SetMinimised(true);
        Step();
        EXPECT_NEAR(SavedOnDisk().softAmount, Purse + paid, Cents);
    }
    if (ending.moment == Moment::KilledWhileMinimised) {
        Kill();
    } else {
        if (ending.moment == Moment::LandedAfterAPause) {
            SetMinimised(false);
            Wait(AllLanded);
            EXPECT_EQ(CoinsInTheAir(), 0);
            EXPECT_NEAR(Saved().softAmount, Purse + paid, Cents);
        }
        Quit();
    }

    Start();
    EXPECT_NEAR(Saved().softAmount, Purse + paid, Cents);
    EXPECT_NEAR(Saved().maxSoftAmount, Purse + paid, Cents);
    EXPECT_EQ(Saved().killStreak, ending.source == Source::Kill ? 11.0 : 0.0);
    Wait(AllLanded);
    EXPECT_NEAR(Saved().softAmount, Purse + paid, Cents);
}

INSTANTIATE_TEST_SUITE_P(EveryEnding, CoinsInFlightTest, testing::ValuesIn(Endings),
                         [](const auto& ending) { return std::string(ending.param.name); });

}  // namespace
}  // namespace scrapline
