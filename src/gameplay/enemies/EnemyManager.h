#pragma once

#include <vector>

#include "core/events/EventSubscriptions.h"
#include "data/GameData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Sprite.h"

namespace scrapline {

class CutsceneController;
class CutsceneControllerIntro;
class EnemyController;
class Timeline;
class UIEnemyInfo;
class UIHitpointIndicator;
struct GameTranslations;

enum class EnemyType { Common, Boss };

// What the scene supplies for one kind of enemy.
struct EnemyInfo {
    Template<EnemyController> enemyController;
    Sprite mapIcon;
    EnemyType enemyType = EnemyType::Common;
    Template<SceneObject> cutsceneFigure;
};

// Supplies the fight with enemies: it keeps a pool for the level on screen, sends them in wave after wave, counts the
// kills that open the next level, and introduces a new enemy with a cutscene.
class EnemyManager : public Component {
public:
    static inline Handle<EnemyManager> Instance;

    // Indices of `spawnPoints`: the enemy on the first lunges as far as the second when it attacks.
    static constexpr int LungingSpot = 1;
    static constexpr int LungeTarget = 2;

    // The levels of the current map.
    [[nodiscard]] const std::vector<EnemyData>& Enemies() const;
    // The wave in order of arrival. The dead stay in it until the next wave comes.
    [[nodiscard]] std::vector<EnemyController*> ActiveEnemies() const;
    // The first of the wave, dead or alive, and the first that lives. Either may be null.
    [[nodiscard]] EnemyController* FrontEnemy() const;
    [[nodiscard]] EnemyController* FirstLiveEnemy() const;
    [[nodiscard]] const GameTranslations& translations() const;

    [[nodiscard]] double AddTradingBonus(double reward) const;
    [[nodiscard]] int GetTotalKills() const;

    // With `removeEnemies` it starts afresh on the level on screen; without, it sends the next wave if this one is
    // dead.
    void SetupEnemy(bool removeEnemies);
    void DelaySetupEnemy();
    void CheckUnlockNewEnemy(int level, int destroyToUnlockNext, bool addKill);

    [[nodiscard]] UIHitpointIndicator& GetHitPointIndicator();
    void SpawnDestroyParticle(const Template<SceneObject>& effect, Vec2 worldPosition);

    // Null stands for the enemy in front.
    void ShowTimeline(const EnemyData* data);
    void ShowTimelineIntro(const EnemyData* data);
    void HideTimeline();
    [[nodiscard]] bool IsCutscenePlaying() const;

    std::vector<EnemyInfo> _enemyInfo;  // by the enemy's id
    Required<SceneObject> _enemyContainer{this, "_enemyContainer"};
    std::vector<Handle<SceneObject>> spawnPoints;
    Required<UIEnemyInfo> enemyInfo{this, "enemyInfo"};
    RequiredTemplate<UIHitpointIndicator> hitpointIndicatorTemplate{this, "hitpointIndicatorTemplate"};
    Vec2 hpIndicatorMin{1.5F, -2.4F};
    Vec2 hpIndicatorMax{2.3F, 0.6F};
    Required<Timeline> cutsceneDirector{this, "cutsceneDirector"};
    Required<CutsceneController> cutsceneController{this, "cutsceneController"};
    Required<CutsceneControllerIntro> cutsceneControllerIntro{this, "cutsceneControllerIntro"};
    Required<Timeline> cutsceneDirectorIntro{this, "cutsceneDirectorIntro"};

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDataLoaded();
    // The waves come at their usual pace while the chainsaw runs.
    void OnChainsawActivated() {}
    void OnChainsawDeactivated() {}

    [[nodiscard]] const EnemyData& CurrentLevel() const;
    [[nodiscard]] const EnemyInfo& InfoOf(const EnemyData& data) const;

    void RebuildPool();
    EnemyController& AddEnemy();
    EnemyController& GetEnemy();
    UIHitpointIndicator& AddHitPointIndicator();

    [[nodiscard]] std::size_t NextWaveSize(bool advance);
    void CountLifetimeKill(int enemyId);
    void JumpToLastEnemy();
    void ApplyUnlockRule(int level, int kills, int killsNeeded);
    void PlayCutscene(CutsceneController& controller, Timeline& director, const EnemyData* data);
    void FrontEnemySays(std::string_view key) const;
    void CloseFrontEnemyBubble() const;

    Routine SpawnWave(bool removeEnemies);
    Routine WaveCheck();
    Routine DelayTimelineHide();
    Routine ShowEnemyBubbleforTut();

    EventSubscriptions _events{this};
    std::vector<Handle<EnemyController>> _activeEnemies;
    std::vector<Handle<EnemyController>> _enemies;
    std::vector<Handle<UIHitpointIndicator>> _hitpointIndicators;
    RoutineHandle _waveCheckRoutine;
    RoutineHandle _setupEnemyRoutine;
};

}  // namespace scrapline
