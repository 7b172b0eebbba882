/*
 * Sells packs through the shop and the system's store sheet and checks that an order is granted
 * once, whatever interrupts it. OpenShop starts a game from the fixture's save, Buy confirms a
 * purchase, and LeaveOrder writes an order that the next start finds pending. An order stays open
 * until its goods are saved and comes again until then, so some tests fail a save, restart or kill
 * the game in between. Others read the request to the backend, the events and the exchange of
 * prestige for gems.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "data/Config.h"
#include "data/PrestigeUpgradeId.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "platform/engine/SceneObject.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace scrapline {
namespace {

class ShopTest : public GameTest {
protected:
    ShopTest() {
        save.shopEnabled = true;
        // An odd record, so that half of it does not come out whole.
        save.maxSoftAmount = 1001.0;
    }

    // Starts a new game each time, so changes to save and to the settings have to be made first.
    void OpenShop() {
        Start(save);
        Wait(0.2);
        Press("RightColumn/Shop");
        Wait(0.3);
    }

    void Buy(const std::string& productId) {
        Press(productId);
        Press("SystemStore/sheet/buy");
        Wait(0.3);
    }

    // The digits of a label, wherever its cell has been scrolled to.
    double Shown(const std::string& label) {
        ScrollTo(label);
        std::string text = TextOf(label);
        // Drops group marks and signs alike: "1,200" gives 1200. A decimal mark would go too, so
        // this is for whole amounts, and a label without digits makes stod throw.
        std::erase_if(text, [](char letter) { return letter < '0' || letter > '9'; });
        return std::stod(text);
    }

    // The values go into the JSON unescaped, so they must hold no quotes or backslashes. Call it
    // before the start that is to find the order.
    void LeaveOrder(const std::string& productId, const std::string& currency) {
        std::ofstream(folder.Path() + "/orders.json") << R"({"pending": {"local-1": {"price": "2.50", "product": ")"
                                                      << productId << R"(", "currency": ")" << currency << R"("}}})";
    }

    SaveData save = TutorialDone();
};

TEST_F(ShopTest, EveryKindOfCellGrantsWhatItShowed) {
    Configure("/game_data/prestige_upgrades", R"([{"id": "extra_skipits", "bonus_amount": [25], "cost": [1]},
                                                 {"id": "extra_gems", "bonus_amount": [35], "cost": [1]}])");
    PatchConfig(R"({"game_data": {"inapps": {"skipits_1": {"skippable": 10}, "gems_1": {"hard": 10},
                                             "coins_1": {"soft": 0.5}, "premium": {"soft": 2}}}})");
    // Level 0 already gives the first entry of bonus_amount: 25 percent on skipits and 35 on gems.
    save.prestigeUpgradesSaveData = {{PrestigeUpgradeId::ExtraSkipits, 0}, {PrestigeUpgradeId::ExtraGems, 0}};
    OpenShop();
    EXPECT_EQ(TextOf("premium/Face/GemsBonus"), "+35%");
    EXPECT_FALSE(IsVisible("premium/Face/CoinsBonus"));
    // Halves go to the even neighbour.
    EXPECT_EQ(Shown("gems_1/Face/Amount"), 14.0);
    // 10 gems and 35 percent are 13.5, shown as 14; 10 skipits and 25 percent are 12.5, shown as
    // 12; half of 1001 coins is 500.5, shown as 500.
    EXPECT_EQ(Shown("skipits_1/Face/Amount"), 12.0);
    EXPECT_EQ(Shown("coins_1/Face/Amount"), 500.0);

    struct Purchase {
        std::string productId;
        std::string label;
        double SaveData::*balance;
    };
    // Each of the coin packs raises the record that the next one goes by.
    for (const auto& [productId, label, balance] : std::vector<Purchase>{
             {"gems_1", "Amount", &SaveData::gemsAmount},
             {"elite", "Amount", &SaveData::hardAmount},
             {"skipits_1", "Amount", &SaveData::hardAmount},
             {"coins_2", "Amount", &SaveData::softAmount},
             {"coins_1", "Amount", &SaveData::softAmount},
             {"premium", "Coins/Amount", &SaveData::softAmount},
             {"premium", "Gems/Amount", &SaveData::gemsAmount},
         }) {
        // Read just before each purchase, as the one before may have changed the coin packs. The
        // member pointer picks the balance that this row is about; premium grants two, so it is
        // bought twice.
        const double expected = Saved().*balance + Shown(productId + "/Face/" + label);
        Buy(productId);
        EXPECT_EQ(Saved().*balance, expected) << productId;
    }
    // Repeat purchases are listed again: premium stands in it twice.
    EXPECT_EQ(Saved().inApps.size(), 7U);
}

TEST_F(ShopTest, ACancelledPurchaseGrantsNothingAndAPaidOneSurvivesACrash) {
    Configure("/game_data/inapps/gems_1/hard", "10");
    OpenShop();
    const std::string price = TextOf("gems_1/Face/Tag");
    Press("gems_1");
    Press("SystemStore/sheet/cancel");
    Wait(0.3);
    EXPECT_EQ(Saved().gemsAmount, 0.0);
    EXPECT_TRUE(log.Contains("Purchase failed. Reason: UserCancelled"));

    Buy("gems_1");
    // No save at the end can help here, so the purchase itself must have reached the disk.
    Kill();
    Start();
    Wait(0.3);
    EXPECT_EQ(Saved().gemsAmount, 10.0);
    EXPECT_EQ(Saved().totalInApps.ToString() + " " + Saved().inappCurrency, price);
}

TEST_F(ShopTest, AnUnconfirmedOrderIsGrantedOnceAtTheNextStart) {
    Configure("/game_data/inapps/gems_1/hard", "10");
    LeaveOrder("gems_1", "EUR");
    Start(save);
    Wait(0.3);
    EXPECT_EQ(Saved().gemsAmount, 10.0);
    EXPECT_EQ(ReportedEvents().back(), "buy_any_inapp");

    Restart();
    Wait(0.3);
    EXPECT_EQ(Saved().gemsAmount, 10.0);
    EXPECT_EQ(Saved().totalInApps.ToString(), "2.50");
}

TEST_F(ShopTest, AnOrderStaysOpenUntilItsGoodsAreOnDiskAndIsGrantedOnce) {
    Configure("/game_data/inapps/gems_1/hard", "10");
    // Announced before the writes fail, since an unannounced error fails the test as it is logged.
    log.ExpectError("could not be saved");
    log.ExpectError("could not be cached");
    OpenShop();
    outside.writesFail = true;
    Buy("gems_1");
    // The reset builds a new scene that asks for open orders again; a second grant would make 20
    // gems.
    GameManager::Instance->DoReset(true);
    Wait(0.5);
    EXPECT_EQ(Saved().gemsAmount, 10.0) << "the new scene has fetched the open order";

    outside.writesFail = false;
    Restart();
    Wait(0.3);
    EXPECT_EQ(Saved().gemsAmount, 10.0) << "the save at the quit has confirmed it";
}

TEST_F(ShopTest, AnOrderThatComesWhileTheTutorialForbidsSavingComesAgain) {
    Configure("/game_data/inapps/gems_1/hard", "10");
    LeaveOrder("gems_1", "EUR");
    save.tutorialStep = {1, 2};
    Start(save);
    Wait(0.3);
    EXPECT_EQ(Saved().gemsAmount, 10.0);
    Restart();
    // The first grant was in memory only and the restart did not save it, so the order is still
    // open.
    EXPECT_EQ(SavedOnDisk().gemsAmount, 0.0);
    Wait(0.3);
    EXPECT_EQ(Saved().gemsAmount, 10.0);
}

TEST_F(ShopTest, AStoreThatFailsIsLoggedAndSellsNothing) {
    using enum Outside::StoreFault;
    log.ExpectError("Purchasing failed to initialize: Closed today");
    log.ExpectError("Purchasing failed to fetch products: Closed today");
    // The first two faults are logged as errors, the lost connection only as a line, hence the
    // separate check at the end.
    for (const auto fault : {Connection, Products, Disconnection}) {
        outside.storeFault = fault;
        OpenShop();
        EXPECT_FALSE(Shows("USD"));
        Press("gems_1");
        Wait(0.1);
        EXPECT_FALSE(IsVisible("SystemStore"));
    }
    EXPECT_TRUE(log.Contains("Purchasing store disconnected: Closed today"));
}

TEST_F(ShopTest, APackOfAnUnknownKindGetsNoCellAndCostsTheOthersNothing) {
    Configure("/game_data/inapps/gems_2/category", "9");
    OpenShop();
    EXPECT_FALSE(IsVisible("gems_2"));
    EXPECT_TRUE(IsVisible("gems_1"));
    EXPECT_TRUE(Shows("USD"));
}

// The price keeps the device's decimal mark, as the store gives it.
TEST_F(ShopTest, APurchaseIsReportedToTheBackendAndToBothServices) {
    LoopbackServer server;
    server.Reply("/settings.php", ConfigText());
    launch.backendUrl = server.Url();
    device.language = "de";
    OpenShop();
    Buy("gems_1");

    ASSERT_TRUE(WaitUntil([&] { return !server.Requests("/stats.php").empty(); }));
    EXPECT_EQ(server.Requests("/stats.php").front().target,
              "/stats.php?app=and.q8&user_id=" + save.userId + "&ver=" + Config::GetAppVer() +
                  "&duration=0&level=0&type=iap_gems_1&currency=USD&revenue=0,99");
    for (const char* service : {"analytics", "attribution"}) {
        EXPECT_THAT(ReportedEvents(service), testing::IsSupersetOf({"inapp_gems_1", "buy_any_inapp"})) << service;
    }
    // The comma of the request has become a decimal point: the total is a number, not the store's
    // text.
    EXPECT_EQ(Saved().totalInApps.ToString() + " " + Saved().inappCurrency, "0.99 USD");
}

TEST_F(ShopTest, AnOrderForAnUnknownPackIsReportedEscapedAndGrantsNothing) {
    LoopbackServer server;
    server.Reply("/settings.php", ConfigText());
    launch.backendUrl = server.Url();
    LeaveOrder("old&pack", "E R");
    Start(save);

    ASSERT_TRUE(WaitUntil([&] { return !server.Requests("/stats.php").empty(); }));
    EXPECT_EQ(server.Requests("/stats.php").front().target,
              "/stats.php?app=and.q8&user_id=" + save.userId + "&ver=" + Config::GetAppVer() +
                  "&duration=0&level=0&type=iap_old%26pack&currency=E%20R&revenue=2.50");
    // An unknown pack adds nothing to the total, yet its id is kept, and once only.
    EXPECT_EQ(Saved().totalInApps, Decimal());
    Restart();
    Wait(0.3);
    EXPECT_EQ(Saved().inApps, std::vector<std::string>{"old&pack"});
}

TEST_F(ShopTest, PrestigeBuysGemsWhileItLastsAndReopeningAddsNoCells) {
    Configure("/game_data/settings/prestige_to_gem", "10");
    // At 10 prestige a gem, 19.5 buys one and leaves 9.5, too little for another.
    save.prestigeAmount = 19.5;
    OpenShop();
    const std::size_t cells = ObjectNamed("Content/Gems").Children().size();
    Press("Conversion/Convert");
    EXPECT_EQ(Saved().gemsAmount, 1.0);
    EXPECT_TRUE(Shows("You have 9.5"));
    EXPECT_FALSE(IsEnabled("Conversion/Convert"));

    Press("ShopDialog/Panel/Close");
    Press("RightColumn/Shop");
    Wait(0.3);
    EXPECT_EQ(ObjectNamed("Content/Gems").Children().size(), cells);
}

}  // namespace
}  // namespace scrapline
