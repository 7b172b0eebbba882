#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace scrapline {

// One named event of the sound bank.
struct SoundEvent {
    // Plays it on the component's object.
    void Post(const Component& source) const;

    std::string_view name;
};

}  // namespace scrapline
