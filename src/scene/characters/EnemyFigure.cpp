/*
 * Turns an enemy's id into its figure, its death effect and its portrait, all found through the
 * one drawing name that DrawingOf makes. The figure is a shadow and a rig under one object, whose
 * animator gets its clips from EnemyClips and runs three layers: idling, attacking and dying, then
 * arriving, then flinching. The effect takes its colour, its debris and its size from the
 * drawing's tags and bounds, so it needs no table per enemy.
 */
#include "scene/characters/EnemyFigure.h"

#include <string>

#include "platform/animation/Particles.h"
#include "scene/characters/EnemyClips.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Rig.h"

namespace scrapline {
namespace {

constexpr float Fade = 0.08F;

std::string DrawingOf(int id) {
    return "enemies/" + std::to_string(id);
}

// The size follows the drawing's width alone: a drawing 200 wide gets a shadow of 170 by 28.
SceneObject& AddShadow(SceneObject& figure, const SpriteInfo& drawing) {
    const Vec2 size = drawing.bounds.Size().x * Vec2{0.85F, 0.14F};
    Image& shadow = kit::AddImage(figure, "Shadow", "ui/shadow", {.at = {0.0F, 2.0F}, .size = size});
    shadow.stretch = true;
    return shadow.Object();
}

// The arrival and the flinch have layers of their own, so that neither can hold up or cut short an attack.
void AddStates(Animator& animator, const EnemyClips& clips, Action onStrike, Action onFallen) {
    // A state joins the layer added last, so the order of these calls decides which layer each
    // state belongs to.
    animator.AddState(EnemyFigure::IdleState, clips.Idle()).OnTrigger("Attack", "Attacking", Fade);
    animator.AddState("Attacking", clips.Attack(std::move(onStrike))).Then(EnemyFigure::IdleState, Fade);
    // Only Topple carries `onFallen`. Crumple is blended into it and has the same length.
    animator.AddState("Dying", clips.Topple().AtEnd(std::move(onFallen)))
        .Blend("Destroy_Blend", clips.Crumple())
        .Final();
    animator.OnTrigger("Destroyed", "Dying", Fade);

    animator.AddLayer().AddState("Arriving", clips.Arrive());

    animator.AddLayer().AddState("Steady");
    animator.AddState("Flinching", clips.Reel()).Blend("Hit_Blend", clips.Wince());
    animator.AddState("Numb").Final();
    // These triggers are set on the animator and not on one state, so a new hit restarts a flinch
    // that is still running. "Destroyed" moves this layer to a final state, so that later hits
    // cannot disturb the dying clip on the first layer.
    animator.OnTrigger("Destroyed", "Numb").OnTrigger("Hit", "Flinching");
}

// The tag is one leading character followed by hexadecimal digits: "#80ff00" becomes 0x80ff00. An
// empty tag makes `substr` throw, and a tag without digits makes `stoul` throw.
Color GooOf(const SpriteInfo& drawing) {
    const std::string digits(drawing.Tag("goo").substr(1));
    return Color::Hex(static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16)));
}

// Both bursts start from a box 0.45 times the drawing's size around its middle height. The smoke
// has negative gravity and rises, while the debris falls.
SceneObject& BuildDeathEffect(SceneObject& effect, const SpriteInfo& drawing) {
    const Color goo = GooOf(drawing);
    const kit::Place torso{.at = {0.0F, drawing.bounds.Centre().y}, .size = drawing.bounds.Size() * 0.45F};
    kit::AddGroup(effect, "Smoke", torso)
        .Add<Particles>(Particles::Style{.sprite = Sprite("fx/puff"),
                                         .color = goo.Towards(kit::White, 0.7F),
                                         .count = 7,
                                         .life = {0.35F, 0.6F},
                                         .size = {70.0F, 115.0F},
                                         .speed = {120.0F, 240.0F},
                                         .gravity = -260.0F,
                                         .spin = 120.0F});
    kit::AddGroup(effect, "Debris", torso)
        .Add<Particles>(Particles::Style{.sprite = Sprite("fx/" + std::string(drawing.Tag("debris"))),
                                         .color = goo,
                                         .count = 12,
                                         .life = {0.5F, 0.8F},
                                         .size = {20.0F, 36.0F},
                                         .speed = {320.0F, 620.0F},
                                         .direction = {-50.0F, 65.0F},
                                         .gravity = 1700.0F,
                                         .spin = 540.0F,
                                         .endScale = 0.6F});
    return effect;
}

}  // namespace

EnemyFigure BuildEnemyFigure(SceneObject& parent, int id, Action onStrike, Action onFallen) {
    const Sprite drawing(DrawingOf(id));
    SceneObject& figure = parent.AddChild("Figure");
    SceneObject& shadow = AddShadow(figure, drawing.Info());
    const kit::Rig rig(figure, drawing.Info().name);

    auto& animator = figure.Add<Animator>();
    // The EnemyClips object is a temporary that refers to the local rig, so every clip has to be
    // made within this call.
    AddStates(animator, EnemyClips(figure, shadow, rig), std::move(onStrike), std::move(onFallen));
    // The anchor hangs on `parent` and not on the figure, so lunges and flinches leave it in
    // place.
    return {.animator = animator,
            .bubbleAnchor = kit::AddGroup(parent, "BubbleAnchor", {.at = rig["bubble"].position}),
            .drawing = drawing.Info()};
}

Template<SceneObject> EnemyDeathEffect(int id) {
    // The sprite is captured by value, because the template may build copies long after this
    // function has returned.
    return {"DeathEffect", [drawing = Sprite(DrawingOf(id))](SceneObject& effect) -> SceneObject& {
                return BuildDeathEffect(effect, drawing.Info());
            }};
}

Sprite EnemyIcon(int id) {
    return Sprite(DrawingOf(id) + "#portrait");
}

}  // namespace scrapline
