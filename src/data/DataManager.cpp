#include "data/DataManager.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "core/events/EventBroker.h"
#include "core/popups/PopupManager.h"
#include "core/utility/ComponentExtensions.h"
#include "data/Config.h"
#include "data/ConfigChoice.h"
#include "data/Reminders.h"
#include "data/SaveCodec.h"
#include "data/SaveRepair.h"
#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/services/Device.h"
#include "platform/services/Files.h"
#include "platform/services/GamesService.h"
#include "platform/services/Http.h"
#include "platform/services/InstallReferrer.h"
#include "platform/services/NotificationService.h"
#include "platform/text/UrlEscape.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/rewards/UIPopupWelcomeBack.h"

namespace scrapline {

namespace {

constexpr char English[] = "en";
constexpr std::array<std::string_view, 6> OtherLanguages{"fr-FR", "de-DE", "it-IT", "pt-PT", "ru-RU", "es-ES"};

constexpr double ConfigRequestDelay = 0.05;
constexpr float ConfigRequestTimeout = 5.0F;
// Writing the cache waits until the fight is on the screen, which the disk would hold up. It is only needed at a later
// start.
constexpr WaitRealTime ConfigCacheDelay{1.0};
constexpr double FirstEnemyTestCoins = 500'000.0;
constexpr int TutorialStepThatSaves = 2;

// A service's callback that goes to a method, unless the manager is gone by the time the answer comes.
template <class... Args>
auto Answer(DataManager& manager, void (DataManager::*method)(Args...)) {
    return [handle = Handle<DataManager>(manager), method](Args... args) {
        if (handle) {
            std::invoke(method, *handle, args...);
        }
    };
}

// The answer changes nothing, but the request has to be held until there is one.
Routine RequestNotificationPermission() {
    const auto status = Platform().notifications.RequestPermission();
    while (*status == PermissionStatus::Pending) {
        co_await NextFrame{};
    }
}

std::optional<SaveData> DecodeCloudCopy(const std::string& bytes) {
    try {
        return bytes.empty() ? std::nullopt : DecodeSave(bytes);
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
        return std::nullopt;
    }
}

bool TutorialForbidsSaving() {
    const Handle<TutorialManager>& tutorial = TutorialManager::Instance;
    return tutorial && tutorial->TutorialMode() && tutorial->CurStep() != TutorialStepThatSaves;
}

// The time away, or a time warp's price, is spent as soon as the welcome-back dialog opens. In case the game ends
// before the player chooses, the file holds its coins as it does those of any reward that was shown and not claimed.
SaveData WithOpenOfferBooked(SaveData save) {
    if (PopupManager::Instance) {
        save.unclaimedSoftAmount += PopupManager::Instance->welcomeBackPopup->UnclaimedReward();
    }
    return save;
}

// The coins of a kill or a kill streak are the player's as soon as they set off. The file holds those still to land as
// though they had; the counter on the screen waits for each to arrive.
SaveData WithCoinsInFlightLanded(SaveData save) {
    if (GameManager::Instance) {
        save.softAmount += GameManager::Instance->CoinsInFlight();
        save.maxSoftAmount = std::max(save.maxSoftAmount, save.softAmount);
    }
    return save;
}

}  // namespace

bool DataManager::CanClaimDaily() const {
    return Time::Now().SecondsSince(data.lastDailyRewardClaimed) >= _timeReward;
}

std::string DataManager::GetDefaultLanguage() {
    const std::string prefix = Platform().device.Language() + '-';
    for (const std::string_view code : OtherLanguages) {
        if (code.starts_with(prefix)) {
            return std::string(code);
        }
    }
    return English;
}

void DataManager::Save() {
    if (_doNotSave || TutorialForbidsSaving()) {
        return;
    }
    MarkPresent();
    if (_saveGameFile.Write(WithCoinsInFlightLanded(WithOpenOfferBooked(data)))) {
        unsavedOrders.ConfirmAll();
    }
}

void DataManager::MarkPresent() {
    if (!IsAbsenceUnpaid()) {
        data.lastSave = Time::Now();
    }
}

void DataManager::SaveLevel(bool /*save*/) {
    if (_dataLoaded) {
        Save();
    }
}

void DataManager::FixDataAfterLoad() {
    RepairLiveSave();
    SetFrameRate();
}

void DataManager::Reset() {
    _saveGameFile.Delete();
    _doNotSave = true;
    data = {};
    FixDataAfterLoad();
}

void DataManager::SetFrameRate() {
    Engine::Current().targetFrameRate = data.performance == HighFrameRate ? HighFrameRate : Engine::DefaultFrameRate;
}

void DataManager::CheckIfLanguageExists() {
    const TranslationTable& table = translations.translations;
    if (data.currentLanguage.empty() || (!table.empty() && !table.contains(data.currentLanguage))) {
        data.currentLanguage = English;
    }
}

void DataManager::AssignAllCustomizeItemsToPlayer() {
    if (!data.unlockedItems.empty()) {
        return;
    }
    for (const CustomizeItem& item : Content().customizeItems) {
        data.unlockedItems.push_back({.id = item.id, .isNew = false, .category = item.category});
        data.equippedItemsSaveData[item.category] = item.id;
    }
}

void DataManager::ReloadData() {
    StartRoutine(LoadGameData());
}

void DataManager::LoadGameSceneRoutine() {
    if (!preventLoadingGameScene) {
        StartRoutine(LoadGameScene());
    }
}

void DataManager::Awake() {
    SetupSingleton(*this, Instance, true);
    const std::string& folder = Platform().files.DataFolder();
    _saveGameFile = SaveFile(folder + '/' + Config::savedata_file);
    _jsonFile = folder + '/' + Config::json_file;
}

void DataManager::Start() {
    Platform().device.SetScreenSleep(false);
    Load();
    StartRoutine(RequestNotificationPermission());
    Engine::Current().AddQuitHandler([] { Platform().device.SetCrashCapture(false); });
}

void DataManager::OnAppPause(bool paused) {
    if (paused) {
        if (AdsManager::Instance && !AdsManager::Instance->IsWatching()) {
            Leave();
            _away = true;
        }
        return;
    }
    _away = false;
    if (GameManager::Instance) {
        GameManager::Instance->DelayIdleReward();
    }
}

void DataManager::OnAppQuit() {
    Leave();
}

void DataManager::Load() {
    BeginPlayWith(_saveGameFile.Read().value_or(SaveData()));
    Platform().installReferrer.Query(Answer(*this, &DataManager::OnInstallReferrer));
    AnalyticsManager::Instance->SetUserId(data.userId);
}

void DataManager::BeginPlayWith(SaveData save) {
    data = std::move(save);
    FixDataAfterLoad();
    Increment(data.appStarts);
}

void DataManager::OnInstallReferrer(bool success, const std::string& text) {
    if (success && !text.empty()) {
        referrer = "&source=" + UrlEscape(text);
    }
    Platform().games.Activate();
    Platform().games.SignIn(Answer(*this, &DataManager::OnSignIn));
}

void DataManager::OnSignIn(bool success) {
    _socialServicesAuthed = success;
    StartRoutine(success ? OpenCloudCopy() : LoadGameData());
}

Routine DataManager::OpenCloudCopy() {
    co_await NextFrame{};
    Platform().games.OpenSavedGame(Config::savedata_file, Answer(*this, &DataManager::OnCloudCopyOpened));
}

void DataManager::OnCloudCopyOpened(bool success, const SavedGame& game) {
    if (success) {
        Platform().games.ReadSavedGame(game, Answer(*this, &DataManager::OnCloudCopyRead));
    } else {
        StartRoutine(LoadGameData());
    }
}

void DataManager::OnCloudCopyRead(bool success, const std::string& bytes) {
    if (std::optional<SaveData> copy = success ? DecodeCloudCopy(bytes) : std::nullopt) {
        // Unrepaired, an endless play time would win again at every start and undo all that was played since.
        RepairNumbers(*copy);
        if (copy->timeTotal > data.timeTotal) {
            BeginPlayWith(std::move(*copy));
        }
    }
    StartRoutine(LoadGameData());
}

Routine DataManager::LoadGameData() {
    co_await Wait{ConfigRequestDelay};
    const auto request = Platform().http.Get(Config::GetSettingsURL(data.userId), ConfigRequestTimeout);
    while (!request->done) {
        co_await NextFrame{};
    }
    ChosenConfig chosen = ChooseConfig(*request, _jsonFile);
    _replacedConfigs.push_back(std::exchange(gameData, std::move(chosen.config)));
    _configToCache = std::move(chosen.text);
    StartRoutine(CacheConfigSoon());
    PreparePlayer();
    translations.translations = Content().translations;
    CheckIfLanguageExists();
    if (!std::exchange(_dataLoaded, true)) {
        StartRoutine(CountPlayTime());
    }

    if (Engine::Current().SceneName() == GameSceneName) {
        AnnounceData();
    } else {
        LoadGameSceneRoutine();
    }
}

Routine DataManager::CacheConfigSoon() {
    co_await ConfigCacheDelay;
    CacheConfigNow();
}

void DataManager::CacheConfigNow() {
    if (const std::optional<std::string> text = std::exchange(_configToCache, std::nullopt)) {
        CacheConfig(*text, _jsonFile);
    }
}

void DataManager::PreparePlayer() {
    if (!data.userInited) {
        InitNewPlayer();
    } else if (data.curLevel >= Settings().rageShowOnEnemy) {
        data.rageIntroduced = true;
    }
    if (Settings().allItemsUnlocked) {
        data.unlockedItems.clear();
        AssignAllCustomizeItemsToPlayer();
    }
    FitSaveToContent(data, Content());
}

void DataManager::InitNewPlayer() {
    const SettingsData& settings = Settings();
    data.hardAmount = settings.startHard;
    data.softAmount = settings.startSoft;
    data.health = settings.playerHp;
    if (settings.firstEnemySpecialTest) {
        StartFirstEnemyTest();
    }
    data.userInited = true;
    data.currentLanguage = GetDefaultLanguage();
    data.allowDwarfSpeech = data.currentLanguage == English || settings.playDwarfSpeechWhenNotEnglish;
    data.version = 1;
    data.lastSave = Time::Now();
}

// An opening in which a rich, fully dressed soldier falls to the map's last enemy after a set number of hits.
void DataManager::StartFirstEnemyTest() {
    SettingsData& settings = gameData.gameData.settings;
    const double hits = settings.tutLastEnemyAttacksToKillPlayer;
    data.curLevel = settings.tutFirstEnemyAttack;
    data.softAmount = FirstEnemyTestCoins;
    data.health = hits * Content().enemies.front().back().damage - hits;
    settings.playerHpBackup = std::exchange(settings.playerHp, data.health);
    AssignAllCustomizeItemsToPlayer();
}

Routine DataManager::CountPlayTime() {
    while (true) {
        co_await WaitRealTime{1.0};
        data.timeTotal += 1.0F;
        data.playDuration += 1.0F;
    }
}

Routine DataManager::LoadGameScene() {
    const Engine::LoadDone done = Engine::Current().LoadScene(GameSceneName);
    while (!*done) {
        co_await NextFrame{};
    }
    // The dialog that asked for a reset went with the old scene, before it could give the frame rate back.
    SetFrameRate();
    AnnounceData();
}

void DataManager::AnnounceData() {
    _playBegun = true;
    EventBroker::ExecuteEvent(EventManagerEnum::DATA_LOADED);
}

void DataManager::Leave() {
    CacheConfigNow();
    SaveLevel(true);
    SetupNotifications();
    AnalyticsManager::Instance->SendStats("&type=quit");
}

// Until there is a fight the reward cannot be priced, and the reminders of the last run still hold.
void DataManager::SetupNotifications() {
    const std::optional<Notifications>& notifications = Content().notifications;
    if (_playBegun && GameManager::Instance && notifications && notifications->enabled &&
        !notifications->triggerTimes.empty()) {
        ScheduleReminders(*notifications, *GameManager::Instance);
    }
}

// The time away is measured from `lastSave`, so a save or an ad that moved it before the reward is offered would
// swallow it.
bool DataManager::IsAbsenceUnpaid() const {
    return !_playBegun || _away || (GameManager::Instance && GameManager::Instance->IsIdleRewardDue());
}

}  // namespace scrapline
