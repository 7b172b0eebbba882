/*
 * Shows one dialog after another, scrolling the lists inside it, and then visits the levels, all
 * as a single coroutine spread over many frames. The current sight is set before each dialog or
 * level appears, so a caller that looks between frames can tell what a slow frame was showing.
 */
#include "bench/Sightseer.h"

#include <fmt/format.h>

#include "bench/Brawler.h"
#include "core/popups/UIPopup.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/ScrollView.h"

namespace scrapline {
namespace {

constexpr Wait Glance{0.7};
constexpr int ScrollFrames = 120;

// On show or not.
template <class T>
void Collect(const SceneObject& root, std::vector<Handle<T>>& found) {
    if (T* component = root.Find<T>()) {
        found.emplace_back(component);
    }
    for (const auto& child : root.Children()) {
        Collect(*child, found);
    }
}

template <class T>
std::vector<Handle<T>> AllIn(const SceneObject& root) {
    std::vector<Handle<T>> found;
    Collect(root, found);
    return found;
}

}  // namespace

void Sightseer::SetOut() {
    _tour = StartRoutine(Tour());
}

Routine Sightseer::Tour() {
    // The handles are gathered once, before the first dialog opens.
    for (const Handle<UIPopup>& dialog : AllIn<UIPopup>(Engine::Current().Scene())) {
        _sight = dialog->Object().name;
        dialog->Show();
        co_await Glance;
        for (const Handle<ScrollView>& list : AllIn<ScrollView>(dialog->Object())) {
            // Both ends count: frame 0 gives 0.0, frame 60 gives 0.5 and frame 120 gives 1.0.
            for (int frame = 0; frame <= ScrollFrames; ++frame) {
                list->SetVerticalPosition(static_cast<float>(frame) / ScrollFrames);
                co_await NextFrame{};
            }
        }
        dialog->Close();
        co_await Glance;
    }
    for (int level = 0; level < Brawler::LevelCount(); ++level) {
        _sight = fmt::format("Level{}", level + 1);
        Brawler::GoToLevel(level);
        co_await Glance;
    }
}

}  // namespace scrapline
