#pragma once

#include "core/events/EventSubscriptions.h"
#include "platform/widgets/Label.h"

namespace scrapline {

// Keeps the label on its object in the player's language.
class Translator : public Component {
public:
    explicit Translator(std::string key = {}) : textString(std::move(key)) {}

    void UpdateText();

    std::string textString;  // the key; without one, only the font follows the language
    bool wave = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    EventSubscriptions _events{this};
    Handle<Label> _textComponent;
    FontAsset _originalFont;
    FontMaterial _originalMaterial;
};

}  // namespace scrapline
