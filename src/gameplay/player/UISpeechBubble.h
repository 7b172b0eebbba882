#pragma once

#include <string_view>

#include "core/popups/UITransient.h"

namespace scrapline {

class Label;
struct GameTranslations;

// The bubble over a character's head. It stays away when the configuration or the player has switched speech off.
class UISpeechBubble : public UITransient {
public:
    // Takes a translation key.
    void Setup(std::string_view txt);

    [[nodiscard]] const GameTranslations& translations() const;

    Required<Label> text{this, "text"};
};

}  // namespace scrapline
