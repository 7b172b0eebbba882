/*
 * Runs the game over three object trees: the loaded scene, the objects kept across loads, and the
 * overlay. `RunFrame` hands out time, posted actions and input, then walks `_listed`, which
 * components join when they go live. Scene swaps, the pruning of that list and the freeing of dead
 * objects wait for `FinishFrame`, when no loop over the list is running.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/Graphic.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace scrapline {
namespace {

std::unique_ptr<SceneObject> MakeRoot() {
    auto root = std::make_unique<SceneObject>("", nullptr);
    root->position = CanvasSize / 2.0F;
    root->size = CanvasSize;
    return root;
}

unsigned Bit(PauseReason reason) {
    return 1U << static_cast<unsigned>(reason);
}

}  // namespace

Engine::Engine(Services& services, std::uint64_t seed)
    : _services(services), _kept(MakeRoot()), _scene(MakeRoot()), _overlay(MakeRoot()) {
    if (_current != nullptr) {
        throw std::logic_error("An engine is already running");
    }
    // Set before the roots enter play, since components reach the engine through `Current()`. The
    // destructor clears it only after the roots have retired, for the same reason.
    _current = this;
    Time::Restart();
    Random::Global().Seed(seed);
    _overlay->_inOverlay = true;
    for (SceneObject* root : {_kept.get(), _scene.get(), _overlay.get()}) {
        root->EnterPlay();
    }
}

Engine::~Engine() {
    for (SceneObject* root : {_overlay.get(), _scene.get(), _kept.get()}) {
        root->Retire();
    }
    _routines.Sweep();
    _current = nullptr;
}

void Engine::RegisterScene(std::string name, SceneObject::Builder build) {
    _builders.insert_or_assign(std::move(name), std::move(build));
}

Engine::LoadDone Engine::LoadScene(const std::string& name) {
    if (!_builders.contains(name)) {
        throw std::invalid_argument("There is no scene named " + name);
    }
    // A second load in the same frame replaces the first, whose flag then stays false for whoever
    // holds it.
    _pendingLoad = {name, std::make_shared<bool>(false)};
    return _pendingLoad.done;
}

void Engine::RunFrame(double seconds) {
    Time::Advance(seconds, IsPaused());
    // The list is emptied before the first action runs, so an action posted by another waits for
    // the next frame and cannot disturb this loop.
    for (const Action& action : std::exchange(_posted, {})) {
        Guard(*_scene, action);
    }
    _input.Dispatch();
    StartNewComponents();
    UpdateComponents();
    FinishFrame();
}

void Engine::Draw(Painter& painter) {
    const Visitor draw = [&painter](SceneObject& object, const DrawState& state) {
        if (state.tint.a <= 0.0F) {
            return;
        }
        for (const auto& component : object.Components()) {
            if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->IsLive()) {
                Guard(object, [&] { graphic->Draw(painter, state); });
            }
        }
    };
    VisitVisible(*_scene, draw);
    VisitVisible(*_overlay, draw);
}

void Engine::Post(Action action) {
    _posted.push_back(std::move(action));
}

void Engine::Pause(PauseReason reason) {
    _input.ReleaseAll();
    // Only the first reason is announced; a further one just adds its bit.
    if (std::exchange(_pauseReasons, _pauseReasons | Bit(reason)) == 0) {
        TellLiveComponents([](Component& component) { component.OnAppPause(true); });
    }
}

void Engine::Resume(PauseReason reason) {
    // With Minimised (bit 1) and Covered (bit 2) both set, the mask is 3; resuming Minimised
    // leaves 2, so the game stays paused and hears nothing.
    _pauseReasons &= ~Bit(reason);
    if (!IsPaused()) {
        TellLiveComponents([](Component& component) { component.OnAppPause(false); });
    }
}

void Engine::Quit() {
    if (std::exchange(_quit, true)) {
        return;
    }
    TellLiveComponents([](Component& component) { component.OnAppQuit(); });
    // Taken after the components were told, so a handler added in `OnAppQuit` still runs, while
    // one added by another handler does not.
    for (const Action& handler : std::exchange(_quitHandlers, {})) {
        Guard(*_scene, handler);
    }
}

void Engine::AddQuitHandler(Action handler) {
    _quitHandlers.push_back(std::move(handler));
}

void Engine::List(Component& component) {
    if (!std::exchange(component._listed, true)) {
        _listed.push_back(&component);
    }
}

// The loops over `_listed` go by index, since a callback may enable more components.
void Engine::StartNewComponents() {
    for (std::size_t i = 0; i < _listed.size(); ++i) {
        Component& component = *_listed[i];
        if (!component._started && component._live && IsRunning(component.Object())) {
            // Set before the call, so a `Start` that throws is not tried again.
            component._started = true;
            Guard(component.Object(), [&] { component.Start(); });
        }
    }
}

void Engine::UpdateComponents() {
    for (std::size_t i = 0; i < _listed.size(); ++i) {
        Component& component = *_listed[i];
        if (component._updates && component._started && component._live && IsRunning(component.Object())) {
            Guard(component.Object(), [&] { component.Update(); });
        }
    }
    _routines.ResumeDue();
    for (std::size_t i = 0; i < _listed.size(); ++i) {
        Component& component = *_listed[i];
        if (component._lateUpdates && component._live && IsRunning(component.Object())) {
            Guard(component.Object(), [&] { component.LateUpdate(); });
        }
    }
}

void Engine::FinishFrame() {
    if (_pendingLoad.done && !IsPaused()) {
        SwapScene(std::exchange(_pendingLoad, {}));
    }
    // A component that overrides neither update drops out here once the base versions have cleared
    // its flags. The list holds raw pointers, so dead entries must go before the graveyard is
    // emptied.
    std::erase_if(_listed, [](Component* component) {
        component->_listed =
            component->_live && (!component->_started || component->_updates || component->_lateUpdates);
        return !component->_listed;
    });
    _routines.Sweep();
    _graveyard.clear();
}

void Engine::SwapScene(const PendingLoad& load) {
    _input.ReleaseAll();
    // Walks a copy, because `Release` takes children out of the scene during the loop. Only
    // top-level objects are looked at.
    for (SceneObject* object : std::vector(_scene->ChildrenInDrawOrder())) {
        if (object->_kept) {
            _kept->Adopt(_scene->Release(*object));
        }
    }
    _scene->Retire();
    // The old tree is parked and not freed here; it lives until the end of `FinishFrame`.
    _graveyard.push_back(std::exchange(_scene, MakeRoot()));
    _sceneName = load.name;

    *load.done = Guard(*_scene, [&] {
        _builders.at(load.name)(*_scene);
        _scene->EnterPlay();
    });
    StartNewComponents();
}

// Gathers the objects before the first callback, so one that changes the tree does not upset the
// walk. The overlay is left out, as it runs on through a pause.
void Engine::TellLiveComponents(const std::function<void(Component&)>& tell) {
    std::vector<SceneObject*> objects;
    _kept->CollectSubtree(objects);
    _scene->CollectSubtree(objects);
    for (const SceneObject* object : objects) {
        for (const auto& component : object->_components) {
            if (component->_live) {
                Guard(*object, [&] { tell(*component); });
            }
        }
    }
}

}  // namespace scrapline
