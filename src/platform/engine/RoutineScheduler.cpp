/*
 * Runs each routine up to its first wait when it is started, and later resumes those that are due,
 * at most once a frame. Ending a routine only sets a flag; Sweep frees it later, so the list can
 * be walked while routines start and stop others.
 */
#include "platform/engine/RoutineScheduler.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Time.h"

namespace scrapline {

RoutineHandle RoutineScheduler::Start(Routine routine, SceneObject& object) {
    if (!object.IsActiveInHierarchy()) {
        // The routine is dropped without having run, and the handle reads false.
        return {};
    }
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), &object);
    _routines.push_back(running);
    Guard(object, [&] { Resume(*running); });
    return RoutineHandle(running);
}

void RoutineScheduler::ResumeDue() {
    const Engine& engine = Engine::Current();
    // Routines started during the loop have already run to their first wait and are left for a
    // later pass. Indexing is needed because starting one may reallocate the list.
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine& running = *_routines[i];
        if (running.ended || !engine.IsRunning(*running.object)) {
            continue;
        }
        const bool survived = Guard(*running.object, [&] {
            if (IsDue(running)) {
                Resume(running);
            }
        });
        // An exception from the wait's condition never reaches Resume, so the routine is ended
        // here.
        running.ended = running.ended || !survived;
    }
}

void RoutineScheduler::StopThoseOfInactiveObjects() {
    for (const auto& running : _routines) {
        running->ended = running->ended || !running->object->IsActiveInHierarchy();
    }
}

void RoutineScheduler::Sweep() {
    std::erase_if(_routines, [](const auto& running) { return running->ended; });
}

bool RoutineScheduler::IsDue(RunningRoutine& running) {
    // Waits are given as floats and frames add up as doubles: without slack, 0.3 s would take a frame too many.
    constexpr double slack = 1e-5;
    const auto& promise = running.routine._coroutine.promise();
    // The frame check makes even a wait of 0 seconds last until the next frame. Both deadlines
    // must have passed; the one not in use keeps its earlier value, 0 at first.
    if (running.lastFrame == Time::Frame() || promise.gameTimeDue > Time::Game() + slack ||
        promise.realTimeDue > Time::Real() + slack) {
        return false;
    }
    return !promise.condition || promise.condition();
}

void RoutineScheduler::Resume(RunningRoutine& running) {
    const auto coroutine = running.routine._coroutine;
    running.lastFrame = Time::Frame();
    // A condition left in place would also hold up the next timed wait.
    coroutine.promise().condition = nullptr;
    coroutine.resume();
    running.ended = running.ended || coroutine.done();
    if (coroutine.promise().error) {
        // Rethrown for the callers' Guard, after the routine has been marked as ended.
        std::rethrow_exception(coroutine.promise().error);
    }
}

}  // namespace scrapline
