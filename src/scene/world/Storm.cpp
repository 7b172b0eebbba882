/*
 * Lays a storm sky over the parent and lets two bolts strike in a repeating clip, each lighting up
 * the sky as it flashes.
 */
#include "scene/world/Storm.h"

#include "platform/animation/Timeline.h"
#include "scene/kit/Basics.h"

namespace scrapline {
namespace {

constexpr float Period = 2.4F;

// A strike at 0.45 s peaks at 0.48 s and is dark again at 0.85 s. The later one ends at 1.9 s,
// within the 2.4 s period, so the loop restarts without a jump.
Curve Strike(float at, float brightness) {
    return {{at, 0.0F}, {at + 0.03F, brightness}, {at + 0.12F, 0.6F * brightness}, {at + 0.4F, 0.0F, Ease::Out}};
}

void AddBolt(SceneObject& storm, Clip& clip, std::string name, Vec2 place, float at) {
    SceneObject& bolt = kit::AddImage(storm, std::move(name), "cutscene/lightning", kit::FromCorner(place)).Object();
    clip.Alpha(bolt, Strike(at, 1.0F));
    // Takes the first child for the sky, so the sky must be added before any bolt.
    clip.Flash(*storm.Children().front(), Strike(at, 0.22F));
}

}  // namespace

SceneObject& AddStorm(SceneObject& parent) {
    SceneObject& storm = kit::AddLayer(parent, "Storm");
    kit::AddImage(storm, "Sky", "cutscene/storm", kit::Inside(storm));
    Clip& clip = storm.Add<Timeline>().clip = Clip(Period).Loop();
    AddBolt(storm, clip, "RightBolt", {600.0F, 400.0F}, 0.45F);
    AddBolt(storm, clip, "LeftBolt", {120.0F, 340.0F}, 1.5F);
    return storm;
}

}  // namespace scrapline
