#include "ui/hud/UINotificationCenter.h"

#include "gameplay/tutorial/TutorialManager.h"
#include "platform/widgets/Label.h"

namespace scrapline {

void UINotificationCenter::Setup(std::string_view text) {
    notificationText->SetText(text);
    const TutorialManager& tutorial = *TutorialManager::Instance;
    const bool blank = text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
    SetActive(!blank && (tutorial.CurStep() >= TutorialStepEnum::TAP_MORE_TIMES || !tutorial.TutorialMode()));
}

void UINotificationCenter::Hide() {
    SetActive(false);
}

}  // namespace scrapline
