/*
 * Posts the typed text and hides the form once the request reports that it is done, whatever the
 * outcome was.
 */
#include "ui/rating/UIPopupFeedback.h"

#include "data/Config.h"
#include "data/Shortcuts.h"
#include "platform/engine/Engine.h"
#include "platform/services/Http.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextField.h"

namespace scrapline {

void UIPopupFeedback::OnSendClick() {
    // The exchange hands back the old value, so only the first click gets through.
    if (!std::exchange(_sent, true)) {
        sendButton->SetInteractable(false);
        StartRoutine(Send());
    }
}

Routine UIPopupFeedback::Send() {
    _post = Platform().http.Post(Config::GetFeedbackURL(Saved().userId), {{"feedback", inputField->Text()}});
    while (!_post->done) {
        co_await NextFrame{};
    }
    _post.reset();
    Hide();
}

}  // namespace scrapline
