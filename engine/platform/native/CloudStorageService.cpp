/*
 * Serves download and upload calls from files below kFolder. Both handlers take the same path:
 * takeFailure may answer first, storedPath then checks and maps the path, and after the file work
 * the listener gets its result through the runtime. A wrong argument count throws instead, and the
 * listener hears nothing. The handlers capture this, so the service must outlive their use.
 */
#include "engine/platform/native/CloudStorageService.h"

#include <filesystem>

#include "engine/platform/FileSystem.h"
#include "engine/platform/native/NativeRuntime.h"

namespace engine::native {

CloudStorageService::CloudStorageService(NativeRuntime& runtime) : runtime_(runtime) {
    runtime_.defineStaticMethod(kClassName, "isAvailable", [this](const NativeArgs&) { return NativeValue::boxedBool(available_); });
    runtime_.defineStaticMethod(kClassName, "download", [this](const NativeArgs& args) {
        if (args.size() != 2) throw NativeException("download takes a storage path and a listener");
        // Runs before the path check, so a scripted failure is used up even by a request whose
        // path is bad.
        if (takeFailure("download", args[1])) return NativeValue();
        const std::string stored = storedPath(args[0].asText().value_or(""));
        if (stored.empty()) {
            answerFailure(args[1], kErrorBadPath, "bad storage path");
            return NativeValue();
        }
        std::optional<std::vector<std::uint8_t>> bytes;
        if (FileSystem::exists(stored)) bytes = FileSystem::readAllBytes(stored);
        if (!bytes) {
            answerFailure(args[1], kErrorNotFound, "object not found");
            return NativeValue();
        }
        runtime_.callProxy(args[1].asProxy(), "onSuccess", {NativeValue::bytes(std::move(*bytes))});
        return NativeValue();
    });
    runtime_.defineStaticMethod(kClassName, "upload", [this](const NativeArgs& args) {
        if (args.size() != 3) throw NativeException("upload takes bytes, a storage path and a listener");
        if (takeFailure("upload", args[2])) return NativeValue();
        const std::string stored = storedPath(args[1].asText().value_or(""));
        if (stored.empty()) {
            answerFailure(args[2], kErrorBadPath, "bad storage path");
            return NativeValue();
        }
        // A storage path may name nested folders that do not exist yet, so the parent is created
        // before the write.
        const std::string folder = std::filesystem::path(stored).parent_path().generic_string();
        if (!FileSystem::createDirectory(folder) || !FileSystem::writeAllBytes(stored, args[0].asBytes())) {
            answerFailure(args[2], kErrorUnavailable, "could not store the object");
            return NativeValue();
        }
        // Success has one shape for both methods, so an upload passes an empty byte array.
        runtime_.callProxy(args[2].asProxy(), "onSuccess", {NativeValue::bytes({})});
        return NativeValue();
    });
}

std::string CloudStorageService::storedPath(const std::string& storagePath) {
    // Backslashes are refused because some platforms read them as separators, which would get ".."
    // past the check of the parts below.
    if (storagePath.empty() || storagePath.find('\0') != std::string::npos || storagePath.find('\\') != std::string::npos) return "";
    const std::filesystem::path p(storagePath);
    if (p.has_root_path()) return "";
    // "saves/slot1.bin" becomes "cloud_storage/saves/slot1.bin". "../x" is refused, and so is
    // "saves/", whose trailing slash yields an empty last part.
    for (const auto& part : p)
        if (part.empty() || part == "." || part == "..") return "";
    return std::string(kFolder) + "/" + p.generic_string();
}

void CloudStorageService::answerFailure(const NativeValue& listener, int code, const std::string& msg) {
    runtime_.callProxy(listener.asProxy(), "onFailure", {NativeValue::boxedInt(code), NativeValue::text(msg)});
}

bool CloudStorageService::takeFailure(const std::string& method, const NativeValue& listener) {
    // While the service is off, scripted failures stay queued for later.
    if (!available_) {
        answerFailure(listener, kErrorUnavailable, "storage unavailable");
        return true;
    }
    auto it = failures_.find(method);
    if (it == failures_.end() || it->second.empty()) return false;
    // Copied, because pop_front destroys the queued element.
    Failure f = it->second.front();
    it->second.pop_front();
    answerFailure(listener, f.code, f.msg);
    return true;
}

}  // namespace engine::native
