/*
 * Adds the images of a shot to a muzzle and the keys that play them to a clip. The constructor
 * makes both images hidden, and AddTo shows each for a moment from the start of the clip.
 */
#include "scene/characters/Gunfire.h"

#include "scene/kit/Basics.h"

namespace scrapline {
namespace {

// Both are over before the next of ten shots a second, or they would merge into a steady glow.
constexpr float FlashTime = 0.06F;
constexpr float TracerTime = 0.085F;

SceneObject& AddHidden(SceneObject& muzzle, std::string name, std::string_view sprite) {
    SceneObject& object = kit::AddImage(muzzle, std::move(name), sprite, {.pivot = Anchor::Left}).Object();
    object.hidden = true;
    return object;
}

}  // namespace

Gunfire::Gunfire(SceneObject& muzzle, float range)
    : _tracer(AddHidden(muzzle, "Tracer", "fx/tracer")),
      _flash(AddHidden(muzzle, "Flash", "fx/muzzle_flash")),
      _range(range) {}

// The tracer stops short by its own length, so that its tip ends at the range: 420 with a tracer
// 100 long moves it by 320.
void Gunfire::AddTo(Clip& clip, float power) const {
    clip.ShowBetween(_flash, 0.0F, FlashTime)
        .Scale(_flash, {{0.0F, 1.1F * power}, {FlashTime, 0.55F * power, Ease::In}})
        .ShowBetween(_tracer, 0.0F, TracerTime)
        .MoveX(_tracer, {{0.0F, 0.0F}, {TracerTime, _range - _tracer.size.x, Ease::Linear}})
        .ScaleY(_tracer, power);
}

// A peak of -12 over 0.45 s starts at -7.2, peaks at 0.025 s and is down to -2.4 at 0.15 s.
Curve Kick(float peak, float length) {
    constexpr float rise = 0.025F;
    return {{0.0F, 0.6F * peak}, {rise, peak, Ease::Out}, {length / 3.0F, 0.2F * peak}, {length, 0.0F, Ease::Out}};
}

}  // namespace scrapline
