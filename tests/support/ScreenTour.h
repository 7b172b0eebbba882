#pragma once

#include "support/GameTest.h"

namespace scrapline {

class UIPopup;

struct Purse {
    double coins = 0.0;   // also the gun's damage and the size of rewards
    double others = 0.0;  // gems, skipits and prestige points
};

// Brings up the game's screens one after another and stops at each. When the environment variable SCRAPLINE_SHOTS names
// a folder, every stop also leaves a picture in it, under LANGUAGE-COINS/NAME.png.
class ScreenTour : public GameTest {
protected:
    void TourFirstRun(const std::string& language, Purse purse);
    void TourLateGame(const std::string& language, Purse purse);
    // Every enemy, item, quest, prestige upgrade and line of speech, in each place that shows it.
    void TourContent(const std::string& language, Purse purse);

    // Called while the screen stands still.
    virtual void OnStop(const std::string& name) = 0;

private:
    [[nodiscard]] SaveData Traveller(const std::string& language, Purse purse);
    void StartLateGame(const std::string& language, Purse purse);

    void Stop(const std::string& name);
    void SettleAndStop(const std::string& name);
    void StopWhen(const std::string& name, const std::function<bool()>& condition);
    void Dismiss(UIPopup& dialog);
    // The first form is for a dialog that has just been put on show.
    void StopAndDismiss(const std::string& name, UIPopup& dialog);
    void Visit(const std::string& name, UIPopup& dialog);
    void StopDownTheList(const std::string& name, const UIPopup& dialog, int pages);
    void LeaveCutscene();

    void TourOpeningFight(const SaveData& save);
    void TourLessons(const SaveData& save);
    void TourFight();
    void TourOffers(double amount);
    void TourUpgrades();
    void TourForge();
    void TourProgress();
    void TourRewards(double amount);
    void TourShops();
    void TourSettings();

    void TourEnemies();
    void TourItems();
    void TourQuests();
    void TourPrestigeUpgrades();
    void TourSpeech();

    std::string _album;
};

}  // namespace scrapline
