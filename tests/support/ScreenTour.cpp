/*
 * Leads the running game through its screens and hands each one, by name, to OnStop and, on
 * request, to a picture file. TourFirstRun, TourLateGame and TourContent build a save with
 * Traveller, start the game from it and call the single tours in a set order. Those tours open
 * dialogs through the game's singletons, change the live save through Saved() between stops, and
 * reach Stop through the waiting helpers. The late tours share one run of the game, so what one
 * leaves open or changed is there for the next. A screen that fails to come or go ends the tour
 * with a DriveError.
 */
#include "support/ScreenTour.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "core/popups/PopupManager.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/cutscenes/CutsceneController.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/enemies/UIEnemyInfo.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerManager.h"
#include "gameplay/player/UISpeechBubble.h"
#include "gameplay/powerups/ChainsawController.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Graphic.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Toggle.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/clothing/UIPopupCustomize.h"
#include "progression/clothing/UIPopupCustomizeInfo.h"
#include "progression/forge/UIPopupForge.h"
#include "progression/prestige/UIButtonPrestige.h"
#include "progression/prestige/UIPopupPrestigeClaim.h"
#include "progression/prestige/UIPopupPrestigeSelection.h"
#include "progression/quests/UIPopupQuestReward.h"
#include "progression/quests/UIPopupTasks.h"
#include "progression/upgrades/UIPopupUpgrade.h"
#include "progression/upgrades/UpgradeHelper.h"
#include "services/ads/AdsController.h"
#include "services/ads/UIAdBasic.h"
#include "services/ads/UIAdWheel.h"
#include "services/multipliers/UIPopupMultipliers.h"
#include "services/store/UIPopupShop.h"
#include "ui/health/UIMedicHp.h"
#include "ui/health/UIPopupGameOver.h"
#include "ui/health/UIPopupGameOverIntro.h"
#include "ui/hud/UINotificationCenter.h"
#include "ui/map/UIPopupMap.h"
#include "ui/rating/UIPopupEnjoyingGame.h"
#include "ui/rating/UIPopupFeedback.h"
#include "ui/rating/UIPopupRate.h"
#include "ui/rewards/UIPopupPurchaseCompanion.h"
#include "ui/rewards/UIPopupReward.h"
#include "ui/rewards/UIPopupSkipit.h"
#include "ui/rewards/UIPopupWelcomeBack.h"
#include "ui/settings/UIPopupConfirmationDialog.h"
#include "ui/settings/UIPopupSettings.h"
#include "ui/settings/UIPopupSoftReset.h"

namespace scrapline {
namespace {

// Time for a dialog, tab or list to come to rest before its stop, so that a picture does not catch
// it halfway.
constexpr double SettleSeconds = 0.6;
constexpr int LateLevel = 39;
// In seconds, as countdowns, multiplier rewards and idle times are given here; 1.5F * Hour is
// 5400.
constexpr int Hour = 3600;

PopupManager& Dialogs() {
    return *PopupManager::Instance;
}

UISpeechBubble& SoldiersBubble() {
    return *PlayerManager::Instance->playerController->uiSpeechBubble;
}

// The first of its kind in the subtree, on show or not.
template <class T>
T* Search(const SceneObject& root) {
    // The root is asked before its children, and a child's whole subtree before the next child.
    // The loop ends at the first find; null means that the subtree has none.
    T* found = root.Find<T>();
    for (auto child = root.Children().begin(); found == nullptr && child != root.Children().end(); ++child) {
        found = Search<T>(**child);
    }
    return found;
}

// Turns a failed Search into a DriveError that names the root's path, so callers can use the
// reference without a null check.
template <class T>
T& Inside(const SceneObject& root) {
    T* found = Search<T>(root);
    if (found == nullptr) {
        throw DriveError(fmt::format("\"{}\" lacks a part that the tour needs", root.Path()));
    }
    return *found;
}

}  // namespace

// Traveller must come first because it also sets the album that Stop writes to. Both tours change
// their own copies of the save, so the lessons do not alter what the opening fight starts from.
void ScreenTour::TourFirstRun(const std::string& language, Purse purse) {
    const SaveData save = Traveller(language, purse);
    TourLessons(save);
    TourOpeningFight(save);
}

// The game starts once and the tours follow in the same run. The coins are passed on as the size
// of offers and rewards, so a large purse also tries those dialogs with a long number.
void ScreenTour::TourLateGame(const std::string& language, Purse purse) {
    StartLateGame(language, purse);
    TourFight();
    TourOffers(purse.coins);
    TourUpgrades();
    TourProgress();
    TourShops();
    TourSettings();
    TourForge();
    TourRewards(purse.coins);
}

// The speech tour needs an enemy in front and so goes first, while the fight is on; the enemies go
// last because their tour leaves a cutscene running.
void ScreenTour::TourContent(const std::string& language, Purse purse) {
    StartLateGame(language, purse);
    TourSpeech();
    TourItems();
    TourQuests();
    TourPrestigeUpgrades();
    TourEnemies();
}

// Besides building the save, this names the album. The {:g} format keeps six significant digits:
// "en" with 1000000 coins gives "en-1e+06", and purses that differ only beyond those digits share
// a folder.
SaveData ScreenTour::Traveller(const std::string& language, Purse purse) {
    _album = fmt::format("{}-{:g}", language, purse.coins);
    SaveData save = TutorialDone();
    save.currentLanguage = language;
    save.softAmount = save.maxSoftAmount = purse.coins;
    save.gemsAmount = save.hardAmount = purse.others;
    save.prestigeAmount = save.prestigeAmountToClaim = save.prestigeTotal = purse.others;
    return save;
}

// Switches on the later features and marks their introductions as done, so that they do not come
// up between the stops. The health is configured before Start, so the fight begins with it.
void ScreenTour::StartLateGame(const std::string& language, Purse purse) {
    // The tour must not be cut short by a defeat.
    Configure("/game_data/settings/player_hp", "99999");
    SaveData save = Traveller(language, purse);
    save.level = save.curLevel = save.newestLevelOpenedLevel = LateLevel;
    // With 0 coins the gun would do no damage, so the value is at least 1; 1e6 coins give a damage
    // of 1e6.
    save.weaponDamage = std::max(purse.coins, 1.0);
    save.streakUnlocked = save.adsEnabled = save.prestigeEnabled = save.shopEnabled = save.questsEnabled = true;
    save.skipitIntroductionDone = save.rageIntroduced = save.shownSoftResetPopup = true;
    save.killStreak = 3.0;
    // TourSettings sets this level to 0 for one picture and then puts the 60 back.
    save.upgradeSaveData = {{.upgradeType = UpgradeType::Trading, .level = 60, .value = 109.0}};
    save.forgingLevel = 10;
    // The time left equals the full time, so both multipliers start with their whole hour ahead of
    // them.
    save.coinMultiplierCountdown = save.maxCoinMultiplierCountdown = Hour;
    save.damageMultiplierCountdown = save.maxDamageMultiplierCountdown = Hour;
    Start(save);
}

// The variable is read at each stop; when it is not set, OnStop is the only effect. Just the album
// folder is created, so a name has to be a plain file name without a slash, and a name used twice
// in an album leads to the same path.
void ScreenTour::Stop(const std::string& name) {
    OnStop(name);
    if (const char* shots = std::getenv("SCRAPLINE_SHOTS")) {
        const std::filesystem::path album = std::filesystem::path(shots) / _album;
        std::filesystem::create_directories(album);
        Shot((album / (name + ".png")).string());
    }
}

// For changes that offer no condition to wait on, such as a switched tab or a refreshed dialog.
void ScreenTour::SettleAndStop(const std::string& name) {
    Wait(SettleSeconds);
    Stop(name);
}

// The condition may hold before the screen has come to rest, so the settling time is added after
// it. A condition that never holds within the limit of WaitUntil throws, with the stop's name in
// the message.
void ScreenTour::StopWhen(const std::string& name, const std::function<bool()>& condition) {
    if (!WaitUntil(condition)) {
        throw DriveError(fmt::format("The screen \"{}\" did not come", name));
    }
    SettleAndStop(name);
}

// Close need not take effect at once. Waiting until the dialog is inactive keeps it out of the
// next picture and lets the same dialog be shown again.
void ScreenTour::Dismiss(UIPopup& dialog) {
    dialog.Close();
    if (!WaitUntil([&dialog] { return !dialog.IsActive(); })) {
        throw DriveError(fmt::format("{} did not close", dialog.Object().Path()));
    }
}

// Waits for the dialog to become active, so the caller must already have shown it or called a
// Setup that does.
void ScreenTour::StopAndDismiss(const std::string& name, UIPopup& dialog) {
    StopWhen(name, [&dialog] { return dialog.IsActive(); });
    Dismiss(dialog);
}

void ScreenTour::Visit(const std::string& name, UIPopup& dialog) {
    dialog.Show();
    StopAndDismiss(name, dialog);
}

// Spreads the pages evenly from top to bottom: with 3 pages the positions are 1, 0.5 and 0, and
// the names end in -1, -2 and -3. At least 2 pages are needed, since pages - 1 is the divisor. The
// dialog must already be on show and is left open.
void ScreenTour::StopDownTheList(const std::string& name, const UIPopup& dialog, int pages) {
    Wait(SettleSeconds);
    for (int page = 0; page < pages; ++page) {
        const float down = static_cast<float>(page) / static_cast<float>(pages - 1);
        Inside<ScrollView>(dialog.Object()).SetVerticalPosition(1.0F - down);
        // One frame lets the list move to its new position before the stop.
        Step();
        Stop(fmt::format("{}-{}", name, page + 1));
    }
}

// Taps the middle of the canvas until the cutscene is over, with a pause after each tap for it to
// react. After 20 taps, about 12 seconds, it gives up and throws. Without a cutscene it does
// nothing.
void ScreenTour::LeaveCutscene() {
    for (int taps = 0; EnemyManager::Instance->IsCutscenePlaying(); ++taps) {
        if (taps == 20) {
            throw DriveError("The cutscene did not end");
        }
        Tap(CanvasSize / 2.0F);
        Wait(SettleSeconds);
    }
}

// Starts the game anew for each lesson, then buys or opens by hand what the pictures in between
// need.
void ScreenTour::TourLessons(const SaveData& save) {
    const auto startAt = [&](int step, const std::string& name) {
        SaveData pupil = save;
        // Keeps the steps before the wanted one, so that the tutorial resumes there: for step 3,
        // the list 1, 2, 3, 4, 5 is cut to 1, 2.
        pupil.tutorialStep.resize(static_cast<std::size_t>(step - 1));
        // This lesson starts without coins, whatever the purse holds.
        if (step == TutorialStepEnum::TAP_MORE_TIMES) {
            pupil.softAmount = 0.0;
        }
        Start(pupil);
        StopWhen(name, [step] { return TutorialManager::Instance->CurStep() == step; });
    };
    startAt(TutorialStepEnum::TAP_MORE_TIMES, "tutorial-coins");
    startAt(TutorialStepEnum::OPEN_UPGRADES, "tutorial-upgrades");
    Dialogs().upgradePopup->Show();
    Dialogs().upgradePopup->weaponToggle->SetOn(true);
    // The level is written straight into the record, without a purchase, and only after the stop.
    // The next CheckTutorial then finds this stat raised and can point to the one after it.
    for (const UpgradeType stat : {UpgradeType::MaxDamage, UpgradeType::Blacksmith, UpgradeType::Luck}) {
        Dialogs().upgradePopup->CheckTutorial();
        SettleAndStop(fmt::format("tutorial-buy-{}", NameOf(stat)));
        UpgradeHelper::Record(stat).level = 3;
    }
    startAt(TutorialStepEnum::MAKE_NEW_WEAPON, "tutorial-forge");
    Dialogs().forgePopup->Show();
    SettleAndStop("tutorial-forge-open");
    startAt(TutorialStepEnum::GOOD_LUCK, "tutorial-farewell");
}

// Starts with no tutorial step done and the first customize item as the sole possession, then
// brings up the cutscene and the defeat dialog directly instead of playing up to them.
void ScreenTour::TourOpeningFight(const SaveData& save) {
    SaveData recruit = save;
    recruit.tutorialStep.clear();
    recruit.unlockedItems = {{.id = Content().customizeItems.front().id}};
    Start(recruit);
    StopWhen("opening-fight", [] { return SoldiersBubble().IsActive(); });
    EnemyManager& enemies = *EnemyManager::Instance;
    enemies.ShowTimelineIntro(&enemies.Enemies().back());
    // The cutscene is pictured three seconds in. It must be tapped away afterwards, or it would
    // still be playing when the defeat dialog is shown.
    Wait(3.0);
    Stop("opening-cutscene");
    LeaveCutscene();
    Dialogs().gameOverIntroPopup->Show();
    SettleAndStop("opening-defeat");
}

// The enemy's panel is used below, so the tour first waits until an enemy stands in front. The
// notices are then set off by hand, several for one picture, as the fight itself would not bring
// them together on cue.
void ScreenTour::TourFight() {
    const GameManager& game = *GameManager::Instance;
    StopWhen("fight", [] { return EnemyManager::Instance->FrontEnemy() != nullptr; });
    game.uINotificationCenter->Setup(Translate("soldier.useless_gun"));
    EnemyManager::Instance->enemyInfo->ToggleShieldNotification(0.0);
    game.uiMedicHp->Setup();
    game.chainsawController->Show();
    SettleAndStop("fight-in-trouble");
    EnemyManager::Instance->enemyInfo->ToggleShieldNotification(1.0);
    game.uINotificationCenter->Setup(Translate("enemy.unlock", 100));
    Stop("fight-level-locked");
    Visit("defeat", *Dialogs().gameOverPopup);
}

// The basic offer and the wheel are different types, hence the generic lambda. The wheel serves
// two reward types, so HideAds and a pause come after each stop to clear it before its next Setup.
void ScreenTour::TourOffers(double amount) {
    constexpr float OfferSeconds = 15.0F;
    auto& offers = Inside<AdsController>(Engine::Current().Scene());
    const auto visit = [&](const std::string& name, auto& offer, RewardType type) {
        offer.Setup({.rewardType = type, .amount = amount}, OfferSeconds);
        StopWhen(name, [&offer] { return offer.IsActive(); });
        offers.HideAds();
        Wait(SettleSeconds);
    };
    visit("offer-coins", *offers.adBasic, RewardType::Soft);
    visit("offer-coin-wheel", *offers.adWheel, RewardType::WheelCoins);
    visit("offer-gem-wheel", *offers.adWheel, RewardType::WheelGems);
}

// The weapon tab is chosen explicitly, so the first picture does not depend on which tab the
// dialog opens with.
void ScreenTour::TourUpgrades() {
    UIPopupUpgrade& upgrades = *Dialogs().upgradePopup;
    upgrades.Show();
    upgrades.weaponToggle->SetOn(true);
    SettleAndStop("upgrades-weapon");
    upgrades.soldierToggle->SetOn(true);
    StopAndDismiss("upgrades-soldier", upgrades);
}

// Forges twice, first to fail and then to succeed, with the save rigged before each click. The
// result panels lie within the dialog and are hidden one by one before it is closed.
void ScreenTour::TourForge() {
    UIPopupForge& forge = *Dialogs().forgePopup;
    forge.Show();
    SettleAndStop("forge");
    // The roll goes up to the booster, so this one is all but sure to fail.
    Saved().forgingSuccessBooster = 1e9F;
    // The cost is added just before the click, so that even a purse of 0 coins can pay. It is
    // asked for again before the second try, as it need not be the same by then.
    Saved().softAmount += UIPopupForge::GetForgeCost().soft;
    forge.OnForgeClick();
    StopWhen("forge-working", [&forge] { return forge.transitionObject->IsActive(); });
    StopWhen("forge-failure", [&forge] { return forge.failureObject->IsActive(); });
    forge.HideFailurePopup();
    // With the luck at 1 and the booster back from 1e9 to 1, the second roll is set up to succeed.
    Saved().forgeAdLuck = 1;
    Saved().forgingSuccessBooster = 1.0F;
    Saved().softAmount += UIPopupForge::GetForgeCost().soft;
    forge.OnForgeClick();
    StopWhen("forge-success", [&forge] { return forge.successObject->IsActive(); });
    forge.HideSuccessPopup();
    Dismiss(forge);
}

void ScreenTour::TourProgress() {
    Dialogs().mapPopup->Show();
    // Shows the map at the place where it opens; the two stops after it show the top and the
    // bottom of its list.
    SettleAndStop("map");
    StopDownTheList("map", *Dialogs().mapPopup, 2);
    Dismiss(*Dialogs().mapPopup);

    Visit("wardrobe-empty", *Dialogs().customizePopup);
    // The game must have handed out at least one quest by now, since at(0) throws on an empty
    // list. Finishing it by hand gives the dialog a completed quest to show.
    Saved().questsSaveData.at(0).finished = true;
    Visit("tasks", *Dialogs().tasksPopup);
    // The exchange empties the live list and keeps the old one, which is put back after the
    // picture of the dialog without quests.
    const std::vector<QuestSaveData> quests = std::exchange(Saved().questsSaveData, {});
    Visit("tasks-none", *Dialogs().tasksPopup);
    Saved().questsSaveData = quests;
    Visit("supply-crate", *Dialogs().questRewardPopup);

    Visit("prestige-claim", *Dialogs().prestigeClaimPopup);
    Visit("prestige-tree", *Dialogs().prestigeSelectionPopup);
}

// The reward dialog and the welcome dialog are each set up several times with different data, so
// each showing is dismissed before the next Setup.
void ScreenTour::TourRewards(double amount) {
    UIPopupReward& reward = *Dialogs().rewardPopup;
    const auto give = [&](const std::string& name, RewardType type, double size) {
        reward.Setup(RewardData{.rewardType = type, .amount = size});
        StopAndDismiss(name, reward);
        // Dismissed and not claimed, it would come back.
        Saved().unclaimedSoftAmount = Saved().unclaimedGemsAmount = 0.0;
    };
    give("reward-coins", RewardType::Soft, amount);
    give("reward-gems", RewardType::Gems, amount);
    // For the two multipliers the amount is a duration in seconds, not a number of coins.
    give("reward-double-coins", RewardType::Coins2x, Hour);
    give("reward-double-damage", RewardType::Damage2x, Hour);

    UIPopupWelcomeBack& welcome = *Dialogs().welcomeBackPopup;
    const auto pay = [&](const std::string& name, bool warp) {
        welcome.Setup(amount, 1.5F * Hour, warp);
        StopAndDismiss(name, welcome);
    };
    pay("time-warp", true);
    pay("welcome-back", false);
    // Set after the plain welcome, so that the two pictures differ by the bonus of one hour.
    Saved().idleTimeBonus = Hour;
    pay("welcome-back-longer", false);

    Visit("skipits", *Dialogs().skipitPopup);
    Dialogs().purchaseCompanionPopup->Setup(CompanionType::Drone);
    StopAndDismiss("drone", *Dialogs().purchaseCompanionPopup);
}

void ScreenTour::TourShops() {
    Dialogs().shopPopup->Show();
    StopDownTheList("shop", *Dialogs().shopPopup, 3);
    Dismiss(*Dialogs().shopPopup);

    // Puts the first multiplier on cooldown before the dialog opens, so that the picture has one
    // that is still waiting.
    Saved().multipliersCooldown[Content().multipliers.front().title] = Hour;
    Visit("boosts", Inside<UIPopupMultipliers>(Engine::Current().Scene()));
}

void ScreenTour::TourSettings() {
    UIPopupSettings& settings = *Dialogs().settingsPopup;
    settings.Show();
    SettleAndStop("settings");
    // Opens the list with a real tap on the control; Fold closes it again before the next picture.
    Tap("Language/Choice");
    SettleAndStop("settings-languages");
    settings.languageList->Fold();
    UpgradeSaveData& trading = UpgradeHelper::Record(UpgradeType::Trading);
    // The level is taken down to 0 for the picture of the closed reset and kept aside.
    // UpdateValues has to follow each change, because the dialog is already open.
    const int tradingLevel = std::exchange(trading.level, 0);
    settings.UpdateValues();
    SettleAndStop("settings-reset-shut");
    // The record is looked up again, so nothing rests on the reference still holding after the
    // game has run on.
    UpgradeHelper::Record(UpgradeType::Trading).level = tradingLevel;
    settings.UpdateValues();
    // Both resets ask through the same confirmation dialog, so the first question must be gone
    // before the second is put. The settings stay open beneath until the end.
    settings.OnSoftResetClick();
    StopAndDismiss("confirm-prestige-reset", *Dialogs().confirmationDialogPopup);
    settings.OnHardResetClick();
    StopAndDismiss("confirm-hard-reset", *Dialogs().confirmationDialogPopup);
    Dismiss(settings);

    // Its button comes late, so that a tap meant for the fight does not start the tour over.
    UIPopupSoftReset& offer = *Dialogs().softResetPopup;
    offer.Show();
    Step();
    // Waiting for the dialog alone would be too early. The stop comes when the button is drawn and
    // its tint has reached full opacity; no draw state counts as not yet there.
    StopWhen("prestige-reset-offer", [&offer] {
        const auto button = DrawState::Of(offer.restartButton->Object());
        return button && button->tint.a == 1.0F;
    });
    Dismiss(offer);
    Visit("enjoying", *Dialogs().enjoyingGamePopup);
    Visit("rate", *Dialogs().ratePopup);
    Visit("feedback", *Dialogs().feedbackPopup);
}

// Shows each enemy first in the panel of the fight and then in one cutscene that stays up while
// its figure is swapped. The enemy's id is also its index in _enemyInfo, and at() throws if it has
// no entry there. The cutscene is not left at the end.
void ScreenTour::TourEnemies() {
    EnemyManager& enemies = *EnemyManager::Instance;
    int level = 0;
    // The levels count up from 0 in the order of the list, apart from the ids.
    for (const EnemyData& enemy : enemies.Enemies()) {
        enemies.enemyInfo->Setup(enemy, level++);
        Stop(fmt::format("enemy-panel-{}", enemy.id));
    }
    enemies.ShowTimeline(nullptr);
    Wait(3.0);
    for (const EnemyData& enemy : enemies.Enemies()) {
        const EnemyInfo& info = enemies._enemyInfo.at(static_cast<std::size_t>(enemy.id));
        enemies.cutsceneController->Present(enemy, info.cutsceneFigure);
        SettleAndStop(fmt::format("enemy-cutscene-{}", enemy.id));
    }
}

// Unlocks and equips the items one after another, with a stop at the reward and the details of
// each. The wardrobe comes after the loop, when it can show them all as owned.
void ScreenTour::TourItems() {
    UIPopupReward& reward = *Dialogs().rewardPopup;
    for (const CustomizeItem& item : Content().customizeItems) {
        Saved().unlockedItems.push_back({.id = item.id, .isNew = true, .category = item.category});
        // A category holds one equipped item, so a later item replaces an earlier one of its kind.
        CustomizeManager::Instance->EquippedItems()[item.category] = item.id;
        reward.Setup(item);
        StopAndDismiss(fmt::format("item-{}", NameOf(item.id)), reward);
        Dialogs().customizeInfoPopup->Setup(item);
        StopAndDismiss(fmt::format("item-info-{}", NameOf(item.id)), *Dialogs().customizeInfoPopup);
    }
    UIPopupCustomize& wardrobe = *Dialogs().customizePopup;
    wardrobe.Show();
    for (const ItemCategory category : ValuesOf<ItemCategory>()) {
        wardrobe.ChangeCategory(category);
        SettleAndStop(fmt::format("wardrobe-{}", NameOf(category)));
    }
    Dismiss(wardrobe);
}

// Keeps the dialog open and swaps its single quest. The saved progress is cleared before each one,
// so that UpdateData does not draw on the quest before.
void ScreenTour::TourQuests() {
    CustomizeManager& manager = *CustomizeManager::Instance;
    UIPopupTasks& tasks = *Dialogs().tasksPopup;
    tasks.Show();
    Wait(SettleSeconds);
    for (const QuestData& quest : Content().quests) {
        Saved().questsSaveData.clear();
        manager.currentQuests = {Quest(quest.id)};
        tasks.UpdateData();
        Step();
        Stop(fmt::format("quest-{}", quest.id));
    }
    Dismiss(tasks);
}

// Goes through the tree twice, before and after the upgrades are filled up. The nodes share one
// details dialog, which is dismissed after each. The tree is closed and shown again between the
// passes, so the second starts from the changed save.
void ScreenTour::TourPrestigeUpgrades() {
    UIPopupPrestigeSelection& tree = *Dialogs().prestigeSelectionPopup;
    const auto visitAll = [&](std::string_view state) {
        tree.Show();
        int number = 0;
        for (const Handle<UIButtonPrestige>& node : tree.prestigeButtons) {
            tree.ShowPopup(*node);
            // The running number keeps the names apart even if two nodes carry the same id.
            StopAndDismiss(fmt::format("prestige-{}-{}-{}", state, ++number, node->prestigeId), *tree.popup);
        }
        Dismiss(tree);
    };
    visitAll("new");
    Saved().prestigeUpgradesSaveData.clear();
    // An upgrade has one cost for each level, so the number of costs is its top level: three costs
    // give level 3.
    for (const PrestigeUpgradeData& upgrade : Content().prestigeUpgrades) {
        Saved().prestigeUpgradesSaveData.push_back({upgrade.id, static_cast<int>(upgrade.cost.size())});
    }
    visitAll("complete");
}

// Finds the lines by the form of their keys in the English table. The bubble gets the key, not the
// English text, so one table serves for a tour in another language too.
void ScreenTour::TourSpeech() {
    StopWhen("speech", [] { return EnemyManager::Instance->FrontEnemy() != nullptr; });
    // Taken once: the enemy in front at this moment says all the enemy lines.
    UISpeechBubble& enemysBubble = *EnemyManager::Instance->FrontEnemy()->uiSpeechBubble;
    for (const auto& [key, text] : Content().translations.at("en")) {
        if (key.starts_with("speech.") || key.find("_bubble_") != std::string::npos) {
            UISpeechBubble& bubble = key.find("enemy_bubble") != std::string::npos ? enemysBubble : SoldiersBubble();
            // Must be read before Setup, which puts the bubble on show. A bubble that was closed
            // gets time to open; one that is already open just changes its text, for which one
            // frame is enough.
            const bool popsUp = !bubble.IsActive();
            bubble.Setup(key);
            popsUp ? Wait(SettleSeconds) : Step();
            Stop("line-" + key);
        }
    }
    enemysBubble.Hide();
    SoldiersBubble().Hide();
}

}  // namespace scrapline
