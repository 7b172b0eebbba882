#pragma once

#include <string>

#include "scene/kit/Basics.h"

namespace scrapline {

struct BeforeAfter {
    static constexpr float Height = 76.0F;

    Label& before;
    Label& after;
};

// A well with an icon and a caption that shows what a reset turns a value into. `y` is its centre, from the parent's
// top.
BeforeAfter AddBeforeAfter(SceneObject& parent, std::string name, float y, std::string_view icon, std::string caption);

}  // namespace scrapline
