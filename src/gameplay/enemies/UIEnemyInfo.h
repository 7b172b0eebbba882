#pragma once

#include "core/events/EventSubscriptions.h"
#include "data/Enums.h"
#include "platform/engine/Component.h"

namespace scrapline {

class Image;
class Label;
struct EnemyData;

// The panel that says what stands in front of the player: its name, level, hit points, shield and reward, and how
// many of its kind have fallen.
class UIEnemyInfo : public Component {
public:
    // Name, level, shield, reward and kills; the hit points are the caller's, with `UpdateHPData`.
    void Setup(const EnemyData& data, int level);
    // Turns to the first enemy of the wave that lives, with its health as it stands: when the one in front has
    // fallen, and when the fight resumes. With none alive it keeps what it shows until the next wave comes.
    void ShowFirstLiveEnemy();
    void UpdateHPData(double cur, double max);
    // The notice stays up from a blow that deals nothing to the next that deals something.
    void ToggleShieldNotification(double damage);
    void UpdateData();
    void UpdateKills();

    Required<Label> textName{this, "textName"};
    Required<Label> textLevel{this, "textLevel"};
    Required<Label> textHP{this, "textHP"};
    Required<Label> textShield{this, "textShield"};
    Required<Label> textDestroyed{this, "textDestroyed"};
    Required<Label> textReward{this, "textReward"};
    Required<Label> notificationText{this, "notificationText"};
    Required<Image> progressBar{this, "progressBar"};
    Required<SceneObject> notificationObject{this, "notificationObject"};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpgrade(UpgradeType type);
    void OnEnemyKilled() { UpdateKills(); }
    void OnContinuePlaying();
    void WriteShieldNotification();

    EventSubscriptions _events{this};
    const EnemyData* enemyData = nullptr;
    int _level = 0;
};

}  // namespace scrapline
