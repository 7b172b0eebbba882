/*
 * Runs the fight's timers as routines and turns rewards and time away into pay. Loaded data starts
 * the idle check, the multiplier countdown, the chainsaw offer and, once introduced, the rage
 * gain. A reward is booked in `_coinsOwed` and thrown as a burst of coins, and each landing coin
 * strikes off its share. Booked rewards and the welcome back share one turn test, so they do not
 * overlap. A reset must stop the idle check before it replaces the save, and clear the coins
 * before it saves.
 */
#include "gameplay/GameManager.h"

#include <algorithm>
#include <cmath>

#include "core/popups/PopupManager.h"
#include "core/utility/ComponentExtensions.h"
#include "core/utility/ObjectPoolManager.h"
#include "core/utility/VectorHelper.h"
#include "data/DataManager.h"
#include "data/PrestigeUpgradeId.h"
#include "data/Shortcuts.h"
#include "gameplay/CoinEffect.h"
#include "gameplay/SaveReset.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerManager.h"
#include "gameplay/powerups/ChainsawController.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/animation/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/services/Audio.h"
#include "progression/WalletManager.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/upgrades/UpgradeHelper.h"
#include "services/ads/AdsManager.h"
#include "ui/health/UIMedicHp.h"
#include "ui/health/UIPlayerInfo.h"
#include "ui/hud/UISideButtons.h"
#include "ui/rating/UIPopupEnjoyingGame.h"
#include "ui/rewards/UIButtonCompanions.h"
#include "ui/rewards/UIPopupReward.h"
#include "ui/rewards/UIPopupWelcomeBack.h"

namespace scrapline {
namespace {

constexpr Wait OneSecond{1.0};
constexpr Wait PopupPoll{0.2};
constexpr int FewestCoins = 3;
constexpr int MostCoins = 9;
constexpr float LongestCoinGap = 0.05F;
constexpr Vec2 UICoinSpread{0.5F};
constexpr int FullCauldron = 100;
// In seconds, and exclusive: an absence of exactly 90 is not paid.
constexpr double ShortestPaidAbsence = 90.0;

bool InTutorial() {
    return TutorialManager::Instance->TutorialMode();
}

// The saved level counts from 0, so level 4 means five unlocked levels and meets a `count` of 5.
bool HasUnlockedLevels(int count) {
    return SaturatingAdd(Saved().level, 1) >= count;
}

void CountDown(int& seconds) {
    if (seconds > 0) {
        --seconds;
    }
}

// Unlike the live swing, the idle one goes without the fraction of its bonus.
int IdleSwings(int seconds) {
    // For Fitness, `levelDiff` is the index into the value table.
    const int fitnessIndex = UpgradeHelper::Record(UpgradeType::Fitness).levelDiff;
    const auto fitness = static_cast<float>(UpgradeHelper::GetFitnessValueForIndex(fitnessIndex));
    const auto bonus = static_cast<float>(ToInt(CustomizeManager::Instance->GetBonus(BonusType::AutoSwingIncrease)));
    const float perMinute = Settings().autoSwingMultiplicator * fitness + bonus;
    // Dividing 60 by the swings per minute gives the seconds per swing, and only finished swings
    // count: at 12 a minute a swing takes 5 seconds, so 93 seconds give 18. A rate of 0 or less
    // yields none and never reaches the division.
    return perMinute > 0.0F ? ToInt(std::floor(static_cast<float>(seconds) / (60.0F / perMinute))) : 0;
}

// Needs at least two entries in `range`, which `CheckChainsaw` tests before it starts the offer.
float DrawChainsawWait(const std::vector<float>& range) {
    const float wait = Random::Global().Between(range[0], range[1]);
    const auto bonus =
        static_cast<float>(PrestigeManager::Instance->GetPrestigeBonus(PrestigeUpgradeId::ChainsawAppearChance));
    // The bonus is a percentage off the wait: 40 seconds with a bonus of 25 become 30.
    return wait + wait * (bonus / -100.0F);
}

}  // namespace

void GameManager::Awake() {
    SetupSingleton(*this, Instance, false);
}

void GameManager::OnEnable() {
    _events.Listen(EventManagerEnum::DATA_LOADED, &GameManager::OnDataLoaded);
    _events.Listen(EventManagerEnum::DATA_LOADED, &GameManager::CheckMedicHP);
    _events.Listen(EventManagerEnum::PLAYER_HP_CHANGED, &GameManager::CheckMedicHP);
    _events.Listen(EventManagerEnum::CHAINSAW_CLOSED, &GameManager::CheckChainsaw);
    _events.Listen(EventManagerEnum::CHAINSAW_DEACTIVATED, &GameManager::CheckChainsaw);
    cameraPerlinComponent = virtualCameraObject->Find<CameraShake>();
}

void GameManager::OnDisable() {
    _events.Clear();
}

void GameManager::OnDataLoaded() {
    DelayIdleReward();
    StartRoutine(CountDownMultipliers());
    if (Saved().rageIntroduced) {
        StartRageTimerIncrease();
    }
    CheckChainsaw();
    uiPlayerInfo->UpdateData();
    uiButtonCompanions->UpdateData();
}

bool GameManager::AllowAttack() const {
    return !PopupManager::Instance->IsAnyPopupOpen() && !EnemyManager::Instance->IsCutscenePlaying();
}

bool GameManager::PrestigeEnabled() const {
    return !InTutorial() && Saved().prestigeEnabled;
}

// The saved flag wins even during the tutorial; the tutorial holds back only the unlocking by
// level.
bool GameManager::AdsEnabled() const {
    return Saved().adsEnabled || (!InTutorial() && HasUnlockedLevels(Settings().showAdsOnNoEnemy));
}

bool GameManager::SkipitEnabled() const {
    return !InTutorial() && HasUnlockedLevels(Settings().showSkipitsOnNoEnemy);
}

void GameManager::CheckMedicHP() {
    uiMedicHp->CheckHP();
}

Routine GameManager::CountDownMultipliers() {
    while (true) {
        co_await OneSecond;
        CountDown(Saved().coinMultiplierCountdown);
        CountDown(Saved().damageMultiplierCountdown);
        EventBroker::ExecuteEvent(EventManagerEnum::MULTIPLIER_COUNTDOWN);
        // Runs after the event on purpose. A cooldown of 1 drops to 0 in this tick, is still
        // listed when the next tick's event goes out, and is erased right after it.
        CheckMultiplieBuyCooldowns();
    }
}

// A cooldown stays at 0 for one tick, so that its cell is redrawn as ready before the entry goes.
void GameManager::CheckMultiplieBuyCooldowns() {
    auto& cooldowns = Saved().multipliersCooldown;
    std::erase_if(cooldowns, [](const auto& entry) { return entry.second < 1; });
    for (auto& [title, seconds] : cooldowns) {
        --seconds;
    }
}

void GameManager::AddCoinEffect(double reward, bool UI) {
    const int count = Random::Global().Between(FewestCoins, MostCoins);
    // Booked before the first coin is thrown, so a save in the middle of a burst counts the whole
    // reward. Bursts with equal shares add up: 100 in 4 coins and 75 in 3 make one entry of 25
    // with 7 coins.
    _coinsOwed[reward / count] += count;
    StartRoutine(ThrowCoins(reward, count, UI));
}

// Counted by shares, so that what every coin of a burst paid leaves nothing behind in the sum.
double GameManager::CoinsInFlight() const {
    double owed = 0.0;
    for (const auto& [share, coins] : _coinsOwed) {
        owed += share * coins;
    }
    return owed;
}

void GameManager::CoinLanded(double share) {
    // An unknown share is ignored, and the count is lowered only if the share was found. Entries
    // that reach 0 are removed, so the map holds open debts only.
    if (const auto owed = _coinsOwed.find(share); owed != _coinsOwed.end() && --owed->second == 0) {
        _coinsOwed.erase(owed);
    }
}

Routine GameManager::ThrowCoins(double reward, int count, bool UI) {
    for (int i = 0; i < count; ++i) {
        SceneObject& coin = *ObjectPoolManager::Instance->GetPooledObject(UI ? UICoinName : CoinName);
        coin.SetWorldPosition(UI ? VectorHelper::GetRandomVectorInBounds(-UICoinSpread, UICoinSpread)
                                 : coinsStart->WorldPosition());
        // Must be the same division as in `AddCoinEffect`, because `CoinLanded` looks the share up
        // by its exact floating-point value.
        coin.Find<CoinEffect>()->Setup(reward / count);
        co_await Wait{Random::Global().Between(0.0F, LongestCoinGap)};
    }
}

Vec2 GameManager::CoinsTargetPosition() {
    // Zero stands for "not yet measured". The corner is then kept, so a display that moves later
    // does not move the target.
    if (coinsTargetPosition == Vec2{0.0F}) {
        coinsTargetPosition = coins->WorldCorners().front();
    }
    return coinsTargetPosition;
}

bool GameManager::CheckTutorialCoins() {
    TutorialManager& tutorial = *TutorialManager::Instance;
    // A landing coin credits the wallet before it calls this, so its own share already counts
    // here.
    if (tutorial.CurStep() != TutorialStepEnum::TAP_MORE_TIMES ||
        !WalletManager::Instance->HasSoft(TutorialManager::CoinsToCollect)) {
        return false;
    }
    tutorial.FinishStep(true);
    return true;
}

void GameManager::AddCauldron() {
    Increment(cauldronKillCounter);
    const int killsPerStep = Settings().cauldronIncreasePerXKills;
    // The counter starts at -1, so the very first call brings it to 0 and fills a step: with 3
    // kills per step, calls 1, 4 and 7 do. The test for 0 keeps the remainder from dividing by
    // zero.
    if (killsPerStep != 0 && cauldronKillCounter % killsPerStep == 0) {
        // A step is 1 plus the whole part of the bonus. With a bonus of 4 it is 5, and a cauldron
        // at 98 stops at 100.
        const int step = SaturatingAdd(ToInt(CustomizeManager::Instance->GetBonus(BonusType::CauldronFill)), 1);
        Saved().cauldron = std::min(SaturatingAdd(Saved().cauldron, step), FullCauldron);
    }
}

void GameManager::CheckRateUs() {
    // Widened to 64 bits so that the subtraction cannot overflow.
    const std::int64_t forgesSince = std::int64_t{Saved().forgingLevel} - Settings().ratePopupAfterSuccessfulForge;
    const int repeat = Settings().ratePopupRepeatIfNegative;
    // With a threshold of 5 and a repeat of 10, the question is due at forging levels 5, 15 and
    // 25. A repeat of 0 leaves only the one at 5.
    const bool due = forgesSince == 0 || (forgesSince > 0 && repeat != 0 && forgesSince % repeat == 0);
    if (due && !Saved().ratePositive) {
        StartRoutine(AskForRating());
    }
}

Routine GameManager::AskForRating() {
    co_await OneSecond;
    // Read after the wait, so an answer saved during that second still counts.
    if (const int answer = Saved().rateLikeGame; answer == 0 || answer == 1) {
        PopupManager::Instance->enjoyingGamePopup->Show();
    }
}

void GameManager::ShowNextReward() {
    // A running poll also picks up what is booked later, so a second one is not started.
    if (!_nextReward) {
        _nextReward = StartRoutine(WaitForRewardPopup());
    }
}

Routine GameManager::WaitForRewardPopup() {
    while (ShowBookedInTurn()) {
        co_await PopupPoll;
    }
}

// One reward dialog at a time: what is booked comes once neither the reward dialog nor the welcome back is on show.
// Says whether either is on show.
bool GameManager::ShowBookedInTurn() {
    const PopupManager& popups = *PopupManager::Instance;
    // The order matters: `ShowBooked` acts rather than just asks, and the short circuit reaches it
    // only when neither dialog is active.
    return popups.welcomeBackPopup->IsActive() || popups.rewardPopup->IsActive() || popups.rewardPopup->ShowBooked();
}

void GameManager::StartRageTimerIncrease() {
    // Later calls do nothing, or several routines would add rage in the same frame.
    if (!std::exchange(_rageTimer, true)) {
        PlayerManager::Instance->UpdateRageTimeText(*uiSideButtons->rageTimeText);
        StartRoutine(GainRage());
    }
}

Routine GameManager::GainRage() {
    while (true) {
        co_await NextFrame{};
        if (PlayerManager::Instance->IsRageActive()) {
            // Rage does not build up while it is being spent; the loop goes back to waiting for
            // the next frame.
            continue;
        }
        SaveData& save = Saved();
        const float before = save.shootingSpreeTime;
        const float gain = Settings().rageGainPerSecond * Time::Delta();
        save.shootingSpreeTotalTime += gain;
        save.shootingSpreeTime += gain;
        if (save.shootingSpreeTime > Settings().maxRageTime) {
            // Both times are capped together as soon as the current one passes the limit: with a
            // limit of 10, 9.995 plus 0.01 becomes 10.
            save.shootingSpreeTime = save.shootingSpreeTotalTime = Settings().maxRageTime;
        }
        // At the limit each gain is cut off again, so the value equals `before` and the text is
        // not redrawn every frame.
        if (save.shootingSpreeTime != before) {
            PlayerManager::Instance->UpdateRageTimeText(*uiSideButtons->rageTimeText);
        }
    }
}

void GameManager::CheckChainsaw() {
    // Stopped first, so that a load or a closing chainsaw never leaves two offers running side by
    // side.
    _chainsawRoutine.Stop();
    if (Settings().chainsawAppearTimer.size() >= 2) {
        _chainsawRoutine = StartRoutine(OfferChainsaw());
    }
}

Routine GameManager::OfferChainsaw() {
    do {
        co_await Wait{DrawChainsawWait(Settings().chainsawAppearTimer)};
    } while (!MayOfferChainsaw());
    chainsawController->Show();
}

bool GameManager::MayOfferChainsaw() const {
    return !TutorialManager::Instance->InOpeningFight() && PlayerManager::Instance->playerController->IsEnabled() &&
           chainsawController->Object().Parent()->IsActiveInHierarchy() && PrestigeManager::Instance->OwnsChainsaw();
}

float GameManager::GetIdleTimeLimit() const {
    const double bonusMinutes = PrestigeManager::Instance->GetPrestigeBonus(PrestigeUpgradeId::IdleReward);
    // Everything is summed in seconds: 2 hours, a saved bonus of 600 and 30 bonus minutes give
    // 7200 + 600 + 1800 = 9600.
    return Settings().idleInitialTime * 3600.0F + Saved().idleTimeBonus + static_cast<float>(bonusMinutes * 60.0);
}

double GameManager::CalculateIdleReward(int totalSeconds, bool multipliers) const {
    const EnemyController* enemy = EnemyManager::Instance->FrontEnemy();
    if (enemy == nullptr || totalSeconds <= 0) {
        return 0.0;
    }
    const double hit = (multipliers ? EnemyController::BoostedWeaponDamage() : Saved().weaponDamage) - enemy->Shield();
    // A shield that absorbs the whole hit means no kills, and would otherwise give a zero or
    // negative divisor below.
    if (hit <= 0.0) {
        return 0.0;
    }
    // Hits are rounded up and kills down. With 100 health and a hit of 30, a kill takes 4 swings,
    // so 18 swings make 4 kills. An enemy without health gives 0 hits, which the next line keeps
    // out of the division.
    const std::int64_t hitsPerKill = ToInt64(std::ceil(enemy->MaxHealth() / hit));
    const std::int64_t kills = hitsPerKill > 0 ? IdleSwings(totalSeconds) / hitsPerKill : 0;
    return kills > 0 ? enemy->Reward() * static_cast<double>(kills) : 0.0;
}

void GameManager::DelayIdleReward() {
    if (!AdsManager::Instance->IsWatching()) {
        // A check that was cut short left `lastSave` alone, so the new one covers its time too.
        _idleCheck.Stop();
        _idleCheck = StartRoutine(OfferIdleReward());
    }
}

// The absence is measured at once, before a save can move `lastSave`; the wait lets the first wave arrive. What the
// last run showed and did not pay comes first, every booking in its own dialog and claimed before the next, but after a
// time warp that the player bought in that second. The welcome back then waits for its turn behind them all, and
// meanwhile the absence stays unpaid.
Routine GameManager::OfferIdleReward() {
    const double seconds = std::min<double>(Time::Now().SecondsSince(Saved().lastSave), GetIdleTimeLimit());
    // Set before the first wait, so `IsIdleRewardDue` is already right while the routine sleeps.
    _longAbsence = seconds > ShortestPaidAbsence;
    co_await OneSecond;
    // Comes before the test for a long absence, so rewards still booked are shown after a short
    // one too.
    ShowNextReward();
    if (!_longAbsence) {
        co_return;
    }
    while (ShowBookedInTurn()) {
        co_await PopupPoll;
    }
    const double reward = CalculateIdleReward(ToInt(seconds), false);
    if (reward > 0.0) {
        PopupManager::Instance->welcomeBackPopup->Setup(reward, static_cast<float>(seconds), false);
        // Moved only when the dialog has been given the reward, so the next check does not pay the
        // same time again. Without a reward, for example with no enemy in front, it stays as it
        // was.
        Saved().lastSave = Time::Now();
    }
}

void GameManager::DoReset(bool softReset) {
    using enum EventManagerEnum;
    // Otherwise the waiting check could pay the old run's absence into the new save.
    _idleCheck.Stop();
    ResetSave(softReset);
    // The scene lives until the end of the frame, and a coin of the old run must not land in the new one, nor be
    // counted in its save.
    ObjectPoolManager::Instance->HideAllObjects();
    _coinsOwed.clear();
    EnemyManager::Instance->SetupEnemy(true);
    CustomizeManager::Instance->currentQuests.clear();
    // Sent once the new save and enemy are in place, so that listeners read the new run.
    for (const EventManagerEnum event :
         {WALLET_UPDATE, MAIN_HUD_UPDATE, FORGE_SUCCESS, RESET, EQUIPPED_ITEM, NEW_ENEMY}) {
        EventBroker::ExecuteEvent(event);
    }
    // Has to follow the clearing of `_coinsOwed` and come before the scene is loaded again, so
    // that what is stored is the new run.
    DataManager::Instance->Save();
    CustomizeManager::Instance->Initialize(false);
    Platform().audio.StopAll();
    _rageTimer = false;
    DataManager::Instance->LoadGameSceneRoutine();
}

}  // namespace scrapline
