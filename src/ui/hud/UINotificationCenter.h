#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/events/EventSubscriptions.h"
#include "data/Shortcuts.h"
#include "platform/engine/Component.h"

namespace scrapline {

class Label;

// The line of advice under the top bar.
class UINotificationCenter : public Component {
public:
    // A blank text hides the line, and so does any text during the tutorial's opening fight.
    void Setup(std::string_view text);
    // The same with a translated text, which follows the player when another language is picked.
    template <class... Values>
    void SetupTranslated(std::string key, Values... values) {
        Write([key = std::move(key), values...] { return Translate(key, values...); });
    }
    void Hide();

    Required<Label> notificationText{this, "notificationText"};

private:
    void OnEnable() override;
    void OnDisable() override;

    void Write(std::function<std::string()> text);
    void Rewrite();

    EventSubscriptions _events{this};
    std::function<std::string()> _text;
};

}  // namespace scrapline
