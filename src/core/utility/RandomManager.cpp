/*
 * Seeds the global generator from a counter before each draw, so a value depends on the starting
 * seed and the number of draws so far.
 */
#include "core/utility/RandomManager.h"

#include "core/utility/ComponentExtensions.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"

namespace scrapline {

float RandomManager::RandomValue() {
    Increment(_seed);
    Random::Global().Seed(static_cast<std::uint64_t>(_seed));
    return Random::Global().Value();
}

void RandomManager::Awake() {
    SetupSingleton(*this, Instance, false);
}

}  // namespace scrapline
