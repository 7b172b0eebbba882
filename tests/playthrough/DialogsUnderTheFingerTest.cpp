#include "platform/engine/Graphic.h"
#include "platform/engine/Input.h"
#include "services/ads/AdsManager.h"
#include "support/FightTest.h"

namespace scrapline {
namespace {

class DialogsUnderTheFingerTest;

// A dialog that comes up by itself while the player is tapping at the fight, and the button of it that lies where the
// player taps.
struct Surprise {
    const char* name;
    const char* dialog;
    const char* button;
    Vec2 spot;
    int tapsPerSecond;
    // Sets up what brings the dialog about, before the start.
    void (*prepare)(DialogsUnderTheFingerTest&);
    // What a press on the button changes.
    double (*pressed)();
    // What the player does between the start and the tapping.
    void (*lead)(DialogsUnderTheFingerTest&) = nullptr;
    bool newPlayer = false;
};

// A fast player's time to see a dialog and stop tapping.
constexpr double ReactionTime = 0.4;
// And to look at it before choosing.
constexpr double Thought = 0.6;
constexpr double LongestWait = 60.0;

// Whether the button is drawn in full: its dialog has popped in and nothing is fading it.
bool IsInFull(const char* button) {
    if (!Screen::IsVisible(button)) {
        return false;
    }
    const auto state = DrawState::Of(Screen::ObjectNamed(button));
    return state && state->tint.a >= 1.0F;
}

class DialogsUnderTheFingerTest : public FightTest, public testing::WithParamInterface<Surprise> {
public:
    using FightTest::Configure;
    using FightTest::ForgeASureSuccess;
    using FightTest::outside;
    using FightTest::PatchLevels;
    using FightTest::PatchSettings;
    using FightTest::save;

protected:
    void SetUp() override {
        save.adsEnabled = true;
        GetParam().prepare(*this);
        if (GetParam().newPlayer) {
            Start();
        } else {
            Start(save);
        }
        if (GetParam().lead != nullptr) {
            GetParam().lead(*this);
        }
    }

    static bool IsOn(Vec2 spot, const char* button) {
        const PointerTarget* target = Input::HitTest(spot).target;
        for (const SceneObject* object = target != nullptr ? &target->Object() : nullptr; object != nullptr;
             object = object->Parent()) {
            if (object == &ObjectNamed(button)) {
                return true;
            }
        }
        return false;
    }

    // Taps at the spot, as at the fight, until the dialog's button has been in full view for as long as it takes to
    // see it and stop, or until a tap has sent the dialog away. Says whether the dialog came.
    bool TapUntilSeen() {
        const Surprise& surprise = GetParam();
        constexpr int tapFrames = 3;
        const int period = FramesPerSecond / surprise.tapsPerSecond;
        const int reaction = static_cast<int>(ReactionTime * FramesPerSecond);
        bool came = false;
        int seenFor = -1;
        const auto stop = [&](int frames) {
            came = came || IsVisible(surprise.dialog);
            if (seenFor >= 0) {
                seenFor += frames;
            } else if (IsInFull(surprise.button)) {
                seenFor = 0;
            }
            return seenFor >= reaction || (came && !IsVisible(surprise.dialog));
        };
        for (int frame = 0; frame < static_cast<int>(LongestWait * FramesPerSecond); frame += period) {
            Tap(surprise.spot);
            if (stop(tapFrames)) {
                return true;
            }
            for (int gap = tapFrames; gap < period; ++gap) {
                Step();
                if (stop(1)) {
                    return true;
                }
            }
        }
        return came;
    }
};

// The player taps at the fight two to four times a second, at where the dialog's main button will be, from before the
// dialog comes until a moment after it is in full view. None of those taps may press the button; a tap after a look
// at the dialog does.
TEST_P(DialogsUnderTheFingerTest, ATapMeantForTheFightPressesNothingOnADialogThatCameUpUnderIt) {
    const Surprise& surprise = GetParam();
    ASSERT_FALSE(IsVisible(surprise.dialog)) << "too early";
    const double skipits = Saved().hardAmount;
    const double before = surprise.pressed();

    ASSERT_TRUE(TapUntilSeen()) << "it never came";
    EXPECT_EQ(surprise.pressed(), before) << "a tap pressed the button";
    EXPECT_EQ(Saved().hardAmount, skipits) << "a skipit was spent";
    EXPECT_FALSE(AdsManager::Instance->IsWatching()) << "an ad started";
    ASSERT_TRUE(IsVisible(std::string(surprise.dialog) + "/Panel")) << "a tap sent it away";
    EXPECT_TRUE(IsOn(surprise.spot, surprise.button)) << "the taps were beside the button";

    Wait(Thought);
    Tap(surprise.spot);
    EXPECT_NE(surprise.pressed(), before) << "a deliberate tap did nothing";
}

double Skipits() {
    return Saved().hardAmount;
}

double Coins() {
    return Saved().softAmount;
}

const Surprise Surprises[] = {
    {.name = "WelcomeBack",
     .dialog = "WelcomeBackDialog",
     .button = "WelcomeBackDialog/Panel/Choices/Double",
     .spot = {360.0F, 800.0F},
     .tapsPerSecond = 4,
     .prepare =
         [](DialogsUnderTheFingerTest& test) {
             test.PatchSettings(R"({"auto_swing_multiplicator": 1, "auto_swing_upgrades": [30, 0]})");
             test.save.upgradeSaveData = {{.upgradeType = UpgradeType::Fitness, .levelDiff = 1}};
             test.save.lastSave = test.device.Now().AddSeconds(-3600.0);
             test.save.hardAmount = 3.0;
         },
     .pressed = Skipits},
    {.name = "BookedCoins",
     .dialog = "RewardDialog",
     .button = "RewardDialog/Panel/Claim",
     .spot = {360.0F, 894.0F},
     .tapsPerSecond = 2,
     .prepare = [](DialogsUnderTheFingerTest& test) { test.save.unclaimedSoftAmount = 500.0; },
     .pressed = Coins},
    {.name = "SkipitGift",
     .dialog = "SkipitDialog",
     .button = "SkipitDialog/Panel/Claim",
     .spot = {360.0F, 894.0F},
     .tapsPerSecond = 3,
     .prepare =
         [](DialogsUnderTheFingerTest& test) { test.Configure("/game_data/settings/show_skipits_on_enemy", "2"); },
     .pressed = Skipits},
    {.name = "Defeat",
     .dialog = "DefeatDialog",
     .button = "DefeatDialog/Panel/Choices/Continue",
     .spot = {520.0F, 810.0F},
     .tapsPerSecond = 4,
     .prepare = [](DialogsUnderTheFingerTest& test) { test.PatchLevels(R"({"hp": 1000000, "damage": 1000})"); },
     .pressed = [] { return AdsManager::Instance->IsWatching() ? 1.0 : 0.0; }},
    {.name = "OpeningDefeat",
     .dialog = "IntroDefeatDialog",
     .button = "IntroDefeatDialog/Panel/Choices/Continue",
     .spot = {360.0F, 851.0F},
     .tapsPerSecond = 4,
     .prepare =
         [](DialogsUnderTheFingerTest& test) {
             test.outside.builtInConfig.reset();
             test.Configure("/game_data/settings/first_enemy_special_test", "true");
         },
     .pressed = [] { return static_cast<double>(Saved().tutorialStep.size()); },
     .newPlayer = true},
    {.name = "SoftResetOffer",
     .dialog = "SoftResetDialog",
     .button = "SoftResetDialog/Panel/Restart",
     .spot = {360.0F, 968.0F},
     .tapsPerSecond = 4,
     .prepare = [](DialogsUnderTheFingerTest& test) { test.save.level = test.save.curLevel = 2; },
     .pressed = [] { return static_cast<double>(Saved().level); }},
    {.name = "RatingQuestion",
     .dialog = "EnjoyingGameDialog",
     .button = "EnjoyingGameDialog/Panel/Yes",
     .spot = {504.0F, 857.0F},
     .tapsPerSecond = 3,
     .prepare =
         [](DialogsUnderTheFingerTest& test) {
             test.Configure("/game_data/settings/rate_popup_after_successful_forge", "3");
             test.save.forgingLevel = 2;
         },
     .pressed = [] { return static_cast<double>(Saved().rateLikeGame); },
     .lead = [](DialogsUnderTheFingerTest& test) { test.ForgeASureSuccess(); }},
};

INSTANTIATE_TEST_SUITE_P(EveryDialogThatComesUnasked, DialogsUnderTheFingerTest, testing::ValuesIn(Surprises),
                         [](const auto& surprise) { return surprise.param.name; });

class OwnDialogTest : public FightTest {};

// The reward of a boost bought with a skipit comes up inside the player's click, and answers at once.
TEST_F(OwnDialogTest, ADialogThatThePlayersClickOpensTakesATapAtOnce) {
    Configure("/game_data/multipliers", R"([{"type": "2x_coins", "title": "coins", "cost_gems": 1, "duration": 60}])");
    save.shopEnabled = true;
    save.hardAmount = 1.0;
    StartFight();
    Press("RightColumn/Multipliers");
    Press("coins/Buy");
    ASSERT_TRUE(WaitUntil([] { return IsInFull("RewardDialog/Panel/Claim"); }, 1.0));
    EXPECT_TRUE(CanPress("RewardDialog/Panel/Claim"));
}

}  // namespace
}  // namespace scrapline
