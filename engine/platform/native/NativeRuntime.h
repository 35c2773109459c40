#pragma once
// The native runtime of this host, standing where a phone's would: named native classes with static
// methods and static object fields, handles opened on them, listener proxies called back on a thread of
// their own, and named-object messages (object name, method name, one text) sent to the game.
//
// Owned by the engine (Engine::current().system<NativeRuntime>()): a new world has a new runtime, whose
// threads end with it. It keeps a journal of every static call (class, method, arguments as passed).
//
// Timing: work the native side schedules (an answer, a callback) is due after a delay on the runtime's
// clock, the engine's unscaled time. The tick, once a frame, runs what is due in scheduling order: main-
// thread work at once, worker and proxy work handed to their thread, waited for before the tick goes on,
// so a run repeats exactly while the messages still come from another thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/platform/native/NativeValue.h"

namespace engine::native {

class CloudStorageService;
class ConsentLibrary;
class HalvexNativeSdk;
class NativeMessageReceiver;
class NativeThread;

class NativeRuntime : public EngineSystem {
public:
    static constexpr FrameSlot kSlot = FrameSlot::DelayedCalls;
    using StaticMethod = std::function<NativeValue(const NativeArgs&)>;
    enum class Thread { Main, Worker, Proxy };

    struct Call {
        std::string className;
        std::string method;
        NativeArgs args;
        // "method(arg, arg)" with each argument described (NativeValue::describe).
        std::string describe() const;
    };

    NativeRuntime();
    ~NativeRuntime() override;
    static NativeRuntime& current();

    // --- classes, as the host's libraries define them
    void defineStaticMethod(const std::string& className, const std::string& method, StaticMethod body);
    void defineStaticObjectField(const std::string& className, const std::string& field, NativeObjectId object);
    NativeObjectId newObject(const std::string& className);
    bool hasClass(std::string_view className) const;
    void removeClass(std::string_view className);  // a library missing on this device

    // --- handles (NativeClass and NativeObject use these)
    std::uint64_t openClass(std::string_view className);  // throws NativeException when unknown
    std::uint64_t openObject(NativeObjectId object);
    void release(std::uint64_t handle);
    std::size_t liveHandles() const { return handles_.size(); }
    NativeValue callStatic(std::uint64_t classHandle, std::string_view method, const NativeArgs& args);
    NativeObjectId getStaticObjectField(std::uint64_t classHandle, std::string_view field);

    // --- the journal of static calls, oldest first
    const std::vector<Call>& journal() const { return journal_; }
    std::vector<Call> journalOf(std::string_view className) const;
    void clearJournal() { journal_.clear(); }

    // --- scheduling
    double now() const;
    void schedule(Thread thread, double delay, std::function<void()> work);
    // A listener proxy called by method name on the proxy thread after delay.
    void callProxy(std::shared_ptr<NativeProxy> proxy, std::string method, NativeArgs args, double delay = 0);
    std::size_t scheduledCount() const { return timed_.size(); }
    void tick() override;

    // --- named-object messages; any thread
    void sendMessage(std::string_view objectName, std::string_view method, const std::string& text);
    void addReceiver(const std::string& objectName, NativeMessageReceiver* receiver);
    void removeReceiver(const std::string& objectName, NativeMessageReceiver* receiver);

    // The maker's SDK library of this host.
    HalvexNativeSdk& halvexSdk() { return *halvexSdk_; }
    // The consent library of this host.
    ConsentLibrary& consent() { return *consent_; }
    // The cloud file storage of this host.
    CloudStorageService& cloudStorage() { return *cloudStorage_; }

private:
    struct ClassDef {
        std::map<std::string, StaticMethod, std::less<>> methods;
        std::map<std::string, NativeObjectId, std::less<>> objectFields;
    };
    struct Handle {
        std::string className;  // empty for an object handle
        NativeObjectId object;
    };
    struct Timed {
        double due;
        std::uint64_t order;
        Thread thread;
        std::function<void()> work;
    };
    void runOn(Thread thread, std::vector<std::function<void()>>& batch);

    std::map<std::string, ClassDef, std::less<>> classes_;
    std::map<std::uint64_t, Handle> handles_;
    std::uint64_t nextHandle_ = 0;
    std::uint64_t nextObject_ = 0;
    std::vector<Call> journal_;
    std::vector<Timed> timed_;
    std::uint64_t nextOrder_ = 0;

    std::recursive_mutex receiversMutex_;
    std::multimap<std::string, NativeMessageReceiver*, std::less<>> receivers_;

    std::unique_ptr<NativeThread> worker_;
    std::unique_ptr<NativeThread> proxyThread_;
    std::unique_ptr<HalvexNativeSdk> halvexSdk_;
    std::unique_ptr<ConsentLibrary> consent_;
    std::unique_ptr<CloudStorageService> cloudStorage_;
};

}  // namespace engine::native
