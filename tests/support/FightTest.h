#pragma once

#include <string>
#include <string_view>

#include "data/Shortcuts.h"
#include "gameplay/GameManager.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "support/GameTest.h"

namespace scrapline {

// The game on a map of four like levels with round figures: lone, harmless enemies of 25 hit points that pay 8 coins,
// three kills to a level, and a soldier whose gun deals 10 and who never shoots by himself.
class FightTest : public GameTest {
protected:
    static constexpr int LevelCount = 4;
    static constexpr Vec2 OpenGround{380.0F, 700.0F};

    FightTest();

    // These take JSON merge patches.
    void PatchLevels(std::string_view patch);
    void PatchSettings(std::string_view patch);
    // Puts on a new item with that bonus.
    void Wear(BonusType type, int amount);

    // Starts from `save` and waits until the first wave has arrived.
    void StartFight();
    // The living enemy in front, once there is one.
    EnemyController& Target();
    // One tap, in the tenth of a second that a fast player takes for it.
    void Shoot(int times = 1);
    void Slay(int enemies = 1);
    void WaitForCoins();

    // The enemy in front as it stands, to tell later whether anything struck it. The health in front alone cannot tell:
    // a kill brings on the next enemy at full health, and often that is the same one, back from the pool. Nor can the
    // save's count of kills, which leaves out the chainsaw's; but every fall is heard.
    struct Front {
        Handle<EnemyController> enemy;
        double health = 0.0;
        int deaths = 0;
    };
    Front WatchFront();
    // Whether that enemy still stands as it stood, and no enemy has fallen since.
    [[nodiscard]] testing::AssertionResult Untouched(const Front& front) const;

    [[nodiscard]] static UpgradeSaveData& Stat(UpgradeType type);

    SaveData save = TutorialDone();

private:
    int _itemsWorn = 0;
};

}  // namespace scrapline
