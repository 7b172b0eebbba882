#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace scrapline {

class Animator;
class Label;
struct GameTranslations;

// The bubble over a character's head. It stays away when the configuration or the player has switched speech off.
class UISpeechBubble : public Component {
public:
    // Takes a translation key.
    void Setup(std::string_view txt);
    // `Close` plays the closing clip, which ends in `Hide`.
    void Close();
    void Hide();

    [[nodiscard]] const GameTranslations& translations() const;

    Required<Label> text{this, "text"};
    Required<Animator> animator{this, "animator"};

private:
    bool _closing = false;
};

}  // namespace scrapline
