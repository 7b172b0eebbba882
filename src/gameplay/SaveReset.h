#pragma once

namespace scrapline {

// Replaces the player's state with that of a new run, which inherits only what outlasts a reset. A soft reset also
// banks the Trading bonus.
void ResetSave(bool softReset);

}  // namespace scrapline
