/*
 * Checks the settings dialog as it opens and closes, in a game started past the tutorial. Its
 * animations last several frames, so the tests look at it both midway and after half a second,
 * when they have ended. The frame rate is 60 during an animation and the engine's default
 * afterwards.
 */
#include "core/popups/PopupManager.h"
#include "platform/engine/Engine.h"
#include "support/GameTest.h"
#include "ui/settings/UIPopupSettings.h"

namespace scrapline {
namespace {

class PopupTest : public GameTest {
protected:
    void SetUp() override {
        SaveData save = TutorialDone();
        save.performance = -1;
        Start(save);
    }

    static UIPopup& Dialog() { return *PopupManager::Instance->settingsPopup; }
    static bool AnyOpen() { return PopupManager::Instance->IsAnyPopupOpen(); }
    static int FrameRate() { return Engine::Current().targetFrameRate; }
};

TEST_F(PopupTest, ADialogCountsAsOpenUntilItHasClosedAndAnimatesAtFullRate) {
    Dialog().Show();
    EXPECT_EQ(FrameRate(), 60);
    Wait(0.5);
    EXPECT_EQ(FrameRate(), Engine::DefaultFrameRate);

    Tap("SettingsDialog/Panel/Close");
    EXPECT_TRUE(AnyOpen());
    EXPECT_EQ(FrameRate(), 60);
    EXPECT_FALSE(CanPress("SettingsDialog/Panel/Close"));
    Wait(0.5);
    EXPECT_FALSE(AnyOpen());
    EXPECT_EQ(FrameRate(), Engine::DefaultFrameRate);
}

TEST_F(PopupTest, ClosedWhileOpeningItClosesAndShownWhileClosingItStays) {
    Dialog().Show();
    Dialog().Close();
    Wait(0.5);
    EXPECT_FALSE(AnyOpen());

    Dialog().Show();
    Dialog().Close();
    // Two frames leave the closing unfinished, so the Show that follows has to overrule a Close
    // already under way.
    Step(2);
    Dialog().Show();
    Wait(0.5);
    EXPECT_TRUE(CanPress("SettingsDialog/Panel/Close"));
}

}  // namespace
}  // namespace scrapline
