#pragma once

#include <string>
#include <string_view>

#include "core/events/EventSubscriptions.h"
#include "core/popups/UITransient.h"

namespace scrapline {

class Label;
struct GameTranslations;

// The bubble over a character's head. It stays away when the configuration or the player has switched speech off.
class UISpeechBubble : public UITransient {
public:
    // Takes a translation key. A line on show follows the player to another language.
    void Setup(std::string_view txt);

    [[nodiscard]] const GameTranslations& translations() const;

    Required<Label> text{this, "text"};

private:
    void OnEnable() override;
    void OnDisable() override;
    void WriteLine();

    EventSubscriptions _events{this};
    std::string _key;
};

}  // namespace scrapline
