/*
 * Shows a spoken line and remembers its translation key, not the finished text, so that WriteLine
 * can render it again on LANGUAGE_CHANGED while the bubble is enabled.
 */
#include "gameplay/player/UISpeechBubble.h"

#include "core/audio/SoundManager.h"
#include "data/SaveData.h"
#include "data/SettingsData.h"
#include "data/Shortcuts.h"
#include "platform/widgets/Label.h"

namespace scrapline {

void UISpeechBubble::Setup(std::string_view txt) {
    SoundManager::Instance->chat_pop_up.Post(*this);
    // Kept as an own string, because the view may not outlive this call and WriteLine needs the
    // key later.
    _key = txt;
    WriteLine();
    if (Settings().showSpeechBubble && Saved().allowDwarfSpeech) {
        Appear();
    } else {
        Hide();
    }
}

void UISpeechBubble::OnEnable() {
    _events.Listen(EventManagerEnum::LANGUAGE_CHANGED, &UISpeechBubble::WriteLine);
    UITransient::OnEnable();
}

void UISpeechBubble::OnDisable() {
    _events.Clear();
}

void UISpeechBubble::WriteLine() {
    text->SetText(translations().t(_key));
}

const GameTranslations& UISpeechBubble::translations() const {
    return Translations();
}

}  // namespace scrapline
