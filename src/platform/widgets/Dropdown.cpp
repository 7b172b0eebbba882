/*
 * Builds one line for each option, whose click leads to Pick with its index. Pick selects and
 * folds before it tells the listeners, so they find the new state in place. `buildLine` must be
 * set before SetOptions is called with options.
 */
#include "platform/widgets/Dropdown.h"

namespace scrapline {

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    SceneObject& parent = lines ? *lines : *list;
    parent.DestroyChildren();
    for (std::size_t i = 0; i < _options.size(); ++i) {
        parent.Spawn("Option" + std::to_string(i),
                     [&](SceneObject& line) { buildLine(line, _options[i], Call(*this, &Dropdown::Pick, i)); });
    }
    // Without options, index 0 is past the end and clears the caption.
    Select(0);
    Fold();
}

void Dropdown::Select(std::size_t index) {
    _selected = index;
    caption->SetText(index < _options.size() ? _options[index] : "");
}

void Dropdown::Fold() {
    list->SetActive(false);
}

void Dropdown::AddListener(Component& owner, Listener listener) {
    _listeners.Add(owner, std::move(listener));
}

void Dropdown::OnClick() {
    list->SetActive(!list->IsActive());
}

void Dropdown::OnDisable() {
    Fold();
}

void Dropdown::Pick(std::size_t index) {
    Select(index);
    Fold();
    _listeners.Tell(index);
}

}  // namespace scrapline
