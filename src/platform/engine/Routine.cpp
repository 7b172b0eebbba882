/*
 * Each co_await stores its deadline or condition in the promise, where the scheduler reads it
 * before resuming. Routine owns the coroutine frame, while RoutineHandle only watches it.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"

namespace scrapline {

using Suspension = Routine::promise_type::Suspension;

Suspension Routine::promise_type::await_transform(Wait wait) {
    gameTimeDue = Time::Game() + wait.seconds;
    return {};
}

Suspension Routine::promise_type::await_transform(WaitRealTime wait) {
    realTimeDue = Time::Real() + wait.seconds;
    return {};
}

Suspension Routine::promise_type::await_transform(NextFrame) {
    return {};
}

Suspension Routine::promise_type::await_transform(const WaitUntil& wait) {
    if (wait.condition()) {
        // Being over already, the wait does not suspend the coroutine.
        return {.over = true};
    }
    condition = wait.condition;
    return {};
}

Routine::~Routine() {
    if (_coroutine) {
        _coroutine.destroy();
    }
}

RoutineHandle::operator bool() const {
    const auto running = _routine.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() {
    if (const auto running = std::exchange(_routine, {}).lock()) {
        // Only marks it: the frame must survive, since the routine may be stopping itself.
        running->ended = true;
    }
}

}  // namespace scrapline
