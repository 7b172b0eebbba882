#pragma once

#include <cstddef>

namespace scrapline {

class TestBed;

// These play the running game, and return the number of dialogs that they saw.

// Fights, presses each control that comes within reach, falls, leaves and comes back, restarts, and resets both ways.
std::size_t TourEveryScreen(TestBed& game);
// Follows a new player's first minutes.
std::size_t TourOpening(TestBed& game);

}  // namespace scrapline
