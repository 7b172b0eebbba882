#pragma once

#include "app/Launch.h"
#include "platform/engine/Engine.h"

// Each benchmark plays from the save that its data folder holds, and prints its figures.
namespace scrapline::benchmarks {

// These run the game's own main loop, in a window.
void Launch(const LaunchOptions& options);
void Frames(const LaunchOptions& options);

// These run on a virtual clock.
void Codec(const LaunchOptions& options);
void Fight(const LaunchOptions& options);
void Day(const LaunchOptions& options);
void DrawnDay(const LaunchOptions& options);

// Puts a component over the scene, where it outlives scene loads.
template <class T>
T& Enlist() {
    return *Engine::Current()
                .Overlay()
                .Spawn("Benchmark", [](SceneObject& object) { object.Add<T>(); })
                .template Find<T>();
}

}  // namespace scrapline::benchmarks
