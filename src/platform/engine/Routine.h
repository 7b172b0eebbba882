#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace scrapline {

// What a routine can `co_await`. Every wait lasts at least until the next frame.
struct Wait {
    double seconds = 0.0;  // of game time
};
struct WaitRealTime {
    double seconds = 0.0;
};
struct NextFrame {};
// Tests the condition at once and then once a frame. This is the one wait that may end without a frame passing.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> test) : condition(std::move(test)) {}
    std::function<bool()> condition;
};

// A coroutine that does nothing until a component starts it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct Suspension {
            [[nodiscard]] bool await_ready() const noexcept { return over; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
            bool over = false;
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Suspension await_transform(Wait wait);
        Suspension await_transform(WaitRealTime wait);
        Suspension await_transform(NextFrame);
        Suspension await_transform(const WaitUntil& wait);

        double gameTimeDue = 0.0;
        double realTimeDue = 0.0;
        std::function<bool()> condition;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

struct RunningRoutine;

// Names a started routine. It reads false once the routine has ended, however it ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit operator bool() const;

    // A routine that stops itself runs on to its next wait. Stopping one that has ended does nothing.
    void Stop();

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    std::weak_ptr<RunningRoutine> _routine;
};

}  // namespace scrapline
