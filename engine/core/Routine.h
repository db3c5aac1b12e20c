#pragma once
// Step-wise routines are C++20 coroutines returning Routine. A routine runs at once up
// to its first co_await; the world's scheduler resumes it when its wait is over:
//   co_await nextFrame();          after the next frame's updates
//   co_await seconds(s);           after s seconds of scaled time (never while paused)
//   co_await realSeconds(s);       after s seconds of unscaled time
//   co_await fixedStep();          after the next fixed step
//   co_await until(condition);     after the first frame's updates where it holds
//   co_await otherRoutine();       when that routine, started at once, has ended
// A routine belongs to the component that started it and ends with its object's
// deactivation or destruction, or when the component stops it. Write routines as
// member functions: a capturing lambda's captures die before the routine does.
// GCC 12 destroys a temporary inside a co_await expression twice: a condition that owns
// something (captures a shared_ptr, a string) must be named before it is awaited:
//   engine::WaitAwaiter done = engine::until([download] { return download->isDone(); });
//   co_await done;
#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, FixedStep, Until, Child };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
    std::coroutine_handle<> child;  // a routine to start and wait for
};

class Routine {
public:
    struct promise_type {
        Wait wait;
        bool done = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine starts it and waits until it has ended.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle parent) noexcept {
        parent.promise().wait = Wait{Wait::Kind::Child, 0, {}, release()};
    }
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() { return {Wait{Wait::Kind::NextFrame}}; }
inline WaitAwaiter seconds(double s) { return {Wait{Wait::Kind::Seconds, s}}; }
inline WaitAwaiter realSeconds(double s) { return {Wait{Wait::Kind::RealSeconds, s}}; }
inline WaitAwaiter fixedStep() { return {Wait{Wait::Kind::FixedStep}}; }
inline WaitAwaiter until(std::function<bool()> condition) {
    return {Wait{Wait::Kind::Until, 0, std::move(condition)}};
}

}  // namespace engine
