#include "platform/widgets/Dropdown.h"

namespace scrapline {

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    list->DestroyChildren();
    for (std::size_t i = 0; i < _options.size(); ++i) {
        list->Spawn("Option" + std::to_string(i),
                    [&](SceneObject& line) { buildLine(line, _options[i], Call(*this, &Dropdown::Select, i)); });
    }
    Select(0);
}

void Dropdown::OnClick() {
    list->SetActive(!list->IsActive());
}

void Dropdown::OnDisable() {
    list->SetActive(false);
}

void Dropdown::Select(std::size_t index) {
    _selected = index;
    caption->SetText(index < _options.size() ? _options[index] : "");
    list->SetActive(false);
}

}  // namespace scrapline
