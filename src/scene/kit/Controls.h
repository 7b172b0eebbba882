#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Toggle.h"
#include "scene/kit/Basics.h"

namespace scrapline::kit {

struct ButtonLook {
    Tone tone = Tone::Green;
    std::string icon;      // a sprite's name
    std::string caption;   // a translation key
    bool label = false;    // a label without a key, for a component to write in
    bool stacked = false;  // the text under the icon and not beside it
    float textSize = 30.0F;
};

// The parts of a control. Whatever is added to `face` sinks with it.
template <class Control>
struct ControlParts {
    Control& control;
    SceneObject& object;
    SceneObject& face;
    Image* icon;   // null unless the look has one
    Label* label;  // likewise
};

// A raised button that sinks when it is pressed and turns grey when it is not interactable. Its place includes the lip
// under the face, and should be at least 72 pixels each way.
ControlParts<Button> AddButton(SceneObject& parent, std::string name, const Place& place, const ButtonLook& look,
                               Action onClick = {});

// Makes a control of any object, such as a card or a node of the map. `face` shrinks a little while it is pressed.
Button& MakePressable(SceneObject& object, SceneObject& face, Action onClick = {});

// A tab, in the look's tone while it is selected and slate otherwise. The first tab of a group should start `on`.
ControlParts<Toggle> AddTab(SceneObject& parent, std::string name, const Place& place, const ButtonLook& look,
                            ToggleGroup& group, bool on);

// A button that unfolds a list of options, and whose label shows the one selected. The list is the builder's to add.
ControlParts<Dropdown> AddDropdown(SceneObject& parent, std::string name, const Place& place, const ButtonLook& look);

struct ScrollParts {
    ScrollView& view;
    SceneObject& content;
};

// A scroll view with a thin bar at its right edge, whose content has the given height.
ScrollParts AddScrollView(SceneObject& parent, std::string name, const Place& place, float contentHeight);
// The same, around a column that grows with its children.
ScrollParts AddScrollList(SceneObject& parent, std::string name, const Place& place, float spacing = 12.0F);

}  // namespace scrapline::kit
