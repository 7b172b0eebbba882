#include "gameplay/player/UISpeechBubble.h"

#include "core/audio/SoundManager.h"
#include "data/SaveData.h"
#include "data/SettingsData.h"
#include "data/Shortcuts.h"
#include "platform/widgets/Label.h"

namespace scrapline {

void UISpeechBubble::Setup(std::string_view txt) {
    SoundManager::Instance->chat_pop_up.Post(*this);
    text->SetText(translations().t(txt));
    if (Settings().showSpeechBubble && Saved().allowDwarfSpeech) {
        Appear();
    } else {
        Hide();
    }
}

const GameTranslations& UISpeechBubble::translations() const {
    return Translations();
}

}  // namespace scrapline
