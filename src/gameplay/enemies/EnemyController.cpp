/*
 * Runs one enemy's fight on both sides. SetupEnemy binds it to a level's record, and Show must
 * follow before it can fight, since Show sets its place, health and flags and starts the attack
 * delay. Blows come in through MakeDamage, which lowers the health and on a kill runs Die, where
 * the reward, the quests and the call for the next wave are handled. Attacks go the other way in
 * two parts: a loop starts the animation and the lunge, and OnEnemyHitPlayer takes the health from
 * the shared save.
 */
#include "gameplay/enemies/EnemyController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>

#include "core/audio/SoundManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/NumberHelper.h"
#include "core/utility/AnimationHash.h"
#include "core/utility/Misc.h"
#include "core/utility/VectorHelper.h"
#include "data/PrestigeUpgradeId.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/enemies/UIEnemyInfo.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerHealth.h"
#include "gameplay/player/PlayerManager.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "progression/clothing/CustomizeManager.h"
#include "progression/clothing/UIPopupCustomize.h"
#include "progression/prestige/PrestigeManager.h"
#include "ui/hud/UIHitpointIndicator.h"
#include "ui/hud/UIKillStreak.h"
#include "ui/hud/UINotificationCenter.h"
#include "ui/settings/UIPopupSoftReset.h"

namespace scrapline {
namespace {

constexpr double MultiplierFactor = 2.0;
constexpr double AutomaticShare = 0.5;
constexpr Wait FirstAttackDelay{2.0};
constexpr float OpeningAttackInterval = 3.0F;
constexpr float AttackJitter = 0.5F;

double Bonus(BonusType type) {
    return CustomizeManager::Instance->GetBonus(type);
}

int LevelCount() {
    return static_cast<int>(EnemyManager::Instance->Enemies().size());
}

void AnnounceBlow(bool useless) {
    EventBroker::ExecuteEvent(useless ? EventManagerEnum::USELESS : EventManagerEnum::DAMAGED_ENEMY);
    if (useless && !TutorialManager::Instance->BeforePractice()) {
        GameManager::Instance->uINotificationCenter->SetupTranslated("soldier.useless_gun");
    }
}

void ShowHitNumber(double damage) {
    EnemyManager& enemies = *EnemyManager::Instance;
    const Vec2 place = VectorHelper::GetRandomVectorInBounds(enemies.hpIndicatorMin, enemies.hpIndicatorMax);
    enemies.GetHitPointIndicator().Setup("-" + NumberHelper::ReturnFormattedNumber(damage), place.x, place.y);
}

void ExtendStreak() {
    if (Saved().streakUnlocked) {
        Saved().killStreak += 1.0;
        GameManager::Instance->uiKillStreak->UpdateKillStreak();
    }
}

void HealPlayer() {
    // The recovery is rounded down, so a small percentage can heal nothing: 5 percent of a maximum
    // of 110 is 5.5 and heals 5. The sum is capped at the configured playerHp.
    const double recovery = std::floor(Settings().hpPercentageRecoveryPerKill * PlayerHealth::Max() / 100.0);
    Saved().health = std::min(Saved().health + recovery, Settings().playerHp);
}

// Once in a run, when the player has got as far as the level before the last.
void OfferSoftReset() {
    // Levels are indices from 0, so with 30 of them this is 28. Both the highest level unlocked
    // and the one being fought must match.
    const int lastButOne = LevelCount() - 2;
    if (!Saved().shownSoftResetPopup && Saved().level == lastButOne && Saved().curLevel == lastButOne) {
        PopupManager::Instance->softResetPopup->Show();
        Saved().shownSoftResetPopup = true;
    }
}

void AwardPrestigePoint() {
    const int killsPerPoint = Settings().killsToGetPrestigePoint;
    // A setting of 0 or less turns the award off, and testing it first keeps the remainder below
    // from dividing by zero. The kill must have been counted before this runs: at 100 kills a
    // point, the 100th and the 200th pay.
    if (killsPerPoint > 0 && GameManager::Instance->PrestigeEnabled() &&
        EnemyManager::Instance->GetTotalKills() % killsPerPoint == 0) {
        Saved().prestigeAmountToClaim += 1.0;
        EventBroker::ExecuteEvent(EventManagerEnum::PRESTIGE_POINTS_GAINED);
    }
}

// Quests name an enemy by the first level on which it appears.
bool IsFirstLevelOf(int enemyId, int level) {
    const std::vector<EnemyData>& levels = EnemyManager::Instance->Enemies();
    // With the ids 4, 7, 4 on levels 0 to 2, enemy 4 matches level 0 but not level 2. An id that
    // is not in the list gives the list's size, which is no level's index.
    return std::ranges::find(levels, enemyId, &EnemyData::id) - levels.begin() == level;
}

float DrawSize(const std::vector<float>& range) {
    // A range that is too short or holds a size of 0 or less falls back to the natural size, as
    // such a scale would make the figure vanish or flip.
    const bool usable = range.size() >= 2 && range[0] > 0.0F && range[1] > 0.0F;
    return usable ? Random::Global().Between(range[0], range[1]) : 1.0F;
}

const SoundEvent& AttackSoundOf(int enemyId) {
    using Sounds = SoundManager;
    // The position is the enemy's id: id 0 plays attack_enemy1 and id 8 plays attack_enemy9. Ids
    // past the end that have no case of their own, such as 9, take attack_enemy10.
    static constexpr std::array common{&Sounds::attack_enemy1, &Sounds::attack_enemy2, &Sounds::attack_enemy3,
                                       &Sounds::attack_enemy4, &Sounds::attack_enemy5, &Sounds::attack_enemy6,
                                       &Sounds::attack_enemy7, &Sounds::attack_enemy8, &Sounds::attack_enemy9};
    const SoundManager& sounds = *SoundManager::Instance;
    switch (enemyId) {
        case 20:
            return sounds.creature_kraken_attack;
        case 21:
        case 25:
            return sounds.creature_fish_attack;
        case 22:
        case 26:
            return sounds.creature_duck_attack;
        case 23:
        case 27:
            return sounds.creature_twohead_attack;
        case 24:
        case 28:
            return sounds.creature_bear_attack;
        default:
            const auto* own = EntryAt(common, enemyId);
            // The entry is itself a pointer to a member, so one star reads it from the array and
            // the other, with the dot, picks that member of the sound manager.
            return own != nullptr ? sounds.**own : sounds.attack_enemy10;
    }
}

}  // namespace

double EnemyController::BoostedWeaponDamage() {
    return Saved().weaponDamage * (Saved().damageMultiplierCountdown > 0 ? MultiplierFactor : 1.0);
}

// An empty result makes BlowDamage fall back on the gun and the shield. That also holds for the
// opening fight on any level but the two tested here.
std::optional<double> EnemyController::ScriptedDamage() {
    if (!TutorialManager::Instance->InOpeningFight()) {
        return std::nullopt;
    }
    if (Saved().curLevel == Settings().tutFirstEnemyAttack) {
        return Settings().tutFirstEnemyDamage;
    }
    if (Saved().curLevel == LevelCount() - 1) {
        return Settings().tutLastEnemyDamage;
    }
    return std::nullopt;
}

// An enemy that arrived without health could not be aimed at, and would hold up the fight for good.
double EnemyController::MaxHealth() const {
    return enemyData->hp > 0.0 ? enemyData->hp : 1.0;
}

double EnemyController::Shield() const {
    // The bonus is a percentage taken off the shield: 40 with a bonus of 25 leaves 30. From 100 on
    // the factor stays at 0, since a negative shield would add to the blow.
    return enemyData->shield * std::max(1.0 - Bonus(BonusType::ShieldIgnore) / 100.0, 0.0);
}

double EnemyController::Damage() const {
    const double armor = PrestigeManager::Instance->GetPrestigeBonus(PrestigeUpgradeId::Armor);
    const double share = armor > 0.0 ? (100.0 - armor) / 100.0 : 1.0;
    // The clothing bonus is a flat amount and comes off first, the prestige armor is a percentage
    // of the rest, and the result is rounded down. A damage of 50 with 10 from clothing and 25
    // from prestige gives 0.75 times 40, which is 30. Clothing that outweighs the damage leaves 0.
    return std::floor(share * std::max(enemyData->damage - Bonus(BonusType::Armor), 0.0));
}

float EnemyController::AttackInterval() const {
    return enemyData->attackInterval;
}

double EnemyController::RawReward() const {
    return enemyData->reward * (1.0 + Bonus(BonusType::CoinReward) / 100.0);
}

double EnemyController::Reward() const {
    // The clothing bonus is already in the raw reward, so the two percentages multiply: 100 with
    // 10 percent from clothing and 20 percent from trading pays 132, not 130.
    return EnemyManager::Instance->AddTradingBonus(RawReward());
}

double EnemyController::KillReward() const {
    return Reward() * (Saved().coinMultiplierCountdown > 0 ? MultiplierFactor : 1.0);
}

int EnemyController::DestroyToUnlockNext() const {
    return enemyData->destroyToUnlockNext;
}

void EnemyController::OnEnable() {
    _events.Listen(EventManagerEnum::LANGUAGE_CHANGED, &EnemyController::UpdateEnemyInfo);
    // This is what sets the attacks going again after a defeat, which stops the loop.
    _events.Listen(EventManagerEnum::CONTINUE_PLAYING, &EnemyController::StartAttackingPlayer);
}

void EnemyController::OnDisable() {
    // Pooled enemies are switched off and on again. Without this, each new use would add another
    // pair of subscriptions, and a hidden enemy would still answer the events.
    _events.Clear();
}

void EnemyController::SetupEnemy(int level, bool hide) {
    _level = level;
    // The pointer leads into the configuration's own list, so that list must stay in place for as
    // long as the enemy is in use. A level outside the list throws here.
    enemyData = &EnemyManager::Instance->Enemies().at(static_cast<std::size_t>(level));
    if (hide) {
        Hide();
    }
}

void EnemyController::Show(SceneObject& spawnTransform) {
    const EnemyManager& enemies = *EnemyManager::Instance;
    // One that comes while another of its wave still stands waits behind it, and the panel stays with that one.
    const bool inFront = enemies.FirstLiveEnemy() == nullptr;
    const Vec2 spawnPosition = spawnTransform.WorldPosition();
    _spawnTransform = spawnTransform;
    // The lunge is level: it takes the x of the target point but keeps the height of the enemy's
    // own spawn point.
    _targetPosition = {enemies.spawnPoints.at(EnemyManager::LungeTarget)->WorldPosition().x, spawnPosition.y};
    // Only the enemy on this one spot moves when it attacks; on the others Update returns early
    // and they strike from where they stand.
    _moveEnemy = _spawnTransform == enemies.spawnPoints.at(EnemyManager::LungingSpot);
    Object().scale = Vec2{DrawSize(enemyData->scale)};
    Object().SetWorldPosition(spawnPosition);

    _health = MaxHealth();
    _alive = true;
    // A pooled enemy may have fallen in the middle of a lunge, and with these flags still up it
    // would set off again on arrival.
    _attackActive = false;
    _offSpawnPoint = false;
    chopsNeededToBeatEnemy = 0;
    if (inFront) {
        enemies.enemyInfo->UpdateHPData(_health, MaxHealth());
    }

    SetActive(true);
    UpdateEnemyInfo();
    StartRoutine(DelayAttacks());
    SoundManager::Instance->enemy_appear.Post(*this);
}

void EnemyController::Hide() {
    _attackRoutine.Stop();
    SetActive(false);
}

void EnemyController::UpdateEnemyInfo() {
    StartRoutine(DelayEnemyInfo());
}

// Only the enemy in front speaks to the panel, and it shows its health as it stands and in full from the start.
Routine EnemyController::DelayEnemyInfo() {
    // SpawnWave adds the enemy to its list only after Show has returned, so a lookup made at once
    // could miss it.
    co_await NextFrame{};
    const EnemyManager& enemies = *EnemyManager::Instance;
    const EnemyController* front = enemies.FirstLiveEnemy();
    if (front == nullptr) {
        // With the whole wave down, the panel stays with the first enemy still listed, although it
        // has fallen.
        front = enemies.FrontEnemy();
    }
    if (front == this) {
        enemies.enemyInfo->Setup(*enemyData, _level);
        enemies.enemyInfo->UpdateHPData(_health, MaxHealth());
    }
}

void EnemyController::Update() {
    // There are two reasons to move: out towards the player while an attack is on, and back to the
    // spawn point afterwards.
    if (!_alive || !_moveEnemy || !(_attackActive || _offSpawnPoint)) {
        return;
    }
    const Vec2 here = Object().WorldPosition();
    const Vec2 target = _attackActive ? _targetPosition : _spawnTransform->WorldPosition();
    const float distance = glm::distance(here, target);
    const float step = _attackMoveSpeed * Time::Delta();
    // When the step covers what is left, the enemy is put exactly on the target. That prevents
    // overshooting, and also a division by zero when it is already there. At 2.5 units a second, a
    // frame of 0.02 seconds allows 0.05 units.
    const bool arrives = distance <= step;
    Object().SetWorldPosition(arrives ? target : here + (target - here) * (step / distance));
    // During an attack the flag stays up even on arrival, so that the way back begins once
    // OnEnemyHitPlayer lowers _attackActive.
    _offSpawnPoint = _attackActive || !arrives;
}

void EnemyController::MakeDamage(bool chainsaw, bool autoAttack, double companionDamagePercentage) {
    // The chainsaw deals more than full health, so a single blow kills whatever the shield or the
    // script says.
    TakeBlow(chainsaw ? MaxHealth() + 1.0 : BlowDamage(autoAttack, companionDamagePercentage), chainsaw);

    Increment(chopsNeededToBeatEnemy);
    // With the limit at 30, the event carries true from the 31st blow on, and false when the enemy
    // falls within the limit.
    const bool tooManyBlows = chopsNeededToBeatEnemy > _badAxeChopLimit;
    // A fallen enemy keeps its health at 0 or below, so without the test of _alive a further blow
    // would pay for the same kill again.
    const bool killed = _alive && _health <= 0.0;
    if (killed || tooManyBlows) {
        EventBroker::ExecuteEvent(EventManagerEnum::AXE_NOT_GOOD, tooManyBlows);
    }
    if (killed) {
        Die(chainsaw, chainsaw || autoAttack);
    }
}

double EnemyController::BlowDamage(bool autoAttack, double companionDamagePercentage) const {
    // A gun of 100 with a critical bonus of 20 against a shield of 30 deals 90; an automatic blow
    // then deals 45, and a companion at 10 percent deals 9. A scripted figure replaces the whole
    // sum, but the shares still apply to it. The result can be 0 or less, which TakeBlow treats as
    // a blocked blow.
    const double damage =
        ScriptedDamage().value_or(BoostedWeaponDamage() + CustomizeManager::Instance->CriticalDamageBonus() - Shield());
    if (autoAttack) {
        return damage * AutomaticShare;
    }
    return companionDamagePercentage > 0.0 ? companionDamagePercentage / 100.0 * damage : damage;
}

void EnemyController::TakeBlow(double damage, bool chainsaw) {
    const bool hurts = damage > 0.0;
    // A shield stronger than the gun gives a negative figure, which would heal the enemy if it
    // were taken off its health as it is.
    const double dealt = hurts ? damage : 0.0;
    AnnounceBlow(!hurts);

    UIEnemyInfo& panel = *EnemyManager::Instance->enemyInfo;
    panel.ToggleShieldNotification(dealt);
    _health -= dealt;
    panel.UpdateHPData(_health, MaxHealth());

    if (hurts && !chainsaw) {
        PlayDamageSound();
    }
    // The last enemy shrugs off the best that the opening fight can throw at it.
    if (hurts && (!TutorialManager::Instance->InOpeningFight() || Saved().curLevel == Settings().tutFirstEnemyAttack)) {
        animator->SetTrigger(AnimationHash::Hit);
        animator->SetFloat(AnimationHash::Hit_Blend, Random::Global().Value());
    }
    ShowHitNumber(dealt);
}

// A chainsaw kill heals the player, pays coins and advances the coin quest, but it counts towards
// no unlock, kill quest, cauldron or prestige point. It also passes as automatic, so the streak
// does not grow.
void EnemyController::Die(bool chainsaw, bool automatic) {
    EnemyManager& enemies = *EnemyManager::Instance;
    GameManager& game = *GameManager::Instance;

    chopsNeededToBeatEnemy = 0;
    if (!automatic) {
        ExtendStreak();
    }
    SoundManager::Instance->enemy_die.Post(*this);
    // From here on neither a further blow nor the lunge in Update acts on the falling figure.
    _alive = false;
    animator->SetTrigger(AnimationHash::Destroyed);
    animator->SetFloat(AnimationHash::Destroy_Blend, Random::Global().Value());
    enemies.enemyInfo->ShowFirstLiveEnemy();
    enemies.DelaySetupEnemy();
    HealPlayer();
    if (destroyParticle) {
        enemies.SpawnDestroyParticle(destroyParticle, Object().WorldPosition());
    }

    // Counting the kill may end the opening wave and destroy this enemy, whose handles then read empty.
    if (!chainsaw) {
        enemies.CheckUnlockNewEnemy(_level, DestroyToUnlockNext(), true);
        game.AddCauldron();
    }
    if (game.CheckTutorialCoins()) {
        game.uINotificationCenter->Hide();
    }
    const double reward = KillReward();
    game.AddCoinEffect(reward, false);
    CheckQuest(reward, chainsaw);
    OfferSoftReset();
    EventBroker::ExecuteEvent(EventManagerEnum::PLAYER_HP_CHANGED);
    EventBroker::ExecuteEvent(EventManagerEnum::ENEMY_KILLED);
    if (!chainsaw) {
        AwardPrestigePoint();
    }
}

void EnemyController::CheckQuest(double reward, bool chainsaw) const {
    const CustomizeManager& quests = *CustomizeManager::Instance;
    if (!chainsaw) {
        if (QuestSaveData* quest = quests.UnfinishedQuest(QuestType::KILL_ENEMIES)) {
            AdvanceQuest(*quest, 1.0);
        }
        if (QuestSaveData* quest = quests.UnfinishedQuest(QuestType::KILL_ENEMY);
            quest != nullptr && IsFirstLevelOf(enemyData->id, quest->enemyId)) {
            AdvanceQuest(*quest, 1.0);
        }
    }
    if (QuestSaveData* quest = quests.UnfinishedQuest(QuestType::EARN_COINS)) {
        AdvanceQuest(*quest, reward);
    }
}

void EnemyController::AdvanceQuest(QuestSaveData& quest, double amount) {
    quest.currentValue += amount;
    // The finishing check works on a copy, so it does not depend on the reference staying valid
    // through UpdateData.
    const QuestSaveData advanced = quest;
    PopupManager::Instance->customizePopup->UpdateData();
    CheckIfQuestFinished(advanced);
}

void EnemyController::CheckIfQuestFinished(const QuestSaveData& quest) {
    // The amount may overshoot: at 95 of 100 coins, a reward of 20 gives 115 and finishes the
    // quest.
    if (quest.currentValue >= quest.goal) {
        CustomizeManager::Instance->FinishQuest(quest.questId);
    }
}

Routine EnemyController::DelayAttacks() {
    co_await FirstAttackDelay;
    StartAttackingPlayer();
}

void EnemyController::StartAttackingPlayer() {
    if (enemyData->damage > 0.0) {
        // Both the first delay and CONTINUE_PLAYING lead here, and a second loop beside the first
        // would double the attacks. An enemy without damage never starts one.
        _attackRoutine.Stop();
        _attackRoutine = StartRoutine(AttackPlayer());
    }
}

Routine EnemyController::AttackPlayer() {
    // The interval is chosen once for each loop, so a change in the tutorial's state takes effect
    // only when the loop is started again.
    const float interval = TutorialManager::Instance->InOpeningFight() ? OpeningAttackInterval : AttackInterval();
    // An interval of 3 gives waits of 3, 2.5 or 3.5 seconds, with a new draw each time. The
    // shortest wait has a floor of half a second: 0.6 gives 0.5, not 0.1.
    const std::array waits{interval, std::max(interval - AttackJitter, AttackJitter), interval + AttackJitter};
    while (true) {
        co_await Wait{waits.at(Random::Global().Index(waits.size()))};
        // This is asked after the wait and inside the loop, so a time when attacks are not allowed
        // skips a turn but does not end the loop.
        if (!TutorialManager::Instance->InPractice() && GameManager::Instance->AllowAttack()) {
            animator->SetTrigger(AnimationHash::Attack);
            _attackActive = true;
        }
    }
}

void EnemyController::OnEnemyHitPlayer() {
    if (!GameManager::Instance->AllowAttack()) {
        return;
    }
    // When nothing is at stake the hit is still seen and heard, but the saved health stays as it
    // is.
    const bool playerCanBeHurt = PlayerHealth::IsAtStake();
    if (playerCanBeHurt) {
        Saved().health -= Damage();
    }
    PlayerManager::Instance->playerController->_playerAnim->SetTrigger(AnimationHash::Damage);
    // This turns the enemy round: Update now heads for the spawn point.
    _attackActive = false;
    PlayAttackSound();

    if (PlayerHealth::Current() > 0.0) {
        EventBroker::ExecuteEvent(EventManagerEnum::PLAYER_HP_CHANGED);
        return;
    }
    if (playerCanBeHurt) {
        // What a heavy hit took beyond the last point is dropped. With 20 of extra health the
        // saved figure ends at -20, whatever the damage was.
        Saved().health = -PlayerHealth::Extra();
    }
    EventBroker::ExecuteEvent(EventManagerEnum::DEFEATED_BY_ENEMY);
    _attackRoutine.Stop();
}

void EnemyController::PlayAttackSound() const {
    AttackSoundOf(enemyData->id).Post(*this);
}

void EnemyController::PlayDamageSound() const {
    if (EnemyManager::Instance->FrontEnemy() != nullptr) {
        SoundManager::Instance->player_hurt.Post(*this);
    }
}

}  // namespace scrapline
