#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/text/GameTranslations.h"
#include "data/GameData.h"
#include "data/SaveData.h"
#include "data/SaveFile.h"
#include "platform/engine/Component.h"
#include "services/store/UnsavedOrders.h"

namespace scrapline {

struct SavedGame;

// The first object of the game, which outlives every scene. It owns the player's state and the configuration: it
// loads both at start-up, saves, and answers the app's pause and quit.
//
// Start-up goes from answer to answer: the save file, the install referrer, the sign-in, the cloud copy, the
// configuration, and last the game's scene, which ends in `DATA_LOADED`.
class DataManager : public Component {
public:
    static inline Handle<DataManager> Instance;
    static constexpr char GameSceneName[] = "GameScene";
    // The one value of `SaveData::performance` that does not leave the frame rate to the platform.
    static constexpr int HighFrameRate = 60;

    [[nodiscard]] bool IsDataLoaded() const { return _dataLoaded; }
    [[nodiscard]] float TimeReward() const { return _timeReward; }
    [[nodiscard]] bool SocialActivated() const { return _socialServicesAuthed; }
    [[nodiscard]] bool CanClaimDaily() const;
    // The code of the game's language that suits the device.
    [[nodiscard]] static std::string GetDefaultLanguage();

    // Writes nothing while the tutorial runs, but for its step 2.
    void Save();
    // Dates `lastSave` now, unless an absence is still to be paid: its time is measured from there, and only its own
    // welcome back moves it.
    void MarkPresent();
    // Saves once the data is loaded.
    void SaveLevel(bool save);
    void FixDataAfterLoad();
    // Deletes the save and starts over. Nothing is written for the rest of the run.
    void Reset();

    void SetFrameRate();
    void CheckIfLanguageExists();
    // Only for a player who owns none.
    void AssignAllCustomizeItemsToPlayer();
    void ReloadData();
    void LoadGameSceneRoutine();

    SaveData data;
    GameMasterData gameData;
    std::string referrer;  // "&source=" and the escaped install referrer, or empty
    GameTranslations translations;
    UnsavedOrders unsavedOrders;  // kept here because, like their goods in `data`, they outlive the scene
    bool preventLoadingGameScene = false;

private:
    void Awake() override;
    void Start() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    void Load();
    void BeginPlayWith(SaveData save);
    void OnInstallReferrer(bool success, const std::string& text);
    void OnSignIn(bool success);
    Routine OpenCloudCopy();
    void OnCloudCopyOpened(bool success, const SavedGame& game);
    void OnCloudCopyRead(bool success, const std::string& bytes);
    Routine LoadGameData();
    Routine CacheConfigSoon();
    void CacheConfigNow();
    void PreparePlayer();
    void InitNewPlayer();
    void StartFirstEnemyTest();
    Routine CountPlayTime();
    Routine LoadGameScene();
    void AnnounceData();

    void Leave();
    void SetupNotifications();
    [[nodiscard]] bool IsAbsenceUnpaid() const;

    SaveFile _saveGameFile;
    std::string _jsonFile;
    std::optional<std::string> _configToCache;
    std::vector<GameMasterData> _replacedConfigs;  // after a reload, enemies on the field still point into these
    float _timeReward = 86400.0F;
    bool _dataLoaded = false;
    bool _playBegun = false;  // `DATA_LOADED` has been raised
    bool _away = false;       // since a pause that saved; a minimised window can still be closed
    bool _doNotSave = false;
    bool _socialServicesAuthed = false;
};

}  // namespace scrapline
