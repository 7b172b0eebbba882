#include "core/popups/PopupManager.h"
#include "support/FightTest.h"
#include "ui/rating/UIPopupEnjoyingGame.h"

namespace scrapline {
namespace {

class FightBehindDialogsTest : public FightTest {
protected:
    void ExpectOnlyTapsBesideThePanelToAttack(const std::string& dialog) {
        Wait(0.3);
        const auto killedByTapsAt = [this](Vec2 position) {
            const auto kills = Saved().persistentData.trees;
            for (int tap = 0; tap < 3; ++tap) {
                Tap(position);
                Wait(0.1);
            }
            return Saved().persistentData.trees > kills;
        };
        EXPECT_FALSE(killedByTapsAt(CentreOf(dialog + "/Panel")));
        EXPECT_TRUE(killedByTapsAt({380.0F, 1050.0F}));
        EXPECT_FALSE(CanPress("RightColumn/Shop"));
    }
};

TEST_F(FightBehindDialogsTest, TheMultipliers) {
    save.shopEnabled = true;
    StartFight();
    Press("RightColumn/Multipliers");
    ExpectOnlyTapsBesideThePanelToAttack("MultipliersDialog");
}

TEST_F(FightBehindDialogsTest, TheFeedbackForm) {
    save.shopEnabled = true;
    StartFight();
    PopupManager::Instance->enjoyingGamePopup->Show();
    Press("EnjoyingGameDialog/Panel/No");
    ExpectOnlyTapsBesideThePanelToAttack("FeedbackDialog");
}

}  // namespace
}  // namespace scrapline
