#pragma once
// Frame-stepped C++20 coroutines hosted by a Behaviour. A routine function returns Routine and waits with
//   co_await nextFrame();              the next frame
//   co_await seconds(t);               t seconds of scaled time (0: the next frame)
//   co_await realtimeSeconds(t);       t seconds of unscaled time
//   co_await until(predicate);         the first frame at which predicate() holds
//   co_await whileTrue(predicate);     the first frame at which predicate() no longer holds
//   co_await endOfFrame();             the end of this frame, after drawing
//   co_await otherRoutine(args);       starts it on the same host and waits until it ends
// Every wait but endOfFrame lasts at least until the next frame, even when its condition already holds.
// Routines take their arguments by value: no reference parameters, no capturing coroutine lambdas.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

enum class WaitKind : std::uint8_t { None, NextFrame, ScaledTime, RealTime, Until, While, EndOfFrame, Child };
// Only these waits keep a condition; the scheduler's step from a frame's yield relies on it.
constexpr bool holdsPredicate(WaitKind kind) { return kind == WaitKind::Until || kind == WaitKind::While; }

// The condition of an until or while wait. Copies share the one callable: an awaiter awaited every frame
// (a member, a constant) is copied on each co_await, and its condition must not be copied with it. The
// count is not atomic, as routines and their waits belong to the main thread.
class WaitPredicate {
public:
    WaitPredicate() = default;
    WaitPredicate(std::nullptr_t) {}  // NOLINT: no condition
    template <class F, class D = std::remove_cvref_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, WaitPredicate> && !std::is_same_v<D, std::nullptr_t> &&
                                       std::is_invocable_r_v<bool, D&>>>
    WaitPredicate(F&& f) {  // NOLINT: waits are written with a lambda in place
        if constexpr (std::is_same_v<D, std::function<bool()>> || std::is_pointer_v<D>)
            if (!f) return;
        body_ = new Body<D>(std::forward<F>(f));
    }
    WaitPredicate(const WaitPredicate& o) noexcept : body_(o.body_) {
        if (body_) ++body_->refs;
    }
    WaitPredicate(WaitPredicate&& o) noexcept : body_(std::exchange(o.body_, nullptr)) {}
    WaitPredicate& operator=(const WaitPredicate& o) noexcept {
        WaitPredicate(o).swap(*this);
        return *this;
    }
    WaitPredicate& operator=(WaitPredicate&& o) noexcept {
        WaitPredicate(std::move(o)).swap(*this);
        return *this;
    }
    ~WaitPredicate() { reset(); }

    void reset() noexcept {
        if (body_ && --body_->refs == 0) delete body_;
        body_ = nullptr;
    }
    void swap(WaitPredicate& o) noexcept { std::swap(body_, o.body_); }
    explicit operator bool() const { return body_ != nullptr; }
    // An empty one fails as an empty std::function does, and the scheduler ends the routine.
    bool operator()() const {
        if (!body_) throw std::bad_function_call();
        return body_->call();
    }

private:
    struct Base {
        virtual ~Base() = default;
        virtual bool call() = 0;
        long refs = 1;
    };
    template <class D>
    struct Body final : Base {
        template <class F>
        explicit Body(F&& f) : fn(std::forward<F>(f)) {}
        bool call() override { return static_cast<bool>(fn()); }
        D fn;
    };
    Base* body_ = nullptr;
};

struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    WaitPredicate predicate;
};

// The scheduler's record of one routine, kept in the routine's own frame: only what the frame's walk reads of
// a routine that waits a frame, so that the frame is no bigger than a bare coroutine's. The rest (a wait's
// time or condition, the host, the parent and child) lies in the scheduler's list, found by the slot.
struct RoutineState {
    WaitKind wait = WaitKind::None;  // what the routine awaits, set by the awaiter while it suspends
    bool running = false;            // inside resume(): its frame must not be destroyed now
    bool finished = false;
    std::uint32_t slot = 0;          // its place in the scheduler's list, while it is listed
};

class Routine {
public:
    struct promise_type {
        RoutineState state;

        void setWait(const Wait& w);

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine from inside another starts it on the same host and waits for its end.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// Names one started routine; stays valid (and reads not running) after it ends.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool isRunning() const;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// A reusable wait: each co_await of it starts its own timing.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().setWait(wait); }
    void await_resume() const noexcept {}
};

// The commonest wait, awaited by most routines every frame: nothing to copy into the frame.
struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().state.wait = WaitKind::NextFrame;
    }
    void await_resume() const noexcept {}
    operator WaitAwaiter() const { return {Wait{WaitKind::NextFrame, 0, {}}}; }  // NOLINT: kept as any wait
};

inline NextFrameAwaiter nextFrame() { return {}; }
inline WaitAwaiter seconds(double t) { return {Wait{WaitKind::ScaledTime, t, {}}}; }
inline WaitAwaiter realtimeSeconds(double t) { return {Wait{WaitKind::RealTime, t, {}}}; }
// g++ 12 destroys temporaries of a co_await expression twice. A predicate written inline must therefore be
// trivially destructible (capturing pointers, numbers or `this`); one that owns something (a shared_ptr, a
// string) is built first as a local: `auto ready = [state] { ... }; co_await until(ready);`.
template <class Predicate>
WaitAwaiter until(Predicate&& predicate) {
    static_assert(std::is_lvalue_reference_v<Predicate> ||
                      std::is_trivially_destructible_v<std::remove_cvref_t<Predicate>>,
                  "build a predicate that owns resources as a local first (see above)");
    return {Wait{WaitKind::Until, 0, WaitPredicate(std::forward<Predicate>(predicate))}};
}
template <class Predicate>
WaitAwaiter whileTrue(Predicate&& predicate) {
    static_assert(std::is_lvalue_reference_v<Predicate> ||
                      std::is_trivially_destructible_v<std::remove_cvref_t<Predicate>>,
                  "build a predicate that owns resources as a local first (see above)");
    return {Wait{WaitKind::While, 0, WaitPredicate(std::forward<Predicate>(predicate))}};
}
inline WaitAwaiter endOfFrame() { return {Wait{WaitKind::EndOfFrame, 0, {}}}; }

}  // namespace engine
