/*
 * Passes downloads and uploads to a native storage class and brings its answers back to the main
 * thread. Each transfer wraps its completion in a StorageListener, hands that to request(), and
 * answers with failure itself when the call cannot be made. The listener posts the result to the
 * dispatcher, where it is delivered only if the world that asked is still the current one. File
 * work on a download therefore happens on the main thread, after the bytes have arrived.
 */
#include "src/sdk/files/FirebaseHelper.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/native/NativeClass.h"
#include "src/sdk/files/FileHelper.h"

namespace game {
namespace {

using engine::native::NativeArgs;
using engine::native::NativeValue;
using Bytes = std::vector<std::uint8_t>;
// ok, the bytes of a download, and the failure's code and message.
using Answer = std::function<void(bool, const Bytes&, int, const std::string&)>;

// Called by the storage on its own thread; hands the answer to the main thread of the world that asked.
class StorageListener : public engine::native::NativeProxy {
public:
    // The world's id is taken now, while the asking world is current; by the time invoke() runs it
    // may have been replaced.
    explicit StorageListener(Answer answer) : answer_(std::move(answer)), world_(engine::Engine::current().worldId()) {}
    void invoke(const std::string& method, const NativeArgs& args) override {
        // Any method other than "onSuccess" counts as a failure, with the code and message as its
        // arguments; missing ones read as 0 and "".
        const bool ok = method == "onSuccess";
        Bytes bytes = ok && !args.empty() ? args[0].asBytes() : Bytes{};
        const int code = !ok && !args.empty() ? args[0].asInt() : 0;
        const std::string msg = !ok && args.size() > 1 ? args[1].asText().value_or("") : "";
        // The closure owns copies of all it needs, since neither `args` nor this listener need
        // still exist when the main thread runs it.
        engine::MainThreadDispatcher::post([answer = answer_, world = world_, ok, bytes = std::move(bytes), code, msg] {
            // An answer for a world that has ended is dropped, so in that case the caller's
            // onComplete is not called at all.
            if (engine::Engine::exists() && engine::Engine::current().worldId() == world) answer(ok, bytes, code, msg);
        });
    }

private:
    Answer answer_;
    std::uint64_t world_;
};

// The request, or false (logged) when the storage cannot be reached.
bool request(const char* method, NativeArgs args) {
    // Both finding the class and calling it may throw; either becomes `false`, and the caller must
    // then complete the operation itself.
    try {
        engine::native::NativeClass storage(FirebaseHelper::kStorageClass);
        storage.callStatic(method, args);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::logError(std::string("FirebaseHelper: ") + method + " failed: " + e.what());
        return false;
    }
}

void logFailure(const std::string& what, int code, const std::string& msg) {
    engine::Debug::logError("FirebaseHelper: " + what + " failed (" + std::to_string(code) + "): " + msg);
}

}  // namespace

// Only logs whether the storage can be reached; it sets up nothing that the other calls depend on.
void FirebaseHelper::init() {
    engine::Debug::log(firebaseAvailable() ? "FirebaseHelper: cloud storage reachable" : "FirebaseHelper: cloud storage unavailable");
}

bool FirebaseHelper::firebaseAvailable() {
    try {
        // Asked afresh on each call, with no cached result, so the answer can change while the
        // game runs.
        engine::native::NativeClass storage(kStorageClass);
        return storage.callStaticBool("isAvailable");
    } catch (const std::exception&) {
        return false;  // no storage on this device: simply unavailable
    }
}

void FirebaseHelper::downloadFile(const std::string& shortFirebasePath, const std::string& savePath, std::function<void(bool)> onComplete) {
    std::optional<std::string> target = FileHelper::toDataPath(savePath);
    // Holds its own copy of the callback, because the answer comes after this function has
    // returned, and allows for an empty one.
    auto done = [onComplete](bool ok) {
        if (onComplete) onComplete(ok);
    };
    // This failure is reported before the function returns, so callers must be ready for
    // onComplete to run inside their own call.
    if (!target || target->empty()) return done(false);
    auto listener = std::make_shared<StorageListener>([target = *target, shortFirebasePath, done](bool ok, const Bytes& bytes, int code,
                                                                                                  const std::string& msg) {
        if (!ok) {
            logFailure("download of " + shortFirebasePath, code, msg);
            return done(false);
        }
        // The folder is made only once the bytes are here, so a failed download leaves no empty
        // folder behind.
        const std::string folder = FileHelper::folderOf(target);
        // A folder that cannot be made skips the write, and either failure reports false.
        done((folder.empty() || FileHelper::ensureFolderExists(folder)) && engine::FileSystem::writeAllBytes(target, bytes));
    });
    if (!request("download", {NativeValue::text(shortFirebasePath), NativeValue::proxy(listener)})) done(false);
}

void FirebaseHelper::downloadFileInByte(const std::string& shortFirebasePath,
                                        std::function<void(const std::optional<Bytes>&)> onComplete) {
    auto done = [onComplete](const std::optional<Bytes>& bytes) {
        if (onComplete) onComplete(bytes);
    };
    auto listener = std::make_shared<StorageListener>([shortFirebasePath, done](bool ok, const Bytes& bytes, int code, const std::string& msg) {
        if (!ok) logFailure("download of " + shortFirebasePath, code, msg);
        // An empty object in the storage gives an optional holding zero bytes, which differs from
        // the nullopt of a failure.
        done(ok ? std::optional<Bytes>(bytes) : std::nullopt);
    });
    if (!request("download", {NativeValue::text(shortFirebasePath), NativeValue::proxy(listener)})) done(std::nullopt);
}

void FirebaseHelper::uploadToFirebaseStorage(const std::string& filePath, const std::string& destination, std::function<void(bool)> onComplete) {
    auto done = [onComplete](bool ok) {
        if (onComplete) onComplete(ok);
    };
    std::optional<std::string> source = FileHelper::toDataPath(filePath);
    // The whole file is read into memory before the request; a refused path and an unreadable file
    // end in the same failure below.
    std::optional<Bytes> bytes = source ? engine::FileSystem::readAllBytes(*source) : std::nullopt;
    if (!bytes) {
        engine::Debug::logError("FirebaseHelper: nothing to upload at " + filePath);
        return done(false);
    }
    auto listener = std::make_shared<StorageListener>([destination, done](bool ok, const Bytes&, int code, const std::string& msg) {
        if (!ok) logFailure("upload to " + destination, code, msg);
        done(ok);
    });
    // The bytes are moved into the arguments, so `bytes` must not be used after this line.
    if (!request("upload", {NativeValue::bytes(std::move(*bytes)), NativeValue::text(destination), NativeValue::proxy(listener)})) done(false);
}

}  // namespace game
