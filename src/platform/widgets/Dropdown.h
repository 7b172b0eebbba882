#pragma once

#include <string>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Listeners.h"

namespace scrapline {

// A button that shows one of several options and unfolds a list of them all. A pick from the list is reported; a
// selection made by code is not.
class Dropdown : public Button {
public:
    // Builds one line of the list, with its text and what a click on it must do.
    using LineBuilder = std::function<void(SceneObject& line, const std::string& text, Action pick)>;
    using Listener = Listeners<std::size_t>::Listener;

    // Selects the first, folded.
    void SetOptions(std::vector<std::string> options);
    [[nodiscard]] const std::vector<std::string>& Options() const { return _options; }
    [[nodiscard]] std::size_t Selected() const { return _selected; }
    // An index past the options shows none.
    void Select(std::size_t index);
    void Fold();

    // Listeners run in the order in which they were added, for as long as their owner exists.
    void AddListener(Component& owner, Listener listener);

    Required<Label> caption{this, "caption"};
    Required<SceneObject> list{this, "list"};  // inactive while folded
    Handle<SceneObject> lines;                 // where the lines go, when not straight into the list
    LineBuilder buildLine;

private:
    void OnClick() override;
    void OnDisable() override;
    void Pick(std::size_t index);

    std::vector<std::string> _options;
    std::size_t _selected = 0;
    Listeners<std::size_t> _listeners;  // told of the index picked
};

}  // namespace scrapline
