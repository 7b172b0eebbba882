/*
 * Looks at the soldier himself: the gun he holds, what he says, what he wears and where the camera
 * puts him. Configuration and save are set before the start, while later changes go through the
 * live save, with an event where the clothes have to follow. Speech is tested by waiting for the
 * bubble to come and go, and clothes by asking which scene objects are active in each slot of the
 * wardrobe.
 */
#include <algorithm>

#include "core/events/EventBroker.h"
#include "data/GameData.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerManager.h"
#include "gameplay/player/WardrobeController.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Image.h"
#include "support/SoldierTest.h"

namespace scrapline {
namespace {

class PlayerManagerTest : public SoldierTest {
protected:
    static constexpr char Bubble[] = "Soldier/Figure/Bubble/Speech/Body";

    // Equal bounds take the chance out of the pause, which becomes one second. There is a single
    // conversation of two lines, so the one that follows it begins with the same words again.
    void MakeTalkative() {
        Set("bubble_min_time", "1");
        Set("bubble_max_time", "1");
        Configure("/game_data/speech",
                  R"([["Quiet today.", "Far too quiet, if you ask me, which nobody ever does."]])");
    }
};

// The look comes from the strongest gun that the damage reaches: 39 still shows gun 4, and at 40
// the first of two equals, gun 7, wins. Damage below the whole list falls back to the first
// sprite, and gun 99 has no sprite. The id is the number of listed guns that deal more, so 39
// gives 3 and 40 gives 1.
TEST_F(PlayerManagerTest, AGunsLookGoesByItsDamageButTheNextOneByItsPlaceInTheList) {
    Configure("/game_data/weapons", R"([{"weapon":4,"damage":10},{"weapon":7,"damage":40},
                                        {"weapon":8,"damage":40},{"weapon":99,"damage":90}])");
    StartFight();
    const PlayerManager& player = *PlayerManager::Instance;
    struct Case {
        double damage;
        Sprite sprite;
        int id;
    };
    for (const Case& gun : {Case{9.0, player.weapons[0], 4}, Case{39.0, player.weapons[4], 3},
                            Case{40.0, player.weapons[7], 1}, Case{90.0, Sprite(), 0}}) {
        EXPECT_TRUE(player.GetWeapon(gun.damage) == gun.sprite) << gun.damage;
        EXPECT_EQ(player.GetWeaponId(gun.damage), gun.id) << gun.damage;
    }
    EXPECT_TRUE(player.playerController->weapon->sprite == player.weapons[4]);
    EXPECT_EQ(player.GetNextWeaponData()->weapon, 7);
    // Gun 7 is next, but its sprite is taken by its index 1 in the list and not by its number.
    EXPECT_TRUE(player.GetNextWeaponSprite() == player.weapons[1]);

    Saved().weaponDamage = 90.0;
    EXPECT_EQ(player.GetNextWeaponData(), nullptr);
    EXPECT_TRUE(player.GetNextWeaponSprite() == Sprite());
}

TEST_F(PlayerManagerTest, HeSpeaksAConversationLineByLineAndLaterAnother) {
    MakeTalkative();
    StartFight();
    for (const char* line : {"Quiet today.", "Far too quiet", "Quiet today."}) {
        ASSERT_TRUE(Appears(Bubble, 2.0));
        EXPECT_TRUE(Shows(line));
        // The bubble must still stand just before its time is up, and only then may it leave.
        Wait(3.8);
        EXPECT_TRUE(IsVisible(Bubble));
        ASSERT_TRUE(Leaves(Bubble));
    }
}

TEST_F(PlayerManagerTest, StoppingHimDropsTheRestOfTheConversation) {
    MakeTalkative();
    StartFight();
    ASSERT_TRUE(Appears(Bubble));
    PlayerManager::Instance->StopSpeaking();
    EXPECT_FALSE(IsVisible(Bubble));
    ASSERT_TRUE(Appears(Bubble, 1.2));
    // Had the conversation gone on, the second line would show here.
    EXPECT_TRUE(Shows("Quiet today."));
}

TEST_F(PlayerManagerTest, WithSpeechSwitchedOffNoBubbleShows) {
    MakeTalkative();
    save.allowDwarfSpeech = false;
    StartFight();
    EXPECT_FALSE(Appears(Bubble, 2.0));
    // The sound is still heard once, although no bubble comes with it.
    EXPECT_EQ(TimesHeard("chat_pop_up"), 1);
}

TEST_F(PlayerManagerTest, HeWearsWhatIsEquippedAndHisOwnThingsElsewhere) {
    save.unlockedItems = {{ItemName::GasMask, false, ItemCategory::Head}};
    save.equippedItemsSaveData[ItemCategory::Head] = ItemName::GasMask;
    StartFight();
    // In the head slot the mask replaces the default objects; the other slots have nothing
    // equipped and keep theirs.
    for (const auto& slot : ObjectNamed("Stage/Soldier").Find<WardrobeController>()->itemCategories) {
        for (const ClothingItem& item : slot.items) {
            EXPECT_EQ(item.objectReferences.front()->IsActive(), item.id == ItemName::GasMask) << NameOf(item.id);
        }
        for (const auto& object : slot.defaultObjects) {
            EXPECT_EQ(object->IsActive(), slot.category != ItemCategory::Head) << object->name;
        }
    }
}

TEST_F(PlayerManagerTest, ClothesWhosePiecesAreGoneAreReportedAndTheRestIsStillWorn) {
    save.unlockedItems = {{ItemName::Slippers, false, ItemCategory::Feet}};
    StartFight();
    std::vector<ClothingItemCategory>& slots = ObjectNamed("Stage/Soldier").Find<WardrobeController>()->itemCategories;
    // Returns a reference into the live wardrobe, and expects the category to exist, as the result
    // of the search is not checked.
    const auto slotOf = [&slots](ItemCategory category) -> ClothingItemCategory& {
        return *std::ranges::find(slots, category, &ClothingItemCategory::category);
    };
    const ClothingItem& mask =
        *std::ranges::find(slotOf(ItemCategory::Head).items, ItemName::GasMask, &ClothingItem::id);
    mask.objectReferences.front()->Destroy();
    slotOf(ItemCategory::Head).defaultObjects.front()->Destroy();
    // A step lets the destroyed objects go before the wardrobe is asked to use them.
    Step();

    // The errors are announced before the event that causes them, as they would otherwise be
    // unexpected.
    log.ExpectError("This item is missing ref. objects: GasMask");
    log.ExpectError("This category is missing default objects: Head");
    Saved().equippedItemsSaveData[ItemCategory::Feet] = ItemName::Slippers;
    EventBroker::ExecuteEvent(EventManagerEnum::EQUIPPED_ITEM);
    // The damaged head slot must not keep the feet from being dressed, so the slippers show and
    // the bare feet do not.
    for (const ClothingItem& item : slotOf(ItemCategory::Feet).items) {
        EXPECT_EQ(item.objectReferences.front()->IsActive(), item.id == ItemName::Slippers) << NameOf(item.id);
    }
    for (const Handle<SceneObject>& barefoot : slotOf(ItemCategory::Feet).defaultObjects) {
        EXPECT_FALSE(barefoot->IsActive());
    }
    EXPECT_TRUE(log.Contains("This item is missing ref. objects: GasMask"));
    EXPECT_TRUE(log.Contains("This category is missing default objects: Head"));
}

TEST_F(PlayerManagerTest, TheCameraKeepsHimAboveTheUpgradeSheet) {
    StartFight();
    const float feet = CentreOf("Soldier/Figure/Shadow").y;
    Press("BottomBar/Upgrades");
    Wait(0.5);
    // Screen heights grow downwards, so a smaller y than the upper edge of the panel means that
    // his feet stay in view above it.
    EXPECT_LT(CentreOf("Soldier/Figure/Shadow").y, PlacementOf("UpgradeDialog/Panel")->bounds.min.y);
    Press("UpgradeDialog/Panel/Close");
    Wait(0.5);
    EXPECT_EQ(CentreOf("Soldier/Figure/Shadow").y, feet);
}

}  // namespace
}  // namespace scrapline
