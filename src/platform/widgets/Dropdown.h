#pragma once

#include <string>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

namespace scrapline {

// A button that shows one of several options and unfolds a list of them all.
class Dropdown : public Button {
public:
    // Builds one line of the list, with its text and what a click on it must do.
    using LineBuilder = std::function<void(SceneObject& line, const std::string& text, Action pick)>;

    // Selects the first.
    void SetOptions(std::vector<std::string> options);
    [[nodiscard]] const std::vector<std::string>& Options() const { return _options; }
    [[nodiscard]] std::size_t Selected() const { return _selected; }

    Required<Label> caption{this, "caption"};
    Required<SceneObject> list{this, "list"};  // inactive while folded
    LineBuilder buildLine;

private:
    void OnClick() override;
    void OnDisable() override;
    void Select(std::size_t index);

    std::vector<std::string> _options;
    std::size_t _selected = 0;
};

}  // namespace scrapline
