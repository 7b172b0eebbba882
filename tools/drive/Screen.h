#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Geometry.h"

namespace scrapline {

class SceneObject;

// Something that the driver was asked to do cannot be done.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Everything that a player could read and press at one moment.
struct Sight {
    struct Text {
        std::string name;
        std::string text;
    };
    struct Control {
        std::string name;
        Vec2 position;
        bool enabled = false;
    };

    std::vector<Text> labels;
    std::vector<Control> controls;
};

// Reads the running engine's scene as a player sees it.
//
// An object's name is its path, or any tail of it that is unambiguous: "Settings/close". The second of two visible
// siblings with one name is "name#2". Of several matches, one that a press would reach is preferred. A name that stays
// ambiguous throws DriveError, and so does asking for the text or the place of something that does not show.
class Screen {
public:
    [[nodiscard]] static Sight Look();

    // Shown, not wholly transparent and not wholly clipped away. It may still lie under something else.
    [[nodiscard]] static bool IsVisible(std::string_view name);
    // Whether a control is interactable, be it in reach or not.
    [[nodiscard]] static bool IsEnabled(std::string_view name);
    // Whether a control is there, is enabled, and would get a press now.
    [[nodiscard]] static bool CanPress(std::string_view name);

    // The text of the label on the object, or else of the first one inside it, without markup.
    [[nodiscard]] static std::string TextOf(std::string_view name);
    // Whether any visible label contains the text.
    [[nodiscard]] static bool Shows(std::string_view text);

    // The middle of the part that is not clipped away.
    [[nodiscard]] static Vec2 CentreOf(std::string_view name);
    // Also finds an object that is scrolled out of view.
    [[nodiscard]] static SceneObject& ObjectNamed(std::string_view name);

protected:
    struct Placement {
        Rect bounds;
        Rect clip;
    };

    [[nodiscard]] static std::optional<Placement> PlacementOf(std::string_view name);
    // As CentreOf, but throws for a control that something else covers.
    [[nodiscard]] static Vec2 AimAt(std::string_view name);
};

}  // namespace scrapline
