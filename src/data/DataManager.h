#pragma once

#include <string>

#include "core/text/GameTranslations.h"
#include "data/GameData.h"
#include "data/SaveData.h"
#include "platform/engine/Component.h"

namespace scrapline {

// The first object of the game, which outlives every scene. It owns the player's state and the configuration: it
// loads both at start-up, saves, and answers the app's pause and quit.
class DataManager : public Component {
public:
    static inline Handle<DataManager> Instance;

    [[nodiscard]] bool IsDataLoaded() const { return _dataLoaded; }
    [[nodiscard]] bool SocialActivated() const { return _socialServicesAuthed; }

    void Save();
    void SaveLevel(bool save);
    void FixDataAfterLoad();
    void SetFrameRate();
    void LoadGameSceneRoutine();

    SaveData data;
    GameMasterData gameData;
    GameTranslations translations;

private:
    bool _dataLoaded = false;
    bool _socialServicesAuthed = false;
};

}  // namespace scrapline
