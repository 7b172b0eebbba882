/*
 * Holds the typed text as UTF-8 and counts its limit in characters, not bytes. Every edit ends in
 * `Redraw`, which also runs each frame so that the caret blinks and follows the focus.
 */
#include "platform/widgets/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace scrapline {
namespace {

bool StartsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a character; a two-byte letter therefore counts once.
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

}  // namespace

void TextField::OnEnable() {
    // Typed tags must show as they were written.
    label->style.markup = false;
    OnClick();
}

void TextField::Update() {
    Redraw();
}

void TextField::OnClick() {
    Engine::Current().GetInput().Focus(*this);
    Redraw();
}

void TextField::OnText(std::string_view utf8) {
    auto characters = static_cast<std::size_t>(std::ranges::count_if(_text, StartsCharacter));
    for (const char byte : utf8) {
        // The limit is tested only where a character starts, so none is cut in half; the rest of
        // the input is dropped.
        if (StartsCharacter(byte) && ++characters > maxCharacters) {
            break;
        }
        _text += byte;
    }
    Redraw();
}

void TextField::OnKey(Key key) {
    if (key == Key::Enter) {
        OnText("\n");
        return;
    }
    // Deletes backwards up to and including the byte that starts the last character.
    while (!_text.empty()) {
        const bool whole = StartsCharacter(_text.back());
        _text.pop_back();
        if (whole) {
            break;
        }
    }
    Redraw();
}

void TextField::Redraw() {
    const bool focused = Engine::Current().GetInput().Focused() == this;
    // The caret shows during the first half of each second.
    const bool caret = focused && !_text.empty() && std::fmod(Time::Real(), 1.0) < 0.5;
    label->SetText(caret ? _text + '|' : _text);
    if (placeholder) {
        placeholder->SetActive(_text.empty());
    }
}

}  // namespace scrapline
