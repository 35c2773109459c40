/*
 * Keeps native classes as maps of functions, resolves handles on each call and runs delayed work
 * for three threads. A static call runs its body at once on the caller's thread; work for later
 * goes through schedule into timed_, from where tick takes what is due and runOn passes it to its
 * thread. While a worker or proxy batch runs, the ticking thread waits, so timed_ has no lock and
 * other threads may touch it only from inside such a batch. The receivers have their own lock,
 * since messages come from any thread.
 */
#include "engine/platform/native/NativeRuntime.h"

#include <algorithm>
#include <condition_variable>
#include <deque>

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/native/CloudStorageService.h"
#include "engine/platform/native/ConsentLibrary.h"
#include "engine/platform/native/HalvexNativeSdk.h"
#include "engine/platform/native/NativeMessageReceiver.h"

namespace engine::native {

// One thread of the runtime. The main thread hands it a batch and waits until the batch has run.
class NativeThread {
public:
    NativeThread() : thread_([this] { loop(); }) {}
    ~NativeThread() {
        {
            // Set under the lock, so the loop cannot miss it between testing its condition and
            // falling asleep.
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    // Must not be called from this thread's own work: the loop clears busy_ only after the batch
    // ends, so the batch would wait for itself forever.
    void runAndWait(std::vector<std::function<void()>> batch) {
        std::unique_lock lock(mutex_);
        batch_ = std::move(batch);
        busy_ = true;
        wake_.notify_all();
        done_.wait(lock, [this] { return !busy_; });
    }

private:
    void loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || busy_; });
            // Tested before stop_, so a batch already handed over still runs when the thread is
            // told to end.
            if (busy_) {
                std::vector<std::function<void()>> batch = std::move(batch_);
                batch_.clear();
                lock.unlock();
                for (auto& work : batch) Debug::guarded(work);
                // Destroys the work and whatever it captured on this thread, before the waiting
                // caller is let go.
                batch.clear();
                lock.lock();
                busy_ = false;
                done_.notify_all();
            } else if (stop_) {
                return;
            }
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::function<void()>> batch_;
    bool busy_ = false;
    bool stop_ = false;
    // Declared last because members are built in order: the loop starts at once and uses the
    // mutex, the conditions and the flags.
    std::thread thread_;
};

std::string NativeRuntime::Call::describe() const {
    std::string text = method + "(";
    for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + args[i].describe();
    return text + ")";
}

// The libraries are created in the body, when the maps and both threads exist, because each is
// handed this runtime.
NativeRuntime::NativeRuntime()
    : worker_(std::make_unique<NativeThread>()), proxyThread_(std::make_unique<NativeThread>()) {
    halvexSdk_ = std::make_unique<HalvexNativeSdk>(*this);
    consent_ = std::make_unique<ConsentLibrary>(*this);
    cloudStorage_ = std::make_unique<CloudStorageService>(*this);
}

NativeRuntime::~NativeRuntime() {
    // The library goes first (it may write its file); the threads end before anything they reach.
    cloudStorage_.reset();
    consent_.reset();
    halvexSdk_.reset();
    // Work still waiting is dropped without being run.
    timed_.clear();
    worker_.reset();
    proxyThread_.reset();
}

NativeRuntime& NativeRuntime::current() { return Engine::current().system<NativeRuntime>(); }

// ---------------------------------------------------------------- classes and handles

void NativeRuntime::defineStaticMethod(const std::string& className, const std::string& method, StaticMethod body) {
    classes_[className].methods[method] = std::move(body);
}

void NativeRuntime::defineStaticObjectField(const std::string& className, const std::string& field, NativeObjectId object) {
    classes_[className].objectFields[field] = object;
}

// Ids count up from 1, whatever the class name.
NativeObjectId NativeRuntime::newObject(const std::string&) { return NativeObjectId{++nextObject_}; }

bool NativeRuntime::hasClass(std::string_view className) const { return classes_.find(className) != classes_.end(); }

void NativeRuntime::removeClass(std::string_view className) {
    if (auto it = classes_.find(className); it != classes_.end()) classes_.erase(it);
}

// Handle numbers are not reused, so a released one stays stale. The handle stores the class name
// and not the definition, so a class removed later is noticed at the next call.
std::uint64_t NativeRuntime::openClass(std::string_view className) {
    if (!hasClass(className)) throw NativeException("class not found: " + std::string(className));
    handles_[++nextHandle_] = Handle{std::string(className), {}};
    return nextHandle_;
}

std::uint64_t NativeRuntime::openObject(NativeObjectId object) {
    handles_[++nextHandle_] = Handle{{}, object};
    return nextHandle_;
}

void NativeRuntime::release(std::uint64_t handle) { handles_.erase(handle); }

NativeValue NativeRuntime::callStatic(std::uint64_t classHandle, std::string_view method, const NativeArgs& args) {
    auto h = handles_.find(classHandle);
    if (h == handles_.end() || h->second.className.empty()) throw NativeException("stale class handle");
    // A copy, because the body may release this handle, and the name is still needed for the error
    // text afterwards.
    const std::string className = h->second.className;
    // Recorded before the lookups, so a call to a missing method or one that throws is in the
    // journal too; a call on a stale handle is not.
    journal_.push_back(Call{className, std::string(method), args});
    auto c = classes_.find(className);
    if (c == classes_.end()) throw NativeException("class not found: " + className);
    auto m = c->second.methods.find(method);
    if (m == c->second.methods.end()) throw NativeException("no static method " + className + "." + std::string(method));
    StaticMethod body = m->second;  // the body may redefine the class
    // A NativeException passes unchanged; another std::exception is wrapped in one, with the class
    // and method put before its text.
    try {
        return body(args);
    } catch (const NativeException&) {
        throw;
    } catch (const std::exception& e) {
        throw NativeException(className + "." + std::string(method) + " threw: " + e.what());
    }
}

NativeObjectId NativeRuntime::getStaticObjectField(std::uint64_t classHandle, std::string_view field) {
    auto h = handles_.find(classHandle);
    if (h == handles_.end() || h->second.className.empty()) throw NativeException("stale class handle");
    const ClassDef& def = classes_.at(h->second.className);
    auto f = def.objectFields.find(field);
    if (f == def.objectFields.end()) throw NativeException("no static field " + h->second.className + "." + std::string(field));
    return f->second;
}

std::vector<NativeRuntime::Call> NativeRuntime::journalOf(std::string_view className) const {
    std::vector<Call> calls;
    for (const Call& call : journal_)
        if (call.className == className) calls.push_back(call);
    return calls;
}

// ---------------------------------------------------------------- scheduling

double NativeRuntime::now() const { return Engine::exists() ? Engine::current().time().unscaledTime : 0.0; }

// A negative delay counts as 0. The order number settles ties between entries due at the same
// time.
void NativeRuntime::schedule(Thread thread, double delay, std::function<void()> work) {
    timed_.push_back(Timed{now() + std::max(0.0, delay), nextOrder_++, thread, std::move(work)});
}

// The captured pointer keeps the listener alive until the call has run; a null listener schedules
// nothing.
void NativeRuntime::callProxy(std::shared_ptr<NativeProxy> proxy, std::string method, NativeArgs args, double delay) {
    if (!proxy) return;
    schedule(Thread::Proxy, delay, [proxy, method = std::move(method), args = std::move(args)] { proxy->invoke(method, args); });
}

void NativeRuntime::tick() {
    const double t = now();
    std::vector<Timed> due;
    // Entries still to come move to the front and stay. At t = 10, one due at 10.2 is kept, while
    // those due at 9.5 and 10 are taken out. As this happens before any work runs, work scheduled
    // during this tick waits for a later one, even with delay 0.
    auto split = std::stable_partition(timed_.begin(), timed_.end(), [t](const Timed& e) { return e.due > t; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(timed_.end()));
    timed_.erase(split, timed_.end());
    // Earlier due time first, then scheduling order: (9.5, order 7), (9.2, order 8), (9.5, order
    // 5) run as orders 8, 5, 7.
    std::sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // Consecutive work for one thread goes over in one batch; the order across threads is kept.
    std::vector<std::function<void()>> batch;
    // Worker, Worker, Main, Worker gives three batches of 2, 1 and 1; joining the last Worker
    // entry to the first two would run it ahead of the Main one.
    for (std::size_t i = 0; i < due.size(); ++i) {
        batch.push_back(std::move(due[i].work));
        if (i + 1 == due.size() || due[i + 1].thread != due[i].thread) runOn(due[i].thread, batch);
    }
}

void NativeRuntime::runOn(Thread thread, std::vector<std::function<void()>>& batch) {
    if (thread == Thread::Main)
        for (auto& work : batch) Debug::guarded(work);
    else
        (thread == Thread::Worker ? worker_ : proxyThread_)->runAndWait(std::move(batch));
    // The batch may have been moved from; clearing it gives tick a known empty vector to fill
    // again.
    batch.clear();
}

// ---------------------------------------------------------------- messages

void NativeRuntime::sendMessage(std::string_view objectName, std::string_view method, const std::string& text) {
    // Held during delivery, so a removal on another thread waits until the message is through. The
    // mutex is recursive because a receiver may itself send, add or remove on this thread.
    std::lock_guard lock(receiversMutex_);
    auto [first, last] = receivers_.equal_range(objectName);
    if (first == last) {
        Debug::logError("native message " + std::string(method) + ": no object named " + std::string(objectName));
        return;
    }
    // Each receiver of that name is offered the message, as a phone's runtime does.
    std::vector<NativeMessageReceiver*> targets;
    // Copied first, since a receiver that changes the map while handling the message could
    // invalidate the iterators.
    for (auto it = first; it != last; ++it) targets.push_back(it->second);
    for (NativeMessageReceiver* receiver : targets) {
        bool known = false;
        Debug::guarded([&] { known = receiver->receiveNativeMessage(method, text); });
        if (!known)
            Debug::logError("native message " + std::string(method) + ": no such method on " + std::string(objectName));
    }
}

void NativeRuntime::addReceiver(const std::string& objectName, NativeMessageReceiver* receiver) {
    std::lock_guard lock(receiversMutex_);
    receivers_.emplace(objectName, receiver);
}

void NativeRuntime::removeReceiver(const std::string& objectName, NativeMessageReceiver* receiver) {
    std::lock_guard lock(receiversMutex_);
    // Several receivers can share a name, so the pointer decides which entry goes; without a match
    // nothing changes.
    auto [first, last] = receivers_.equal_range(objectName);
    for (auto it = first; it != last; ++it)
        if (it->second == receiver) {
            receivers_.erase(it);
            return;
        }
}

}  // namespace engine::native
