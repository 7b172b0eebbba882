#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Action.h"
#include "platform/engine/Input.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/Services.h"

namespace scrapline {

class Painter;

// Why the app is in the background. It runs again when no reason is left.
enum class PauseReason { Minimised, Covered, Asleep };

// Owns the scene and runs it a frame at a time. There is one engine at a time, on one thread.
//
// A frame runs, in this order: posted actions, input, `Start`, `Update`, routines, `LateUpdate` (animation and layout),
// then a pending scene load, and last the freeing of what was destroyed.
class Engine {
public:
    static constexpr int DefaultFrameRate = -1;

    // Reads true once the scene is built and started.
    using LoadDone = std::shared_ptr<const bool>;

    Engine(Services& services, std::uint64_t seed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] static Engine& Current() { return *_current; }

    void RegisterScene(std::string name, SceneObject::Builder build);
    // Replaces the scene at the end of the frame. If its builder throws, that is logged and the load is never done.
    LoadDone LoadScene(const std::string& name);
    [[nodiscard]] const std::string& SceneName() const { return _sceneName; }

    // The parent of the scene's top-level objects. Like the overlay, it is a rectangle that covers the canvas.
    [[nodiscard]] SceneObject& Scene() { return *_scene; }
    // The parent of screens that belong to the platform and not to the game. They lie over the scene, outlive it, and
    // get input, `Update` and animation while the app is paused.
    [[nodiscard]] SceneObject& Overlay() { return *_overlay; }

    void RunFrame(double seconds);
    void Draw(Painter& painter);
    // Runs the action at the start of the next frame, paused or not.
    void Post(Action action);

    void Pause(PauseReason reason);
    // Tells the game that it has resumed even if it was never paused, as after the machine has slept.
    void Resume(PauseReason reason);
    [[nodiscard]] bool IsPaused() const { return _pauseReasons != 0; }
    [[nodiscard]] bool IsRunning(const SceneObject& object) const { return !IsPaused() || object.IsInOverlay(); }

    // Tells the components, and then the handlers, once.
    void Quit();
    void AddQuitHandler(Action handler);

    [[nodiscard]] Services& GetServices() const { return _services; }
    [[nodiscard]] Input& GetInput() { return _input; }

    int targetFrameRate = DefaultFrameRate;

private:
    friend class Component;
    friend class SceneObject;

    struct PendingLoad {
        std::string name;
        std::shared_ptr<bool> done;
    };

    void List(Component& component);
    void StartNewComponents();
    void UpdateComponents();
    void FinishFrame();
    void SwapScene(const PendingLoad& load);
    void TellLiveComponents(const std::function<void(Component&)>& tell);

    static inline Engine* _current = nullptr;

    Services& _services;
    Input _input;
    RoutineScheduler _routines;
    std::map<std::string, SceneObject::Builder> _builders;
    std::string _sceneName;
    PendingLoad _pendingLoad;
    std::unique_ptr<SceneObject> _kept;
    std::unique_ptr<SceneObject> _scene;
    std::unique_ptr<SceneObject> _overlay;
    std::vector<std::unique_ptr<SceneObject>> _graveyard;
    std::vector<Component*> _listed;  // live components with work to do each frame, in the order of their enabling
    std::vector<Action> _posted;
    std::vector<Action> _quitHandlers;
    unsigned _pauseReasons = 0;
    bool _quit = false;
};

// The outside world, as the running engine was given it.
[[nodiscard]] inline Services& Platform() {
    return Engine::Current().GetServices();
}

}  // namespace scrapline
