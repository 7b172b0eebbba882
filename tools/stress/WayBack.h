#pragma once

#include "platform/engine/Random.h"

#include "stress/TestBed.h"

namespace scrapline {

// Closes whatever is open, as a player would, until a tap on the fight lands a blow. Throws a Fault if none does.
void FindWayBack(TestBed& game, Random& random);

[[nodiscard]] bool IsFightCovered();
// Whether the control puts its dialog away.
[[nodiscard]] bool IsExit(const TestBed::Control& control);
// Whether the control throws the player's progress away.
[[nodiscard]] bool IsReset(const TestBed::Control& control);

}  // namespace scrapline
