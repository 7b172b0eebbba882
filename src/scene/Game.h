#pragma once

namespace scrapline {

class Engine;

// Tells the engine about the game's scenes and has it load the first.
void StartGame(Engine& engine);

}  // namespace scrapline
