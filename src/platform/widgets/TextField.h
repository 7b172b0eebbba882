#pragma once

#include <string>

#include "platform/engine/PointerTarget.h"
#include "platform/widgets/Label.h"

namespace scrapline {

// A box to type in. It takes the keyboard when it appears and when it is clicked; text is added and deleted at its end.
class TextField : public PointerTarget {
public:
    [[nodiscard]] const std::string& Text() const { return _text; }
    [[nodiscard]] bool IsControl() const override { return true; }
    [[nodiscard]] bool IsInteractable() const override { return true; }

    Required<Label> label{this, "label"};
    Handle<SceneObject> placeholder;  // shown while there is no text
    std::size_t maxCharacters = 400;

private:
    void OnEnable() override;
    void Update() override;
    void OnClick() override;
    void OnText(std::string_view utf8) override;
    void OnKey(Key key) override;
    void Redraw();

    std::string _text;
};

}  // namespace scrapline
