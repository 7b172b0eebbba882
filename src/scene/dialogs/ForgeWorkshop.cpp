/*
 * Builds the forge room and the 1.6 second forging animation that plays in it. AddWorkshop makes
 * the room with its fire and anvil, and AddForging puts such a room under a caption, a progress
 * bar and a clip. Four helpers each add their objects to the room and their tracks to that one
 * clip, so they have to run before it is moved into the Animator. Blows and Quench are the shared
 * time marks that keep hammer, sparks, heat and steam together.
 */
#include "scene/dialogs/ForgeWorkshop.h"

#include "platform/animation/Animator.h"
#include "platform/animation/Particles.h"
#include "platform/engine/Action.h"
#include "progression/forge/ForgeAnimationHelper.h"

#include <array>

namespace scrapline {
namespace {

using namespace kit;

constexpr Vec2 Fire{100.0F, 250.0F};
constexpr Vec2 AnvilCentre{305.0F, 302.0F};
constexpr Vec2 Workpiece{325.0F, 190.0F};
constexpr Color Ember = Color::Hex(0xFFB13B);
constexpr Color RedHeat = Color::Hex(0xFF7A3A);

// In time with the sound.
constexpr std::array Blows{0.06F, 0.38F, 0.72F};
// Has to come after the last blow at 0.72, because from here the hammer leaves, the heat fades and
// the steam bursts.
constexpr float Quench = 0.92F;
constexpr float ForgingTime = 1.6F;

// Rests at one value and jumps to another at each blow.
Curve AtEachBlow(float rest, float struck, float windUp, float recovery) {
    std::vector<Curve::Key> keys;
    for (const float blow : Blows) {
        keys.push_back({blow - windUp, rest});
        keys.push_back({blow, struck, Ease::In});
        keys.push_back({blow + recovery, rest, Ease::Out});
    }
    return Curve(std::move(keys));
}

void SwingHammer(Clip& clip, SceneObject& room) {
    // The pivot sits low in the picture, at the grip, so the rotation swings the hammer instead of
    // spinning it about its middle.
    const Place grip{.at = {470.0F, 128.0F}, .anchor = Anchor::TopLeft, .pivot = {0.5F, 0.825F}};
    SceneObject& hammer = AddImage(room, "Hammer", "forge/hammer", grip).Object();
    hammer.scale = Vec2{0.9F};
    clip.Rotate(hammer, AtEachBlow(8.0F, -92.0F, 0.06F, 0.22F))
        .MoveX(hammer, {{Quench, 0.0F}, {Quench + 0.25F, 70.0F}})
        .Alpha(hammer, {{Quench, 1.0F}, {Quench + 0.25F, 0.0F}});
}

void ThrowSparks(Clip& clip, SceneObject& room) {
    SceneObject& source = AddGroup(room, "Sparks", FromCorner(Workpiece + Vec2{25.0F, -10.0F}, {60.0F, 10.0F}));
    auto& sparks = source.Add<Particles>(Particles::Style{.sprite = Sprite("fx/spark"),
                                                          .count = 22,
                                                          .life = {0.22F, 0.34F},
                                                          .size = {24.0F, 50.0F},
                                                          .speed = {450.0F, 950.0F},
                                                          .direction = {-105.0F, 105.0F},
                                                          .gravity = 1400.0F,
                                                          .spin = 400.0F});
    // The window opens with the first burst and outlasts the last one: sparks thrown at 0.72 live
    // at most 0.34 seconds, to 1.06.
    clip.ShowBetween(source, Blows.front(), ForgingTime);
    for (const float blow : Blows) {
        clip.Event(blow, Call(sparks, &Particles::Burst));
    }
}

void RaiseSteam(Clip& clip, SceneObject& room) {
    SceneObject& source = AddGroup(room, "Steam", FromCorner(Workpiece, {220.0F, 50.0F}));
    auto& steam = source.Add<Particles>(Particles::Style{.sprite = Sprite("fx/puff"),
                                                         .count = 26,
                                                         .life = {0.8F, 1.3F},
                                                         .size = {70.0F, 120.0F},
                                                         .speed = {30.0F, 190.0F},
                                                         .direction = {-80.0F, 80.0F},
                                                         .spin = 60.0F,
                                                         .endScale = 1.8F});
    // Puffs thrown at 0.92 can live 1.3 seconds, to 2.22, so the window runs to 2.6, beyond the
    // forging time.
    clip.ShowBetween(source, Quench, ForgingTime + 1.0F).Event(Quench, Call(steam, &Particles::Burst));
}

void HeatWorkpiece(Clip& clip, SceneObject& room) {
    // The glow is added before the gun so that it lies behind it.
    Image& glow = AddImage(room, "Heat", "ui/glow", FromCorner(Workpiece, {380.0F, 380.0F}));
    glow.color = Ember;
    Image& gun = AddImage(room, "Workpiece", "guns/3", FromCorner(Workpiece));
    // One curve drives both the gun's tint and the glow's alpha, so they fade together from 0.92
    // to 1.22.
    const Curve cooling{{Quench, 1.0F}, {Quench + 0.3F, 0.0F}};
    clip.Tint(gun.Object(), RedHeat, cooling)
        .Flash(gun.Object(), AtEachBlow(0.15F, 0.9F, 0.02F, 0.2F))
        .ScaleY(gun.Object(), AtEachBlow(1.0F, 0.7F, 0.02F, 0.16F))
        .Scale(glow.Object(), AtEachBlow(0.8F, 1.35F, 0.02F, 0.24F))
        .Alpha(glow.Object(), cooling);
}

}  // namespace

SceneObject& AddWorkshop(SceneObject& parent, Vec2 fromTop) {
    SceneObject& room = AddImage(parent, "Workshop", "forge/backdrop", FromTop(fromTop)).Object();
    SceneObject& fire = AddLayer(room, "Fire");
    fire.clipsChildren = true;
    Pulse(AddImage(fire, "Glow", "forge/furnace_glow", FromCorner(Fire)).Object(), 0.85F, 1.1F, 0.6F);
    AddGroup(fire, "Embers", FromCorner(Fire, {70.0F, 20.0F}))
        .Add<Particles>(Particles::Style{.sprite = Sprite("ui/disc"),
                                         .color = Ember,
                                         .count = 9,
                                         .life = {0.9F, 1.7F},
                                         .size = {6.0F, 12.0F},
                                         .speed = {50.0F, 110.0F},
                                         .direction = {-15.0F, 45.0F},
                                         .loops = true});
    AddImage(room, "Anvil", "forge/anvil", FromCorner(AnvilCentre));
    return room;
}

SceneObject& AddForging(SceneObject& parent) {
    SceneObject& forging = AddLayer(parent, "Forging");
    SceneObject& room = AddWorkshop(forging, {0.0F, 410.0F});
    AddCaption(forging, "Caption", "forge.working", FromTop({0.0F, 700.0F}, {560.0F, 60.0F}),
               {.size = 44.0F, .color = Cream});
    SceneObject& progress =
        AddBar(forging, "Progress", FromTop({0.0F, 780.0F}, {500.0F, 44.0F}), Tone::Orange).Object();
    // Scaling works about the pivot, so a left pivot makes the bar fill rightwards from a fixed
    // edge; halfway, at 0.8 seconds, its scale is 0.53.
    progress.anchor = progress.pivot = Anchor::Left;
    progress.position.x = 5.0F;

    Clip clip(ForgingTime);
    // The order of these calls sets the layers: the gun goes in first, then the hammer, sparks and
    // steam over it.
    HeatWorkpiece(clip, room);
    SwingHammer(clip, room);
    ThrowSparks(clip, room);
    RaiseSteam(clip, room);
    clip.MoveY(room, AtEachBlow(0.0F, 9.0F, 0.02F, 0.14F))
        .ScaleX(progress, {{0.0F, 0.06F}, {ForgingTime, 1.0F, Ease::Linear}})
        .AtEnd(Call(forging.Add<ForgeAnimationHelper>(), &ForgeAnimationHelper::OnForgingFinished));
    forging.Add<Animator>().AddState("Forging", std::move(clip));
    forging.SetActive(false);
    return forging;
}

}  // namespace scrapline
