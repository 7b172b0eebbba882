/*
 * Measures on the canvas whether the faces of a wave stay apart from each other and from the
 * drone. The constructor rewrites the first list of enemies in the configuration before the game
 * starts. The test then sets up the wave of one level after another in the same running game, and
 * measures it at rest and again when the lunging enemy is furthest out. Find and FaceOf give the
 * positions, and ClosestFaces reduces a wave to its smallest distance.
 */
#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>
#include <nlohmann/json.hpp>

#include "data/Shortcuts.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

using Json = nlohmann::ordered_json;

// Every level brings its largest wave, of enemies that take a while to fall and strike often.
class BattlefieldTest : public GameTest {
protected:
    BattlefieldTest() {
        Json levels = Json::parse(ConfigText())["game_data"]["enemies"][0];
        for (Json& level : levels) {
            const std::vector<int> sizes = level["no_of_enemies"];
            // The patch replaces the whole list of wave sizes with a list of one, so sizes of 1, 3
            // and 2 become just 3. Fields it does not name keep their values.
            level.merge_patch(
                {{"no_of_enemies", {std::ranges::max(sizes)}}, {"hp", 1e12}, {"damage", 1}, {"attack_interval", 0.5}});
        }
        Configure("/game_data/enemies/0", levels.dump());
    }

    // Searches depth first, starting with the object itself, and gives the first match or null.
    static const SceneObject* Find(const SceneObject& object, std::string_view name) {
        if (object.name == name) {
            return &object;
        }
        for (const auto& child : object.Children()) {
            if (const SceneObject* found = Find(*child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    // Where its face is on the screen, in canvas pixels.
    static Vec2 FaceOf(const EnemyController& enemy) {
        const SceneObject* face = Find(enemy.Object(), "face");
        if (face == nullptr) {
            throw DriveError("An enemy has no face");
        }
        return face->ToCanvas().origin;
    }

    // Compares each pair once. A wave of one has no pair and gives infinity, which passes any
    // lower limit.
    static float ClosestFaces(const std::vector<EnemyController*>& wave) {
        float closest = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < wave.size(); ++i) {
            for (std::size_t j = i + 1; j < wave.size(); ++j) {
                closest = std::min(closest, glm::distance(FaceOf(*wave[i]), FaceOf(*wave[j])));
            }
        }
        return closest;
    }

    // Until the enemy who lunges turns back.
    void WaitForTheLunge() {
        EnemyController& lunger = *EnemyManager::Instance->ActiveEnemies().at(EnemyManager::LungingSpot);
        const float home = lunger.Object().WorldPosition().x;
        float furthest = 0.0F;
        const bool turned = WaitUntil([&] {
            const float away = home - lunger.Object().WorldPosition().x;
            furthest = std::max(furthest, away);
            return away < furthest - 0.01F;
        });
        ASSERT_TRUE(turned);
    }
};

TEST_F(BattlefieldTest, EveryKindOfEnemyKeepsItsFaceClearOfTheOthersAndOfTheDrone) {
    // A face is some 80 pixels across, so two that are nearer overlap, and one hides the other.
    constexpr float apart = 80.0F;
    constexpr float droneMargin = 30.0F;
    SaveData save = TutorialDone();
    // The enemies strike throughout the test, so the soldier needs health that outlasts all the
    // levels.
    save.health = 1e9;
    save.companionsSaveData = {{CompanionType::Drone, 3, true}};
    Start(save);
    const Vec2 droneAt = ObjectNamed("Drone").ToCanvas().origin;
    const Rect drawing = Sprite("drone").Info().bounds;
    const Rect drone{.min = droneAt + drawing.min, .max = droneAt + drawing.max};
    // A face is clear when it is far enough to the right of the drone, or beyond its upper or
    // lower edge. Being to its left does not count.
    const auto clearOfDrone = [&](const EnemyController* enemy) {
        const Vec2 face = FaceOf(*enemy);
        return face.x > drone.max.x + droneMargin || face.y < drone.min.y - droneMargin ||
               face.y > drone.max.y + droneMargin;
    };

    const int levels = static_cast<int>(EnemyManager::Instance->Enemies().size());
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE(EnemyManager::Instance->Enemies()[static_cast<std::size_t>(level)].name);
        Saved().curLevel = level;
        EnemyManager::Instance->SetupEnemy(true);
        // Gives the wave time to take its places, since the first measurement is of enemies at
        // rest.
        Wait(1.5);
        const std::vector<EnemyController*> wave = EnemyManager::Instance->ActiveEnemies();
        EXPECT_GT(ClosestFaces(wave), apart) << "at rest";
        EXPECT_TRUE(std::ranges::all_of(wave, clearOfDrone));
        if (wave.size() > EnemyManager::LungingSpot) {
            WaitForTheLunge();
            EXPECT_GT(ClosestFaces(wave), apart) << "while the second strikes";
        }
    }
}

}  // namespace
}  // namespace scrapline
