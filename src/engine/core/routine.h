#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace dawdle {

struct RoutineState;

/// A timed routine. It does nothing until `Component::StartRoutine` starts it or another routine awaits it.
/// Take parameters by value: a reference would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
            void await_resume() noexcept {}
        };
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    // Awaiting a routine runs it as a part of the caller, and it stops with the caller.
    bool await_ready() const { return !frame; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RoutineState;
    explicit Routine(Frame frame) : frame(frame) {}
    Frame frame;
};

/// What a routine waits for; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, EndOfFrame, PhysicsStep, GameTime, RealTime, Condition };
    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition = {};

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

Wait NextFrame();
Wait EndOfFrame();
Wait NextPhysicsStep();
/// Game seconds; 0 resumes in the next frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Goes straight on when the condition already holds; else tests it once a frame.
Wait WaitUntil(std::function<bool()> condition);

/// A started routine, to stop or to await. An empty or finished one is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool Running() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineState> state;
};

int RunningRoutineCount();

} // namespace dawdle
