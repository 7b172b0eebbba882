#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace scrapline {

class Label;

// The line of advice under the top bar.
class UINotificationCenter : public Component {
public:
    // A blank text hides the line, and so does any text during the tutorial's opening fight.
    void Setup(std::string_view text);
    void Hide();

    Required<Label> notificationText{this, "notificationText"};
};

}  // namespace scrapline
