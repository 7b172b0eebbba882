#pragma once

#include <vector>

#include "core/events/EventSubscriptions.h"
#include "platform/engine/Component.h"
#include "platform/widgets/Sprite.h"

namespace scrapline {

class Label;
class PlayerController;
struct AxeData;

// All about the soldier that is not a swing: his rage, which burns stored time while its button is held, his idle
// talk, and which gun goes with which damage.
class PlayerManager : public Component {
public:
    static inline Handle<PlayerManager> Instance;

    void StartRage();
    void StopRage();
    [[nodiscard]] bool IsRageActive() const { return static_cast<bool>(_shootingSpreeRoutine); }
    void UpdateRageTimeText(Label& label) const;

    void StartBubbleTimer();
    void Speak();
    void StopSpeaking();

    // These two give an empty sprite where the list has none.
    [[nodiscard]] Sprite GetWeapon(double damage) const;
    [[nodiscard]] Sprite GetNextWeaponSprite() const;
    // The number of weapons that are out of that damage's reach, so the mightiest is 0.
    [[nodiscard]] int GetWeaponId(double damage) const;
    // Null once the best weapon is reached.
    [[nodiscard]] const AxeData* GetNextWeaponData() const;

    Required<PlayerController> playerController{this, "playerController"};
    std::vector<Sprite> weapons;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The soldier changes guns himself, on the same events.
    void UpdateWeapon() {}
    void ShowRage(bool raging) const;
    [[nodiscard]] bool MaySpeak() const;
    [[nodiscard]] Sprite SpriteAt(int index) const;

    Routine ShootingSpree();
    Routine WaitToSpeak();
    Routine Converse();

    EventSubscriptions _events{this};
    RoutineHandle _shootingSpreeRoutine;
    RoutineHandle _bubbleTimer;
    RoutineHandle _speaking;
};

}  // namespace scrapline
