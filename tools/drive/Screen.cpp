/*
 * Finds scene objects by name and tells what a player could read or press. Each query walks the
 * scene and then the overlay again and takes a snapshot of every match with its place, clip and
 * state. Questions that any match may answer look at all of them, while those that need one object
 * narrow the matches by preference and throw if several remain. A snapshot holds a plain pointer
 * and the positions of that moment, so it should not be kept across frames.
 */
#include "drive/Screen.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Graphic.h"
#include "platform/widgets/Label.h"

namespace scrapline {
namespace {

std::string NameOf(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    // The root has no name of its own, so paths begin at its children.
    if (parent == nullptr) {
        return "";
    }
    int number = 1;
    for (const auto& sibling : parent->Children()) {
        if (sibling.get() == &object) {
            break;
        }
        // Only earlier siblings that are on show count. If the first of three rows is hidden, the
        // third is "row#2", and it becomes "row#3" when the first appears.
        number += sibling->name == object.name && DrawState::Of(*sibling) ? 1 : 0;
    }
    // Parents bring their own numbers along through the recursion, as in "Shop/row#2/buy".
    const std::string path = parent->Parent() != nullptr ? NameOf(*parent) + "/" + object.name : object.name;
    return number > 1 ? fmt::format("{}#{}", path, number) : path;
}

bool IsCalled(const SceneObject& object, std::string_view name) {
    // Cheap enough to ask of every object in every frame, which building the path is not.
    if (name.find(object.name) == std::string_view::npos) {
        return false;
    }
    const std::string path = NameOf(object);
    // The match must begin at a path part: "close" fits "Settings/close", as the character at 14 -
    // 5 - 1 = 8 is the slash, but "ings/close" does not.
    return path.ends_with(name) && (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

// An object that is active and not hidden, with where it is on the canvas.
struct Shown {
    // Copies what it needs from the draw state, which belongs to the visit.
    Shown(SceneObject& shown, const DrawState& state)
        : object(&shown),
          bounds(state.transform.Apply(shown.LocalRect())),
          clip(state.clip),
          transparent(state.tint.a <= 0.0F),
          locked(state.locked) {}

    // An object without a size, such as a group, is where its pivot is.
    [[nodiscard]] bool IsInView() const {
        return bounds.IsEmpty() ? clip.Contains(bounds.Centre()) : !bounds.Intersection(clip).IsEmpty();
    }
    [[nodiscard]] bool IsVisible() const { return !transparent && IsInView(); }
    // For a partly clipped object this is the middle of what remains: if only 60 to 100 shows of a
    // width of 100, the centre is at 80.
    [[nodiscard]] Vec2 Centre() const { return (bounds.IsEmpty() ? bounds : bounds.Intersection(clip)).Centre(); }

    [[nodiscard]] const PointerTarget* Control() const {
        const auto* target = object->Find<PointerTarget>();
        return target != nullptr && target->IsControl() ? target : nullptr;
    }
    [[nodiscard]] bool IsInReach() const {
        // The null check comes first because a hit test that finds nothing would otherwise equal
        // the missing control of a plain object.
        return Control() != nullptr && IsInView() && Input::HitTest(Centre()).target == Control();
    }
    // Two separate things can disable a control: its own state, and a lock in the draw state it
    // was visited with.
    [[nodiscard]] bool IsEnabled() const { return Control() != nullptr && Control()->IsInteractable() && !locked; }

    [[nodiscard]] std::optional<std::string> Text() const {
        const auto* label = object->Find<Label>();
        // No label and a label with empty text stay distinct: the first gives nullopt, the second
        // an empty string.
        return label != nullptr && label->IsLive() ? std::optional(label->PlainText()) : std::nullopt;
    }

    SceneObject* object;
    Rect bounds;
    Rect clip;
    bool transparent;
    bool locked;
};

void VisitScreen(const Visitor& visit) {
    VisitVisible(Engine::Current().Scene(), visit);
    VisitVisible(Engine::Current().Overlay(), visit);
}

std::vector<Shown> FindAll(std::string_view name) {
    std::vector<Shown> found;
    VisitScreen([&](SceneObject& object, const DrawState& state) {
        if (object.Parent() != nullptr && IsCalled(object, name)) {
            found.emplace_back(object, state);
        }
    });
    return found;
}

template <class Test>
void Prefer(std::vector<Shown>& candidates, Test test) {
    // Candidates are dropped only if at least one passes the test, so a preference can narrow the
    // list but not empty it.
    if (candidates.size() > 1 && std::ranges::any_of(candidates, test)) {
        std::erase_if(candidates, std::not_fn(test));
    }
}

std::optional<Shown> Find(std::string_view name) {
    std::vector<Shown> found = FindAll(name);
    // The order decides who wins. With "close" at the top and another in "Settings/close", the
    // name "close" means the first, even if only the second is in reach.
    Prefer(found, [name](const Shown& shown) { return NameOf(*shown.object) == name; });
    Prefer(found, &Shown::IsInReach);
    Prefer(found, &Shown::IsVisible);
    if (found.size() > 1) {
        throw DriveError(
            fmt::format("\"{}\" may be {} or {}", name, NameOf(*found[0].object), NameOf(*found[1].object)));
    }
    return found.empty() ? std::nullopt : std::optional(found.front());
}

Shown Require(std::string_view name) {
    const std::optional<Shown> shown = Find(name);
    if (!shown) {
        throw DriveError(fmt::format("Nothing named \"{}\" is on the screen", name));
    }
    return *shown;
}

}  // namespace

Sight Screen::Look() {
    Sight sight;
    VisitScreen([&sight](SceneObject& object, const DrawState& state) {
        const Shown shown(object, state);
        // A label need only be visible and may lie under something else, whereas a control is
        // listed only if a press would reach it. Transparency does not keep a control off the
        // list.
        if (const auto text = shown.Text(); text && !text->empty() && shown.IsVisible()) {
            sight.labels.push_back({NameOf(object), *text});
        }
        if (shown.IsInReach()) {
            sight.controls.push_back({NameOf(object), shown.Centre(), shown.IsEnabled()});
        }
    });
    return sight;
}

bool Screen::IsVisible(std::string_view name) {
    return std::ranges::any_of(FindAll(name), &Shown::IsVisible);
}

bool Screen::IsEnabled(std::string_view name) {
    return Require(name).IsEnabled();
}

bool Screen::CanPress(std::string_view name) {
    return std::ranges::any_of(FindAll(name),
                               [](const Shown& shown) { return shown.IsEnabled() && shown.IsInReach(); });
}

std::string Screen::TextOf(std::string_view name) {
    SceneObject& named = *Require(name).object;
    std::optional<std::string> text;
    VisitScreen([&](SceneObject& object, const DrawState& state) {
        // Climbs from each visited object to see whether the named one is itself or an ancestor.
        // The visit cannot be stopped early, so the check on the text keeps the first label found.
        for (const SceneObject* above = &object; above != nullptr && !text; above = above->Parent()) {
            if (above == &named) {
                text = Shown(object, state).Text();
            }
        }
    });
    if (!text) {
        throw DriveError(fmt::format("{} shows no label", NameOf(named)));
    }
    return *text;
}

bool Screen::Shows(std::string_view text) {
    return std::ranges::any_of(Look().labels,
                               [text](const Sight::Text& label) { return label.text.find(text) != std::string::npos; });
}

Vec2 Screen::CentreOf(std::string_view name) {
    const Shown shown = Require(name);
    if (!shown.IsInView()) {
        throw DriveError(fmt::format("{} is out of view", NameOf(*shown.object)));
    }
    return shown.Centre();
}

SceneObject& Screen::ObjectNamed(std::string_view name) {
    return *Require(name).object;
}

// Gives nullopt for an object that does not show, but still throws for an ambiguous name.
std::optional<Screen::Placement> Screen::PlacementOf(std::string_view name) {
    const std::optional<Shown> shown = Find(name);
    return shown ? std::optional(Placement{shown->bounds, shown->clip}) : std::nullopt;
}

Vec2 Screen::AimAt(std::string_view name) {
    // Comes first, so an object out of view is reported as such and not as covered.
    const Vec2 centre = CentreOf(name);
    // Something without a control passes, whatever lies over it.
    if (const Shown shown = Require(name); shown.Control() != nullptr && !shown.IsInReach()) {
        const PointerTarget* cover = Input::HitTest(centre).target;
        throw DriveError(fmt::format("{} is covered by {}", NameOf(*shown.object),
                                     cover != nullptr ? NameOf(cover->Object()) : "the pause"));
    }
    return centre;
}

}  // namespace scrapline
