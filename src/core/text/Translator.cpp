/*
 * Sets a label's font, material and text for the current language when enabled and again at each
 * language change. The font and material found in `Awake` are the fallback, and that material's
 * name is half of the lookup key.
 */
#include "core/text/Translator.h"

#include "core/text/TranslatorManager.h"
#include "data/Shortcuts.h"

namespace scrapline {

void Translator::UpdateText() {
    // The search uses the original material because an earlier swap may have replaced the label's
    // current one.
    const FontMapper* mapper = TranslatorManager::Instance
                                   ? TranslatorManager::Instance->Find(Saved().currentLanguage, _originalMaterial.name)
                                   : nullptr;
    // Font and material change together or not at all.
    const bool mapped = mapper != nullptr && mapper->fontAsset && mapper->mappedMaterial;
    _textComponent->style.font = mapped ? *mapper->fontAsset : _originalFont;
    _textComponent->style.material = mapped ? *mapper->mappedMaterial : _originalMaterial;

    if (!textString.empty()) {
        _textComponent->SetText(wave ? "<wave>" + Translate(textString) + "</wave>" : Translate(textString));
    }
}

void Translator::Awake() {
    _textComponent = Object().Find<Label>();
    _originalFont = _textComponent->style.font;
    _originalMaterial = _textComponent->style.material;
}

void Translator::OnEnable() {
    // Catches a language change made while this was disabled and not listening.
    UpdateText();
    _events.Listen(EventManagerEnum::LANGUAGE_CHANGED, &Translator::UpdateText);
}

void Translator::OnDisable() {
    _events.Clear();
}

}  // namespace scrapline
