#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"

namespace scrapline {

class Label;
class Timeline;
struct EnemyData;

// Runs the cutscene that introduces a new enemy. Its timeline stops at a signal and goes on at the player's touch.
class CutsceneController : public Component {
public:
    void Present(const EnemyData& enemy, const Template<SceneObject>& figure);
    void OnCutscenePause();
    void ResumeCutscene();

    Required<Timeline> director{this, "director"};
    Required<Label> enemyNameText{this, "enemyNameText"};
    Required<Label> enemyDescText{this, "enemyDescText"};
    Required<SceneObject> figureContainer{this, "figureContainer"};

protected:
    void OnEnable() override;

private:
    void Update() override;

    bool waitingForInput = false;
};

}  // namespace scrapline
