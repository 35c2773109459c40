#pragma once
// The game's facade to the cloud file storage of the native side. Requests are answered on a later
// frame, on the main thread, in the world that asked; every path is checked: a save path or upload
// source through the data folder's rules (FileHelper), a storage path by the service. A failure is
// logged and reported as false or nothing; a callback is called once.
// The design leaves the storage backend open; here it is the host's simulated cloud storage of the native
// runtime, so that the downloads and uploads really happen, rather than operations that do nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class FirebaseHelper {
public:
    FirebaseHelper() = delete;
    static constexpr const char* kStorageClass = "com.halvex.cloud.StorageBridge";

    // A start-up step: reports in the log whether the storage can be reached.
    static void init();
    static bool firebaseAvailable();

    static void downloadFile(const std::string& shortFirebasePath, const std::string& savePath, std::function<void(bool)> onComplete);
    static void downloadFileInByte(const std::string& shortFirebasePath,
                                   std::function<void(const std::optional<std::vector<std::uint8_t>>&)> onComplete);
    static void uploadToFirebaseStorage(const std::string& filePath, const std::string& destination, std::function<void(bool)> onComplete);
};

}  // namespace game
