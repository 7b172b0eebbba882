/*
 * Keeps the current line as a function that produces its text, so that a change of language can
 * build it again. Plain and translated texts both go through Write, which also decides whether the
 * line is visible.
 */
#include "ui/hud/UINotificationCenter.h"

#include "gameplay/tutorial/TutorialManager.h"
#include "platform/widgets/Label.h"

namespace scrapline {

void UINotificationCenter::Setup(std::string_view text) {
    // The text is copied because the stored function outlives the view it was given.
    Write([text = std::string(text)] { return text; });
}

void UINotificationCenter::Hide() {
    SetActive(false);
}

void UINotificationCenter::OnEnable() {
    _events.Listen(EventManagerEnum::LANGUAGE_CHANGED, &UINotificationCenter::Rewrite);
}

void UINotificationCenter::OnDisable() {
    _events.Clear();
}

void UINotificationCenter::Write(std::function<std::string()> text) {
    _text = std::move(text);
    const std::string shown = _text();
    notificationText->SetText(shown);
    const TutorialManager& tutorial = *TutorialManager::Instance;
    const bool blank = shown.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
    SetActive(!blank && (tutorial.CurStep() >= TutorialStepEnum::TAP_MORE_TIMES || !tutorial.TutorialMode()));
}

void UINotificationCenter::Rewrite() {
    // Nothing may have been written yet, and calling an empty std::function throws.
    if (_text) {
        notificationText->SetText(_text());
    }
}

}  // namespace scrapline
