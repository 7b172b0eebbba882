#pragma once

#include <optional>

#include "core/events/EventSubscriptions.h"
#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Template.h"

namespace scrapline {

class Animator;
class UISpeechBubble;
struct EnemyData;
struct QuestSaveData;

// What an enemy is made of and how it goes down. They describe the figure; no rule depends on them.
enum class EnemyTypeForChop { Flesh, Metal };
enum class EnemyTypeForFall { Topple, Crumple };

// One pooled enemy, from its arrival in a wave to its fall: the blows it takes, all that its death brings about, and
// its own attacks on the player. Its figures are read anew each time, so a bonus applies the moment it is gained.
class EnemyController : public Component {
public:
    // The weapon's damage, doubled while the damage multiplier runs.
    [[nodiscard]] static double BoostedWeaponDamage();
    // What every full blow deals on the two levels of the opening fight, whatever the gun and the shield.
    [[nodiscard]] static std::optional<double> ScriptedDamage();

    [[nodiscard]] const scrapline::EnemyData& EnemyData() const { return *enemyData; }
    // Its level's index in `EnemyManager::Enemies`.
    [[nodiscard]] int Level() const { return _level; }
    [[nodiscard]] bool IsAlive() const { return _alive && _health > 0.0; }
    [[nodiscard]] double Health() const { return _health; }
    [[nodiscard]] double MaxHealth() const;
    [[nodiscard]] double Shield() const;
    // What one of its attacks takes from the player.
    [[nodiscard]] double Damage() const;
    [[nodiscard]] float AttackInterval() const;
    [[nodiscard]] double RawReward() const;
    [[nodiscard]] double Reward() const;
    // What killing it pays right now: `Reward`, doubled while the coin multiplier runs.
    [[nodiscard]] double KillReward() const;
    [[nodiscard]] int DestroyToUnlockNext() const;

    void SetupEnemy(int level, bool hide);
    void Show(SceneObject& spawnTransform);
    void Hide();

    // A companion deals that percentage of a full blow; anyone else passes 0.
    void MakeDamage(bool chainsaw, bool autoAttack, double companionDamagePercentage);

    void StartAttackingPlayer();
    void OnEnemyHitPlayer();
    void UpdateEnemyInfo();

    void PlayAttackSound() const;
    void PlayDamageSound() const;
    // A blocked blow is silent.
    void PlayFailSound() const {}

    Required<Animator> animator{this, "animator"};
    EnemyTypeForChop enemyTypeForChop = EnemyTypeForChop::Flesh;
    EnemyTypeForFall enemyTypeForFall = EnemyTypeForFall::Topple;
    Template<SceneObject> destroyParticle;
    Required<UISpeechBubble> uiSpeechBubble{this, "uiSpeechBubble"};
    const scrapline::EnemyData* enemyData = nullptr;  // its level's record in the configuration, from `SetupEnemy` on

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    [[nodiscard]] double BlowDamage(bool autoAttack, double companionDamagePercentage) const;
    void TakeBlow(double damage, bool chainsaw);
    void Die(bool chainsaw, bool automatic);
    void CheckQuest(double reward, bool chainsaw) const;
    static void AdvanceQuest(QuestSaveData& quest, double amount);
    static void CheckIfQuestFinished(const QuestSaveData& quest);

    Routine DelayEnemyInfo();
    Routine DelayAttacks();
    Routine AttackPlayer();

    EventSubscriptions _events{this};
    RoutineHandle _attackRoutine;
    Handle<SceneObject> _spawnTransform;
    Vec2 _targetPosition{0.0F};
    double _health = 0.0;
    float _attackMoveSpeed = 2.5F;  // world units a second
    int _level = 0;
    int _badAxeChopLimit = 30;  // more blows than this on one enemy mean that the gun is too weak
    int chopsNeededToBeatEnemy = 0;
    bool _alive = false;
    bool _attackActive = false;
    bool _moveEnemy = false;
    bool _offSpawnPoint = false;  // spares an enemy at rest the walk back to where it stands
};

}  // namespace scrapline
