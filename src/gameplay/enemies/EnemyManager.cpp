/*
 * Sends enemies out in waves from a pool, counts kills, unlocks levels and plays the cutscenes.
 * SetupEnemy drives it: with true it rebuilds the pool for the current level, and with false it
 * sends the next wave if nobody is left standing. A fallen enemy calls back through
 * DelaySetupEnemy and CheckUnlockNewEnemy, and the latter may itself start a rebuild. The pool and
 * the present wave are separate lists of handles, which read empty once their object is destroyed,
 * so lookups test the handle first. Levels and counts are kept in the save.
 */
#include "gameplay/enemies/EnemyManager.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/popups/PopupManager.h"
#include "core/utility/AnimationHash.h"
#include "core/utility/ComponentExtensions.h"
#include "core/utility/Misc.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/cutscenes/CutsceneControllerIntro.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerManager.h"
#include "gameplay/player/UISpeechBubble.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "progression/upgrades/UpgradeHelper.h"
#include "ui/hud/UIHitpointIndicator.h"
#include "ui/hud/UIKillStreak.h"
#include "ui/hud/UINotificationCenter.h"
#include "ui/hud/UISideButtons.h"
#include "ui/hud/UITopHud.h"
#include "ui/rewards/UIPopupSkipit.h"

namespace scrapline {
namespace {

constexpr int PoolSize = 6;
constexpr Wait WaveCheckDelay{0.3};
constexpr Wait SpawnGap{0.3};
constexpr Wait DeathEffectLife{3.0};

int LastLevelOfFirstMap() {
    return static_cast<int>(Content().enemies.front().size()) - 1;
}

UISpeechBubble& PlayerBubble() {
    return *PlayerManager::Instance->playerController->uiSpeechBubble;
}

// The level's count, which stands still while the tutorial has the player practise.
int CountLevelKill(int level, bool addKill) {
    std::vector<EnemyDefeatedSaveData>& records = Saved().enemiesDefeatedData;
    EnemyDefeatedSaveData* record = FindFirst(records, &EnemyDefeatedSaveData::level, level);
    if (record == nullptr) {
        return records.emplace_back(EnemyDefeatedSaveData{level, addKill ? 1 : 0}).amount;
    }
    const TutorialManager& tutorial = *TutorialManager::Instance;
    if (addKill && !(tutorial.TutorialMode() && tutorial.InPractice())) {
        Increment(record->amount);
    }
    return record->amount;
}

// The gift counts as given only once it is claimed, so one that was left on screen comes again with the next level.
void OfferSkipitGift() {
    GameManager& game = *GameManager::Instance;
    if (!Saved().skipitIntroductionDone && game.SkipitEnabled()) {
        game.uiTopHud->UpdateData();
        PopupManager::Instance->skipitPopup->Show();
    }
}

Routine DestroyLater(Handle<SceneObject> object, Wait delay) {
    co_await delay;
    // The object may be gone already: death effects sit in the enemies' container, which
    // RebuildPool empties.
    if (object) {
        object->Destroy();
    }
}

}  // namespace

void EnemyManager::Awake() {
    SetupSingleton(*this, Instance, false);
}

void EnemyManager::OnEnable() {
    _events.Listen(EventManagerEnum::DATA_LOADED, &EnemyManager::OnDataLoaded);
    _events.Listen(EventManagerEnum::CHAINSAW_ACTIVATED, &EnemyManager::OnChainsawActivated);
    _events.Listen(EventManagerEnum::CHAINSAW_DEACTIVATED, &EnemyManager::OnChainsawDeactivated);
}

void EnemyManager::OnDisable() {
    _events.Clear();
}

void EnemyManager::OnDataLoaded() {
    SetupEnemy(true);
}

const std::vector<EnemyData>& EnemyManager::Enemies() const {
    return Content().enemies.at(static_cast<std::size_t>(Saved().mapLevel));
}

const EnemyData& EnemyManager::CurrentLevel() const {
    return Enemies().at(static_cast<std::size_t>(Saved().curLevel));
}

const EnemyInfo& EnemyManager::InfoOf(const EnemyData& data) const {
    // The index is the enemy's id, not its level, so levels with the same enemy share one entry.
    return _enemyInfo.at(static_cast<std::size_t>(data.id));
}

const GameTranslations& EnemyManager::translations() const {
    return Translations();
}

std::vector<EnemyController*> EnemyManager::ActiveEnemies() const {
    std::vector<EnemyController*> wave;
    for (const Handle<EnemyController>& enemy : _activeEnemies) {
        if (enemy) {
            wave.push_back(enemy.Get());
        }
    }
    return wave;
}

// Unlike FirstLiveEnemy, this may return an enemy that has fallen but is still listed. It is null
// when the list holds no existing enemy.
EnemyController* EnemyManager::FrontEnemy() const {
    const auto* front = FindFirstIf(_activeEnemies, [](const auto& enemy) { return static_cast<bool>(enemy); });
    return front != nullptr ? front->Get() : nullptr;
}

EnemyController* EnemyManager::FirstLiveEnemy() const {
    const auto* live = FindFirstIf(_activeEnemies, [](const auto& enemy) { return enemy && enemy->IsAlive(); });
    return live != nullptr ? live->Get() : nullptr;
}

double EnemyManager::AddTradingBonus(double reward) const {
    // The two percentages are added before they are applied: 20 from the upgrade and 30 banked by
    // soft resets turn a reward of 10 into 15.
    const double percent = UpgradeHelper::Record(UpgradeType::Trading).value + Saved().softResetTradingValue;
    return RoundToEven(reward * (1.0 + percent / 100.0));
}

int EnemyManager::GetTotalKills() const {
    int total = 0;
    for (const EnemyDefeatedSaveData& record : Saved().enemiesDefeatedData) {
        Increment(total, record.amount);
    }
    return total;
}

void EnemyManager::SetupEnemy(bool removeEnemies) {
    // A wave may still be arriving, and two routines at once would both fill the same spawn
    // points.
    _setupEnemyRoutine.Stop();
    if (removeEnemies) {
        RebuildPool();
    }
    _setupEnemyRoutine = StartRoutine(SpawnWave(removeEnemies));
}

void EnemyManager::DelaySetupEnemy() {
    _waveCheckRoutine = StartRoutine(WaveCheck());
}

Routine EnemyManager::WaveCheck() {
    co_await WaveCheckDelay;
    SetupEnemy(false);
}

void EnemyManager::RebuildPool() {
    // A check left over from the old wave would cut the new one short: SetupEnemy(false) stops the
    // routine that is spawning, and its own then ends because an enemy is standing.
    _waveCheckRoutine.Stop();
    EventBroker::ExecuteEvent(EventManagerEnum::ENEMY_CHANGE);
    // This also destroys the enemies of the present wave. Their handles in _activeEnemies read
    // empty from then on, and SpawnWave removes them.
    _enemyContainer->DestroyChildren();
    _enemies.clear();
    for (int i = 0; i < PoolSize; ++i) {
        AddEnemy();
    }
    GameManager::Instance->uiKillStreak->UpdateKillStreak();
}

EnemyController& EnemyManager::AddEnemy() {
    EnemyController& enemy = InfoOf(CurrentLevel()).enemyController.Instantiate(*_enemyContainer);
    // The level must be the one whose prefab was just chosen, and the enemy starts hidden so that
    // GetEnemy can count it as free.
    enemy.SetupEnemy(Saved().curLevel, true);
    _enemies.emplace_back(enemy);
    return enemy;
}

EnemyController& EnemyManager::GetEnemy() {
    const auto* free = FindFirstIf(_enemies, [this](const Handle<EnemyController>& enemy) {
        // Being hidden is not enough: an enemy still listed in the wave must not be handed out a
        // second time. If none is free, the pool grows.
        return enemy && !enemy->IsActive() && std::ranges::find(_activeEnemies, enemy) == _activeEnemies.end();
    });
    return free != nullptr ? **free : AddEnemy();
}

Routine EnemyManager::SpawnWave(bool removeEnemies) {
    // The player's lines before the last enemy hold the wave back for about three and a half
    // seconds.
    if (TutorialManager::Instance->FacesLastEnemy()) {
        TutorialManager::Instance->HidePointer();
        PlayerBubble().Hide();
        co_await Wait{0.01};
        PlayerBubble().Setup("tut.fight_the_last_enemy_player_bubble_2");
        GameManager::Instance->envIntroEffect->SetActive(true);
        co_await Wait{3.0};
        PlayerBubble().Close();
        GameManager::Instance->envIntroEffect->SetActive(false);
        co_await Wait{0.5};
    }
    // Each kill asks for a new wave, but while others still stand the request ends here. A rebuild
    // goes on regardless.
    if (!removeEnemies && FirstLiveEnemy() != nullptr) {
        co_return;
    }

    // The fallen leave the list here and not at their death, which is why FrontEnemy can still
    // find one until the next wave. Only after this can GetEnemy use them again.
    std::erase_if(_activeEnemies, [](const auto& enemy) { return !enemy || !enemy->IsAlive(); });
    const std::size_t size = NextWaveSize(!removeEnemies);
    for (std::size_t i = 0; i < size; ++i) {
        EnemyController& enemy = GetEnemy();
        enemy.Show(*spawnPoints[i]);
        _activeEnemies.emplace_back(enemy);
        if (i == 0 && TutorialManager::Instance->FacesLastEnemy()) {
            ShowTimelineIntro(&CurrentLevel());
        }
        co_await SpawnGap;
    }

    if (removeEnemies) {
        // No kill is added. The rule is applied again to the stored count, so that progress on the
        // level is announced on arrival; with no kills yet nothing happens.
        CheckUnlockNewEnemy(Saved().curLevel, CurrentLevel().destroyToUnlockNext, false);
        GameManager::Instance->SwitchEnvironment(CurrentLevel().map);
    }
}

// The first wave on a level repeats the size of the last one fought there; each later wave takes the next size.
std::size_t EnemyManager::NextWaveSize(bool advance) {
    const std::vector<int>& sizes = CurrentLevel().numberOfEnemies;
    const auto level = static_cast<std::size_t>(Saved().curLevel);
    std::vector<int>& counters = Saved().enemiesWaveCounter;
    // The list grows to reach this level, with new counters at 0, and never shrinks.
    counters.resize(std::max(counters.size(), level + 1));
    if (advance) {
        Increment(counters[level]);
    }
    // The sizes repeat in a cycle: with sizes 1, 2, 3 a counter of 4 picks the second, a wave of
    // 2. An empty list or a size below 1 gives one enemy.
    const int size = sizes.empty() ? 1 : sizes[static_cast<std::size_t>(counters[level]) % sizes.size()];
    // The cap keeps the index into spawnPoints in SpawnWave within range.
    return std::min(static_cast<std::size_t>(std::max(size, 1)), spawnPoints.size());
}

// Adds the kill, if there is one, to the run's count and the lifetime count, then applies the
// unlock rule. CountLifetimeKill may rebuild the pool and destroy the enemy that fell, so the
// level and the threshold are passed by value.
void EnemyManager::CheckUnlockNewEnemy(int level, int destroyToUnlockNext, bool addKill) {
    const int kills = CountLevelKill(level, addKill);
    if (addKill) {
        CountLifetimeKill(Enemies().at(static_cast<std::size_t>(level)).id);
    }
    if (kills > 0) {
        ApplyUnlockRule(level, kills, destroyToUnlockNext);
    }
}

void EnemyManager::CountLifetimeKill(int enemyId) {
    PersistentData& lifetime = Saved().persistentData;
    Increment(lifetime.trees);
    // The lifetime list uses the same record type as the run's list, but here its level field
    // holds the enemy's id.
    EnemyDefeatedSaveData* record = FindFirst(lifetime.enemies, &EnemyDefeatedSaveData::level, enemyId);
    if (record == nullptr) {
        lifetime.enemies.push_back({enemyId, 1});
        return;
    }
    Increment(record->amount);
    if (TutorialManager::Instance->InOpeningFight() && record->amount >= Settings().tutFirstEnemyToKill) {
        JumpToLastEnemy();
    }
}

void EnemyManager::JumpToLastEnemy() {
    // This must come before SetupEnemy, which builds the pool from the current level. The highest
    // unlocked level is left alone, so the jump itself unlocks nothing.
    Saved().curLevel = LastLevelOfFirstMap();
    SetupEnemy(true);
    EventBroker::ExecuteEvent(EventManagerEnum::EQUIPPED_ITEM);
    EventBroker::ExecuteEvent(EventManagerEnum::CONTINUE_PLAYING);
    EventBroker::ExecuteEvent(EventManagerEnum::END_STREAK);
    EventBroker::ExecuteEvent(EventManagerEnum::NEW_ENEMY, false);
    PlayerBubble().Close();
}

// Only the highest unlocked level can open the next. With 10 kills needed on level 3, the 9th
// reports 9 of 10 and the 10th raises Saved().level to 4, while curLevel stays at 3. In the
// tutorial, or when the next level is disabled, reaching the number changes nothing.
void EnemyManager::ApplyUnlockRule(int level, int kills, int killsNeeded) {
    const bool inTutorial = TutorialManager::Instance->TutorialMode();
    const EnemyData* next = EntryAt(Enemies(), level + 1);
    // A level already passed, or the last on the map, has nothing left to unlock, so any notice is
    // taken down.
    if (level < Saved().level || next == nullptr) {
        if (!inTutorial) {
            GameManager::Instance->uINotificationCenter->Hide();
        }
    } else if (kills < killsNeeded) {
        EventBroker::ExecuteEvent(EventManagerEnum::ENEMY_TO_UNLOCK, killsNeeded, kills);
    } else if (next->enabled && !inTutorial) {
        Saved().level = level + 1;
        EventBroker::ExecuteEvent(EventManagerEnum::NEW_ENEMY, false);
        OfferSkipitGift();
    }
}

UIHitpointIndicator& EnemyManager::GetHitPointIndicator() {
    // Another number is made only when every existing one is in use, so the list has no fixed
    // size.
    const auto* free =
        FindFirstIf(_hitpointIndicators, [](const auto& number) { return number && !number->IsActive(); });
    return free != nullptr ? **free : AddHitPointIndicator();
}

UIHitpointIndicator& EnemyManager::AddHitPointIndicator() {
    UIHitpointIndicator& number = hitpointIndicatorTemplate.Instantiate(Engine::Current().Scene());
    number.Hide();
    _hitpointIndicators.emplace_back(number);
    return number;
}

void EnemyManager::SpawnDestroyParticle(const Template<SceneObject>& effect, Vec2 worldPosition) {
    SceneObject& copy = effect.Instantiate(*_enemyContainer);
    copy.SetWorldPosition(worldPosition);
    StartRoutine(DestroyLater(copy, DeathEffectLife));
}

void EnemyManager::ShowTimeline(const EnemyData* data) {
    PlayCutscene(*cutsceneController, *cutsceneDirector, data);
}

void EnemyManager::ShowTimelineIntro(const EnemyData* data) {
    PlayCutscene(*cutsceneControllerIntro, *cutsceneDirectorIntro, data);
}

void EnemyManager::PlayCutscene(CutsceneController& controller, Timeline& director, const EnemyData* data) {
    // Null stands for the enemy in front, and if there is none either, nothing plays.
    if (data == nullptr && FrontEnemy() != nullptr) {
        data = &FrontEnemy()->EnemyData();
    }
    if (data != nullptr) {
        // The texts and the figure are put in place before the director is switched on, so the
        // cutscene does not open with those of the previous enemy.
        controller.Present(*data, InfoOf(*data).cutsceneFigure);
        director.SetActive(true);
        PlayerManager::Instance->playerController->_playerAnim->SetBool(AnimationHash::FastChop, false);
    }
}

bool EnemyManager::IsCutscenePlaying() const {
    return cutsceneDirector->IsActive() || cutsceneDirectorIntro->IsActive();
}

void EnemyManager::HideTimeline() {
    StartRoutine(DelayTimelineHide());
}

Routine EnemyManager::DelayTimelineHide() {
    PlayerBubble().Close();
    if (TutorialManager::Instance->InOpeningFight()) {
        GameManager::Instance->uiTopHud->SetActive(false);
        GameManager::Instance->uiSideButtons->SetActive(false);
    }
    co_await Wait{0.5};
    SoundManager::Instance->animation_unlock_new_enemy_close.Post(*this);
    co_await Wait{1.0};
    // Either cutscene may have asked to be closed, so both are switched off.
    cutsceneDirector->SetActive(false);
    cutsceneDirectorIntro->SetActive(false);
    PlayerManager::Instance->StartBubbleTimer();
    // The opening fight is checked again, because a second and a half has passed since the first
    // test.
    if (TutorialManager::Instance->InOpeningFight()) {
        PlayerBubble().Setup("tut.fight_the_last_enemy_player_bubble_3");
        StartRoutine(ShowEnemyBubbleforTut());
    }
}

Routine EnemyManager::ShowEnemyBubbleforTut() {
    co_await Wait{1.0};
    FrontEnemySays("tut.fight_the_last_enemy_enemy_bubble_1");
    // The player's line closes two seconds into the enemy's reply, which stays for six in all.
    co_await Wait{2.0};
    PlayerBubble().Close();
    co_await Wait{4.0};
    CloseFrontEnemyBubble();
    co_await Wait{2.0};
    FrontEnemySays("tut.fight_the_last_enemy_enemy_bubble_2");
    co_await Wait{5.0};
    CloseFrontEnemyBubble();
}

void EnemyManager::FrontEnemySays(std::string_view key) const {
    // The enemy is looked up at each call, as it may have been destroyed during the waits; the
    // line is then skipped.
    if (const EnemyController* enemy = FrontEnemy()) {
        enemy->uiSpeechBubble->Setup(key);
    }
}

void EnemyManager::CloseFrontEnemyBubble() const {
    if (const EnemyController* enemy = FrontEnemy()) {
        enemy->uiSpeechBubble->Close();
    }
}

}  // namespace scrapline
