#pragma once
// The cloud file storage of this host: one native class that keeps stored files in its own folder under
// the data folder and answers through listener proxies ("onSuccess(bytes)", "onFailure(code, message)")
// on the runtime's proxy thread. A storage path is relative, without "." or ".." parts; any other is
// answered with a failure and touches nothing.
//
// Scripted: each request takes its next scripted failure, then succeeds; the service can be switched off
// (unavailable: every request fails).
#include <deque>
#include <map>
#include <string>

#include "engine/platform/native/NativeValue.h"

namespace engine::native {

class NativeRuntime;

class CloudStorageService {
public:
    static constexpr const char* kClassName = "com.halvex.cloud.StorageBridge";
    static constexpr const char* kFolder = "cloud_storage";
    static constexpr int kErrorNotFound = 404;
    static constexpr int kErrorBadPath = 400;
    static constexpr int kErrorUnavailable = 503;

    struct Failure {
        int code;
        std::string msg;
    };

    explicit CloudStorageService(NativeRuntime& runtime);

    void scriptFailure(const std::string& method, int code, std::string msg) { failures_[method].push_back({code, std::move(msg)}); }
    void setAvailable(bool available) { available_ = available; }
    // The stored file's data-relative path, or "" when the storage path is not acceptable.
    static std::string storedPath(const std::string& storagePath);

private:
    void answerFailure(const NativeValue& listener, int code, const std::string& msg);
    bool takeFailure(const std::string& method, const NativeValue& listener);

    NativeRuntime& runtime_;
    std::map<std::string, std::deque<Failure>> failures_;
    bool available_ = true;
};

}  // namespace engine::native
