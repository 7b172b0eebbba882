/*
 * Builds the street where enemies appear and hands it to the scene's game, enemy manager and pool.
 * `BuildBattlefield` makes the layers and the intro effect at once, the town first because the
 * effect's clip shakes it. Enemies, hit numbers and coins are handed over as functions that build
 * one object per call. The spawn points tie the parts together: they set where enemies stand, how
 * `Perspective` scales them and where the intro's rubble comes up.
 */
#include "scene/world/Battlefield.h"

#include <array>
#include <cmath>

#include "core/motion/RandomizeAnimationStart.h"
#include "core/utility/ObjectPoolManager.h"
#include "gameplay/CoinEffect.h"
#include "gameplay/GameManager.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/player/UISpeechBubble.h"
#include "platform/animation/Particles.h"
#include "platform/animation/Timeline.h"
#include "platform/engine/Math.h"
#include "scene/characters/EnemyFigure.h"
#include "scene/hud/SpeechBubble.h"
#include "scene/kit/Basics.h"
#include "scene/world/Cutscenes.h"
#include "scene/world/Storm.h"
#include "ui/hud/UIHitpointIndicator.h"

namespace scrapline {
namespace {

using namespace kit;

// Staggered so that each face shows over or beside the enemies that stand nearer. The first is the nearest. The
// second strikes from the third's side of the street, and stands so far in front of it that their faces stay apart.
constexpr std::array SpawnPoints{Vec2{520.0F, 1006.0F}, Vec2{632.0F, 900.0F}, Vec2{470.0F, 780.0F}};
// Counted from the nearest spawn point: at the second, 106 pixels up, the scale is 1 - 0.0742 =
// 0.926, and at the third, 226 up, it is 0.842.
constexpr float ShrinkPerPixel = 0.0007F;
// Has to exceed the enemies' draw orders, which `Perspective` takes from their feet: 1006 at the
// nearest spawn point.
constexpr int OverEveryEnemy = 2000;
constexpr int LandlordId = 20;

// Makes an enemy that stands further up the street smaller, and draws it behind those that stand nearer.
class Perspective : public Component {
public:
    explicit Perspective(SceneObject& body) : _body(body) {}

private:
    void OnEnable() override {
        // Read on activation and not again, so an enemy has to stand on its spot before it is
        // activated.
        const float feet = Object().ToCanvas().origin.y;
        Object().SetDrawOrder(ToInt(feet));
        _body.scale = Vec2{1.0F - ShrinkPerPixel * (SpawnPoints.front().y - feet)};
    }

    SceneObject& _body;
};

// Drifts across the sky and comes round again. `start` is the share of the way at which it is first seen.
void AddCloud(SceneObject& town, std::string name, std::string_view sprite, float y, float seconds, float start) {
    SceneObject& cloud = AddImage(town, std::move(name), sprite, FromCorner({0.0F, y})).Object();
    // The position is the cloud's centre, so half its width past either edge puts it out of sight.
    const float left = -cloud.size.x / 2.0F;
    const float right = CanvasSize.x - left;
    const float first = left + (right - left) * start;
    // The cloud leaves on the right, steps to the left at that same moment and drifts on to where
    // it began. With a start of 0.27 and 110 seconds it leaves after 80.3 and has 29.7 for the
    // rest, so its speed stays the same and the loop shows no jump.
    const float leaves = seconds * (1.0F - start);
    cloud.Add<Timeline>().clip = Clip(seconds).Loop().MoveX(
        cloud,
        {{0.0F, first}, {leaves, right, Ease::Linear}, {leaves, left, Ease::Step}, {seconds, first, Ease::Linear}});
}

SceneObject& AddTown(SceneObject& stage) {
    SceneObject& town = AddLayer(stage, "Town");
    AddImage(town, "Backdrop", "world/backdrop");
    AddCloud(town, "HighCloud", "world/cloud_2", 400.0F, 170.0F, 0.72F);
    AddCloud(town, "LowCloud", "world/cloud_1", 474.0F, 110.0F, 0.27F);
    return town;
}

// The sky darkens, the street shakes and throws up rubble: something big is on its way.
SceneObject& AddIntroEffect(SceneObject& stage, SceneObject& town) {
    constexpr float length = 3.0F;
    // Enlarges the town a little, so that swings of 8 and 9 pixels do not bare its edges.
    constexpr float roomToShake = 1.03F;
    SceneObject& effect = AddLayer(stage, "IntroEffect");
    AddStorm(effect).tint.a = 0.8F;

    const Place crack = FromCorner(SpawnPoints.front(), {300.0F, 30.0F});
    AddGroup(effect, "Dust", crack)
        .Add<Particles>(Particles::Style{.sprite = Sprite("fx/puff"),
                                         .color = Color::Hex(0xC99A6B, 0.85F),
                                         .count = 14,
                                         .life = {0.7F, 1.1F},
                                         .size = {70.0F, 130.0F},
                                         .speed = {60.0F, 190.0F},
                                         .direction = {-40.0F, 40.0F},
                                         .spin = 90.0F,
                                         .loops = true});
    // A scrap thrown straight up at 750 rises 750 * 750 / (2 * 1700) = 165 pixels in 0.44 seconds,
    // and is falling again when its life ends.
    AddGroup(effect, "Rubble", crack)
        .Add<Particles>(Particles::Style{.sprite = Sprite("fx/scrap"),
                                         .color = Color::Hex(0xB07A4E),
                                         .count = 12,
                                         .life = {0.6F, 0.8F},
                                         .speed = {450.0F, 750.0F},
                                         .direction = {-25.0F, 25.0F},
                                         .gravity = 1700.0F,
                                         .spin = 500.0F,
                                         .endScale = 0.7F,
                                         .loops = true});
    SceneObject& sign = AddImage(effect, "Warning", "cutscene/warning", FromCorner({540.0F, 760.0F})).Object();
    Pulse(sign, 0.9F, 1.1F, 0.25F);

    effect.Add<Timeline>().clip = Clip(length)
                                      .Alpha(effect, {{0.0F, 0.0F}, {0.4F, 1.0F}, {2.7F, 1.0F}, {length, 0.0F}})
                                      .Scale(town, roomToShake)
                                      .MoveX(town, Curve::Swing(0.0F, 8.0F, length, 33))
                                      .MoveY(town, Curve::Swing(0.0F, -9.0F, length, 24));
    effect.SetActive(false);
    return effect;
}

// The draw order goes on a wrapper with the burst as its child, so the burst's own template stays
// as it is. The burst is captured by value because the builder runs after this call has returned.
Template<SceneObject> DeathEffectOnTop(int id) {
    return {"Death", [burst = EnemyDeathEffect(id)](SceneObject& death) -> SceneObject& {
                death.SetDrawOrder(OverEveryEnemy);
                burst.Instantiate(death);
                return death;
            }};
}

EnemyController& BuildEnemy(SceneObject& object, int id) {
    // Comes before the figure, whose events are given calls to this component's methods.
    auto& enemy = object.Add<EnemyController>();
    SceneObject& body = object.AddChild("Body");
    object.Add<Perspective>(body);
    const EnemyFigure figure = BuildEnemyFigure(body, id, Call(enemy, &EnemyController::OnEnemyHitPlayer),
                                                Call(enemy, &EnemyController::Hide));
    figure.animator.State(EnemyFigure::IdleState).AddBehaviour(std::make_unique<RandomizeAnimationStart>());
    enemy.animator = figure.animator;
    enemy.enemyTypeForChop =
        figure.drawing.Tag("debris") == "scrap" ? EnemyTypeForChop::Metal : EnemyTypeForChop::Flesh;
    enemy.enemyTypeForFall =
        figure.drawing.Tag("gait") == "slither" ? EnemyTypeForFall::Crumple : EnemyTypeForFall::Topple;
    enemy.destroyParticle = DeathEffectOnTop(id);
    enemy.uiSpeechBubble = AddSpeechBubble(figure.bubbleAnchor);
    object.SetActive(false);
    return enemy;
}

void WireEnemies(GameScene& scene) {
    EnemyManager& enemies = scene.enemies;
    SceneObject& spots = AddLayer(scene.stage, "SpawnPoints");
    for (const Vec2 point : SpawnPoints) {
        const std::string name = "Spot" + std::to_string(enemies.spawnPoints.size());
        enemies.spawnPoints.emplace_back(AddGroup(spots, name, FromCorner(point)));
    }
    enemies._enemyContainer = AddLayer(scene.stage, "Enemies");
    for (int id = 0; id < EnemyFigure::Count; ++id) {
        // Each builder keeps its own copy of `id`, as it can run after the loop is over. Entries
        // are added in the order of the ids, which puts the boss 20 places after the first of
        // them.
        enemies._enemyInfo.push_back(
            {.enemyController = {"Enemy",
                                 [id](SceneObject& object) -> EnemyController& { return BuildEnemy(object, id); }},
             .mapIcon = EnemyIcon(id),
             .enemyType = id == LandlordId ? EnemyType::Boss : EnemyType::Common,
             .cutsceneFigure = CutsceneFigure(id)});
    }
}

// All numbers start at one height, above the faces, and climb a line in a tenth of a second, so that a fast tapper's
// never pile up.
UIHitpointIndicator& BuildHitNumber(SceneObject& object) {
    constexpr float life = 0.62F;
    auto& number = object.Add<UIHitpointIndicator>();
    Label& label = AddLabel(object, "Text", {.size = {230.0F, 60.0F}}, {.size = 42.0F, .material = {.outline = 0.14F}});
    SceneObject& text = label.Object();
    number.textHit = label;
    // Moves the text and leaves the object alone, so the place that the number is given still
    // holds. The climb is 250 / 0.62 = 403 pixels a second, or 40 in a tenth. The text is opaque
    // until 0.42 and fades over the last 0.2 seconds.
    object.Add<Timeline>().clip =
        Clip(life)
            .MoveY(text, {{0.0F, 0.0F}, {life, -250.0F, Ease::Linear}})
            .Scale(text, {{0.0F, 0.7F}, {0.06F, 1.25F, Ease::Out}, {0.18F, 1.0F}, {life, 0.75F, Ease::In}})
            .Tint(text, Color::Hex(0xFFE45C), {{0.12F, 1.0F}, {0.3F, 0.0F}})
            .Alpha(text, {{0.42F, 1.0F}, {life, 0.0F}})
            .AtEnd(Call(number, &UIHitpointIndicator::Hide));
    return number;
}

// The flight to the counter is a straight line. On top of it each copy is tossed its own way, which makes a burst.
SceneObject& BuildCoin(SceneObject& object) {
    constexpr float goldenTurn = 0.618F;
    constexpr float longestFlight = 1.3F;
    auto& coin = object.Add<CoinEffect>();
    coin.minDuration = 1.0F;
    coin.maxDuration = longestFlight;

    // Steps of the golden ratio keep successive coins apart, however many there are: 1, 2 and 3
    // children give shares of 0.618, 0.236 and 0.854, and so angles of about 51, -49 and 112
    // degrees. The object must have a parent by now.
    const float share = std::fmod(static_cast<float>(object.Parent()->Children().size()) * goldenTurn, 1.0F);
    const Vec2 toss = Affine::Of({}, share * 260.0F - 110.0F, Vec2{1.0F}).Apply(Vec2{0.0F, -150.0F});
    // Back at 0 after 1 second, which is `minDuration`, so the toss is over by the end of even the
    // shortest flight.
    const auto outAndBack = [](float pixels) { return Curve{{0.0F, 0.0F}, {0.28F, pixels, Ease::Out}, {1.0F, 0.0F}}; };
    SceneObject& face = AddImage(object, "Face", "icons/coin", {.size = Vec2{52.0F}}).Object();
    // Lasts as long as the longest flight, and moves the face so that the object is left to the
    // flight itself.
    object.Add<Timeline>().clip = Clip(longestFlight)
                                      .MoveX(face, outAndBack(toss.x))
                                      .MoveY(face, outAndBack(toss.y))
                                      .Scale(face, {{0.0F, 0.3F}, {0.2F, 1.15F, Ease::Back}, {1.0F, 0.85F}})
                                      .ScaleX(face, Curve::Swing(1.0F, 0.5F, 0.7F + 0.3F * share, 3));
    object.SetActive(false);
    return object;
}

}  // namespace

void BuildBattlefield(GameScene& scene) {
    SceneObject& town = AddTown(scene.stage);
    scene.game.environments.push_back({.background = town});
    scene.game.envIntroEffect = AddIntroEffect(scene.stage, town);
    WireEnemies(scene);

    scene.enemies.hitpointIndicatorTemplate = {"HitNumber", BuildHitNumber};
    // The two corners span 70 pixels across and 4 down. Canvas y grows downwards, so the minimum
    // has the greater y, 632.
    scene.enemies.hpIndicatorMin = CanvasToWorld({550.0F, 632.0F});
    scene.enemies.hpIndicatorMax = CanvasToWorld({620.0F, 628.0F});

    SceneObject& coins = AddLayer(scene.effects, "Coins");
    scene.game.coinsStart = AddGroup(scene.stage, "CoinsStart", FromCorner({520.0F, 830.0F}));
    scene.pool.itemsToPool.push_back({{GameManager::CoinName, BuildCoin}, coins, 18});
    scene.pool.itemsToPool.push_back({{GameManager::UICoinName, BuildCoin}, coins, 0});
}

}  // namespace scrapline
