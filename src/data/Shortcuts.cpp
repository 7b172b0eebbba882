/*
 * Forwards each call to the `DataManager` singleton; only `IsDataLoaded` tests that it exists, so
 * the other shortcuts need it to be in place already.
 */
#include "data/Shortcuts.h"

#include "data/DataManager.h"

namespace scrapline {

SaveData& Saved() {
    return DataManager::Instance->data;
}

const GameData& Content() {
    return DataManager::Instance->gameData.gameData;
}

const SettingsData& Settings() {
    return Content().settings;
}

const GameTranslations& Translations() {
    return DataManager::Instance->translations;
}

bool IsDataLoaded() {
    return DataManager::Instance && DataManager::Instance->IsDataLoaded();
}

}  // namespace scrapline
