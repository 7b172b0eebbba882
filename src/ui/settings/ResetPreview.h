#pragma once

namespace scrapline {

class Label;

// Writes the lasting Trading bonus as it is, and as a prestige reset would leave it.
void ShowTradingBonusPreview(Label& now, Label& afterReset);

}  // namespace scrapline
