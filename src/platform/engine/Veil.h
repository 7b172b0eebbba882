#pragma once

#include "platform/engine/Component.h"

namespace scrapline {

// Marks a pointer target that keeps presses from the controls under it and yet does not count as user interface: to
// whoever polls the pointer, a press on it is a press on the world.
class Veil : public Component {};

}  // namespace scrapline
