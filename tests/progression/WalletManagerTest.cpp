/*
 * Checks that the wallet changes the saved amounts, raises the right events and plays the right
 * sounds. SetUp starts a game with known amounts and attaches a listener that notes the wallet
 * events in the order they arrive. Tests call the wallet, then compare Saved() and the noted
 * names.
 */
#include "progression/WalletManager.h"

#include <algorithm>

#include "core/events/EventSubscriptions.h"
#include "data/Shortcuts.h"
#include "platform/engine/SceneObject.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

using Events = std::vector<std::string>;

class WalletListener : public Component {
public:
    // Empties the list while returning it, so each check sees only what happened since the
    // previous one.
    Events Take() { return std::exchange(_heard, {}); }

private:
    void OnEnable() override {
        _events.Listen(EventManagerEnum::WALLET_UPDATE, &WalletListener::Any);
        _events.Listen(EventManagerEnum::WALLET_UPDATE_SOFT, &WalletListener::Soft);
        _events.Listen(EventManagerEnum::WALLET_UPDATE_HARD, &WalletListener::Hard);
        _events.Listen(EventManagerEnum::WALLET_UPDATE_PRESTIGE, &WalletListener::Prestige);
    }
    void Any() { _heard.emplace_back("any"); }
    void Soft() { _heard.emplace_back("soft"); }
    void Hard() { _heard.emplace_back("hard"); }
    void Prestige() { _heard.emplace_back("prestige"); }

    EventSubscriptions _events{this};
    Events _heard;
};

class WalletManagerTest : public GameTest {
protected:
    void SetUp() override {
        SaveData save = TutorialDone();
        save.softAmount = 50.0;
        save.maxSoftAmount = 60.0;
        // Prestige still waiting to be claimed has to stay out of the balance: adding 4 must give
        // 4, not 104.
        save.prestigeAmountToClaim = 100.0;
        Start(save);
        wallet = WalletManager::Instance;
        wallet->Object().Spawn("Listener", [this](SceneObject& object) { listener = object.Add<WalletListener>(); });
    }

    Handle<WalletManager> wallet;
    Handle<WalletListener> listener;
};

TEST_F(WalletManagerTest, OnlyGainsAreAnnouncedAndHeard) {
    wallet->AddSoft(0.0);
    // A negative amount is taken off, 50 to 45, but silently and without touching the highest
    // amount of 60. The later gain of 20 reaches 65 and so raises it.
    wallet->AddSoft(-5.0);
    EXPECT_EQ(Saved().softAmount, 45.0);
    EXPECT_EQ(Saved().maxSoftAmount, 60.0);
    EXPECT_EQ(listener->Take(), Events{});
    EXPECT_EQ(TimesHeard("Coins"), 0);

    wallet->AddSoft(20.0);
    EXPECT_EQ(Saved().maxSoftAmount, 65.0);
    EXPECT_EQ(listener->Take(), (Events{"any", "soft"}));
    EXPECT_EQ(TimesHeard("Coins"), 1);

    wallet->AddHard(2.0);
    wallet->AddGems(3.0);
    wallet->AddPrestige(4.0);
    // Gems are announced as hard currency too, and the general event comes before the specific
    // one.
    EXPECT_EQ(listener->Take(), (Events{"any", "hard", "any", "hard", "any", "prestige"}));
    EXPECT_EQ(TimesHeard("Gem"), 3);
    EXPECT_EQ(Saved().hardAmount, 2.0);
    EXPECT_EQ(Saved().gemsAmount, 3.0);
    EXPECT_EQ(Saved().prestigeAmount, 4.0);
    EXPECT_EQ(Saved().prestigeTotal, 4.0);
}

TEST_F(WalletManagerTest, SpendsDownToZeroAndNoFurther) {
    // An amount above the balance is refused whole instead of emptying the purse. Exactly 50 is
    // allowed and raises only the general event.
    wallet->SpendSoft(50.5);
    wallet->SpendHard(1.0);
    wallet->SpendGems(1.0);
    wallet->SpendPrestige(1.0);
    EXPECT_EQ(listener->Take(), Events{});
    EXPECT_EQ(Saved().softAmount, 50.0);

    wallet->SpendSoft(50.0);
    EXPECT_EQ(Saved().softAmount, 0.0);
    EXPECT_EQ(listener->Take(), Events{"any"});
}

TEST_F(WalletManagerTest, APriceIsTestedWholeButPaidByCurrency) {
    EXPECT_TRUE(wallet->CanAfford({.soft = 50.0}));
    EXPECT_FALSE(wallet->CanAfford({.hard = 1.0, .soft = 50.0}));
    EXPECT_FALSE(wallet->CanAfford({.gems = 1.0}));

    // Spend does not check the whole price: the 30 soft is paid although the 1 hard is not there.
    // A caller that wants all or nothing must ask CanAfford first.
    wallet->Spend({.hard = 1.0, .soft = 30.0});
    EXPECT_EQ(Saved().softAmount, 20.0);
    EXPECT_EQ(Saved().hardAmount, 0.0);
    EXPECT_EQ(listener->Take(), (Events{"any", "any"}));
    EXPECT_EQ(std::ranges::count(ReportedEvents(), "spend_gems"), 1);
}

}  // namespace
}  // namespace scrapline
