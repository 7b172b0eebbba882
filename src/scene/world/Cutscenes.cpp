/*
 * Two introductions of an enemy are assembled here as layers that start switched off, each run by
 * one timeline. A short-lived builder adds the common parts and appends their movements to the
 * clip inside that timeline, so the order of its calls sets what is drawn in front and the clip
 * collects every beat. Each show then adds its own background and entrance, and hands its
 * controller and timeline to the enemy manager, which plays them. The enemy's figure is not built
 * with the show: a separate template makes it, scaled to stand on the empty stand that the
 * controller is given.
 */
#include "scene/world/Cutscenes.h"

#include <algorithm>

#include "core/utility/AnimationHash.h"
#include "gameplay/cutscenes/CutsceneControllerIntro.h"
#include "gameplay/enemies/EnemyManager.h"
#include "platform/animation/Particles.h"
#include "platform/animation/Timeline.h"
#include "platform/engine/PointerTarget.h"
#include "scene/characters/EnemyFigure.h"
#include "scene/kit/Basics.h"
#include "scene/world/Storm.h"

namespace scrapline {
namespace {

using namespace kit;

// The most room a figure may take: its full width, and its height above the feet.
constexpr Vec2 FigureBox{520.0F, 500.0F};
constexpr Vec2 Feet{360.0F, 800.0F};
// 230 above the feet, which is near the middle of a figure that fills the 500 high box. The rays
// and the sparks both spread from here.
constexpr Vec2 Spotlight{360.0F, 570.0F};

// The beats of a show, in seconds. The manager switches it off 1.5 s after the pause.
constexpr float Reveal = 0.95F;
constexpr float Pause = 1.9F;
constexpr float Exit = Pause + 0.75F;
// With the pause at 1.9 s the exit begins at 2.65 s and the show ends at 3.35 s. The switch-off
// falls at 3.4 s, so a longer exit would be cut short unless the manager's delay grows with it.
constexpr float End = Pause + 1.45F;

// Searches the whole subtree, because the stand is empty while the show is built and nothing here
// knows where in the later figure the animator sits. An object without an animator is passed over,
// but its children are still visited.
void Trigger(const SceneObject& object, AnimatorId trigger) {
    if (auto* animator = object.Find<Animator>()) {
        animator->SetTrigger(trigger);
    }
    for (const auto& child : object.Children()) {
        Trigger(*child, trigger);
    }
}

// What the two shows have in common, added from the back to the front: a silhouette comes on, is lit up, gets its
// name and description, waits for a tap and takes a swipe at the player as it leaves.
class Show {
public:
    // The builder keeps only references to objects that the scene owns. The pause event is bound
    // to the controller and not to the builder, so the builder may go out of scope once the show
    // is assembled.
    Show(SceneObject& root, CutsceneController& controller)
        : _root(root), _controller(controller), _director(root.Add<Timeline>()) {
        root.Add<PointerTarget>();
        controller.director = _director;
        // The whole layer fades in by 0.25 s, holds until 3.0 s and is gone at 3.35 s, whatever
        // its parts are doing.
        _director.clip = Clip(End)
                             .Alpha(root, {{0.0F, 0.0F}, {0.25F, 1.0F}, {End - 0.35F, 1.0F}, {End, 0.0F}})
                             .Event(Pause, Call(controller, &CutsceneController::OnCutscenePause));
        root.SetActive(false);
    }

    [[nodiscard]] Timeline& Director() const { return _director; }
    // Refers to the clip inside the timeline, so tracks chained onto it later are part of what
    // plays. Tracks chained onto a copy would be lost.
    [[nodiscard]] Clip& Script() const { return _director.clip; }

    void AddSunburst(Color color) {
        SceneObject& light = AddGroup(_root, "Light", FromCorner(Spotlight));
        AddRays(light, {.size = Vec2{980.0F}}, color);
        // The rays have no size until the reveal, so they give nothing away while the figure is
        // still a silhouette.
        Script().Scale(light,
                       {{Reveal, 0.0F}, {Reveal + 0.35F, 1.0F, Ease::Back}, {Exit, 1.0F}, {End, 0.0F, Ease::In}});
    }

    // Returns the figure's stand, for the show to bring on in its own way.
    SceneObject& AddFigure() {
        // The stand's origin is where the feet are, so the scaling below squashes and stretches
        // the figure from the ground up.
        SceneObject& stand = AddGroup(_root, "Stand", FromCorner(Feet));
        _controller.figureContainer = stand;
        // Up to 0.95 s the figure is pure black. The stepped keys then drop the tint and raise a
        // full flash at the same instant, which hides the change and fades by 1.25 s. The scale
        // dips to 0.92 just before and peaks at 1.14 just after. The attack is set 0.01 s behind
        // the pause, so it belongs to the part that follows the wait. Its lambda holds the scene
        // object itself, which has to live as long as the clip.
        Script()
            .Tint(stand, Color::Hex(0x000000), {{0.0F, 1.0F}, {Reveal, 0.0F, Ease::Step}})
            .Flash(stand, {{0.0F, 0.0F}, {Reveal, 1.0F, Ease::Step}, {Reveal + 0.3F, 0.0F}})
            .Scale(stand,
                   {{Reveal - 0.15F, 1.0F}, {Reveal - 0.02F, 0.92F}, {Reveal + 0.08F, 1.14F}, {Reveal + 0.4F, 1.0F}})
            .MoveX(stand, {{Exit, 0.0F}, {End - 0.2F, 720.0F, Ease::In}})
            .Event(Pause + 0.01F, [&stand] { Trigger(stand, AnimationHash::Attack); });
        // Added after the stand, so the sparks fly in front of the figure.
        AddSparks();
        return stand;
    }

    SceneObject& AddHeadline(std::string key) {
        SceneObject& plate =
            AddImage(_root, "Headline", "ui/header_red", FromTop({0.0F, 170.0F}, {440.0F, 96.0F})).Object();
        AddCaption(plate, "Text", std::move(key), Inside(plate, {26.0F, 12.0F}), {.size = 50.0F});
        // The plate is 96 high and placed at 170, so a shift of -280 takes it to -110, wholly
        // above the top edge, before it drops in and after it leaves.
        Script().MoveY(plate, {{0.15F, -280.0F}, {0.55F, 0.0F, Ease::Back}, {Exit, 0.0F}, {End, -280.0F, Ease::In}});
        return plate;
    }

    void AddTexts() {
        SceneObject& card = AddImage(_root, "Card", "ui/panel", FromTop({0.0F, 980.0F}, {640.0F, 230.0F})).Object();
        Label& name =
            AddLabel(card, "Name", FromTop({0.0F, 58.0F}, {580.0F, 80.0F}), {.size = 60.0F, .color = CoinColor});
        Label& description =
            AddLabel(card, "Description", FromTop({0.0F, 154.0F}, {570.0F, 112.0F}), {.size = 30.0F, .wrap = true});
        // Both labels are made without text. The controller gets them because the enemy is not
        // known while the scene is built.
        _controller.enemyNameText = name;
        _controller.enemyDescText = description;

        // The card is up at 1.25 s. The name lands between 1.15 s and 1.4 s, and the description
        // fades in from 1.4 s to 1.7 s, so everything can be read 0.2 s before the pause.
        constexpr float named = Reveal + 0.3F;
        Script()
            .MoveY(card, {{Reveal, 440.0F}, {named, 0.0F, Ease::Back}, {Exit, 0.0F}, {End, 440.0F, Ease::In}})
            .Scale(name.Object(), {{named - 0.1F, 2.2F}, {named + 0.15F, 1.0F, Ease::Back}})
            .Alpha(name.Object(), {{named - 0.1F, 0.0F}, {named, 1.0F}})
            .Alpha(description.Object(), {{named + 0.15F, 0.0F}, {named + 0.45F, 1.0F}});
    }

    void AddPrompt() {
        SceneObject& prompt = AddGroup(_root, "Prompt", FromTop({0.0F, 1180.0F}));
        // The pulse works on the caption and the script on the group around it, so the two never
        // drive the same object.
        Pulse(
            AddCaption(prompt, "Text", "cutscene.continue", {.size = {560.0F, 56.0F}}, {.size = 36.0F, .color = Cream})
                .Object(),
            0.96F, 1.06F);
        // Hidden from the start, since the script shows it only from 1.8 s to 2.0 s. Its opacity
        // peaks exactly at the pause, so a show held there keeps the prompt fully visible, and it
        // fades within 0.1 s of going on. Moving the pause without these keys would leave it dim
        // or absent during the wait.
        prompt.hidden = true;
        Script()
            .ShowBetween(prompt, Pause - 0.1F, Pause + 0.1F)
            .Alpha(prompt, {{Pause - 0.1F, 0.0F}, {Pause, 1.0F}, {Pause + 0.1F, 0.0F}});
    }

private:
    void AddSparks() {
        SceneObject& object = AddGroup(_root, "Sparks", FromCorner(Spotlight, Vec2{160.0F}));
        auto& sparks = object.Add<Particles>(Particles::Style{.sprite = Sprite("fx/spark"),
                                                              .count = 18,
                                                              .life = {0.45F, 0.75F},
                                                              .size = {30.0F, 64.0F},
                                                              .speed = {380.0F, 760.0F},
                                                              .gravity = 400.0F,
                                                              .spin = 360.0F});
        // The longest-lived spark is gone 0.75 s after the burst, at 1.7 s, so hiding the object
        // at the pause cuts none of them off.
        Script().ShowBetween(object, Reveal, Pause).Event(Reveal, Call(sparks, &Particles::Burst));
    }

    SceneObject& _root;
    CutsceneController& _controller;
    Timeline& _director;
};

// A band sweeps across a dark screen and the newcomer slides in along it.
void BuildNewEnemyShow(GameScene& scene) {
    SceneObject& root = AddLayer(scene.cutscenes, "NewEnemyCutscene");
    auto& controller = root.Add<CutsceneController>();
    Show show(root, controller);

    // The shade, the band and the rays have to come before the stand, or they would cover the
    // figure.
    AddFill(root, "Shade", PanelColor.Towards(Ink, 0.6F), Inside(root));
    SceneObject& band = AddImage(root, "Band", "cutscene/band", FromCorner(Spotlight + Vec2{0.0F, 62.0F})).Object();
    show.AddSunburst(Color::Hex(0xFF9A3C, 0.5F));
    SceneObject& stand = show.AddFigure();
    show.AddHeadline("cutscene.new_enemy");
    show.AddTexts();
    show.AddPrompt();
    // The band enters from the lower left and leaves to the upper right along one slant, 100 up
    // for 900 across. The stand arrives from the right by 0.7 s, a quarter of a second before the
    // reveal. This sideways track ends long before the shared exit track begins at 2.65 s.
    show.Script()
        .MoveX(band, {{0.05F, -900.0F}, {0.4F, 0.0F, Ease::Out}, {Exit, 0.0F}, {End, 900.0F, Ease::In}})
        .MoveY(band, {{0.05F, 100.0F}, {0.4F, 0.0F, Ease::Out}, {Exit, 0.0F}, {End, -100.0F, Ease::In}})
        .MoveX(stand, {{0.25F, 680.0F}, {0.7F, 0.0F, Ease::Back}});

    scene.enemies.cutsceneController = controller;
    scene.enemies.cutsceneDirector = show.Director();
}

// The last enemy looms up out of a thunderstorm, between two warning signs.
void BuildIntroShow(GameScene& scene) {
    SceneObject& root = AddLayer(scene.cutscenes, "IntroCutscene");
    auto& controller = root.Add<CutsceneControllerIntro>();
    Show show(root, controller);

    AddFill(root, "Shade", Ink, Inside(root));
    // The storm lies over the shade and behind the rays, so its lightning shows up behind the
    // silhouette.
    AddStorm(root);
    show.AddSunburst(Danger.WithAlpha(0.55F));
    SceneObject& stand = show.AddFigure();
    SceneObject& headline = show.AddHeadline("cutscene.last_enemy");
    // The signs are children of the headline, so they slide in and out with it and need no tracks
    // of their own.
    for (const auto& [name, x] : {std::pair{"LeftSign", -280.0F}, std::pair{"RightSign", 280.0F}}) {
        Sway(AddImage(headline, name, "cutscene/warning", {.at = {x, 0.0F}, .size = {110.0F, 100.0F}}).Object(), 9.0F,
             0.3F);
    }
    show.AddTexts();
    show.AddPrompt();
    show.Script()
        .MoveY(stand, {{0.1F, 900.0F}, {0.8F, 0.0F, Ease::Out}})
        .Rotate(stand, Curve::Swing(0.0F, 2.0F, Reveal, 9));

    // The intro has its own pair of slots in the manager, so neither show replaces the other.
    scene.enemies.cutsceneControllerIntro = controller;
    scene.enemies.cutsceneDirectorIntro = show.Director();
}

}  // namespace

void BuildCutscenes(GameScene& scene) {
    BuildNewEnemyShow(scene);
    BuildIntroShow(scene);
}

Template<SceneObject> CutsceneFigure(int id) {
    // The id is captured by value because the template runs later, when the argument is gone.
    return {"Star", [id](SceneObject& star) -> SceneObject& {
                const Rect bounds = BuildEnemyFigure(star, id, {}, {}).drawing.bounds;
                // Takes the smaller of the two ratios, so the figure fits both ways. Up is
                // negative, so `-bounds.min.y` is the height above the feet, and anything below
                // them is not counted. A drawing 250 wide and 400 high gives min(2.08, 1.25) =
                // 1.25. The drawing must have some width and reach above its origin.
                const float zoom = std::min(FigureBox.x / bounds.Size().x, FigureBox.y / -bounds.min.y);
                star.scale = Vec2{zoom};
                // Centres the drawing over the stand even when it is lopsided. Scaling moves its
                // centre too, so the shift is scaled: a centre at -25 with a zoom of 1.25 needs
                // 31.25.
                star.position.x = -bounds.Centre().x * zoom;
                return star;
            }};
}

}  // namespace scrapline
