/*
 * Sends the files of one folder to the cloud storage in a routine that start launches, which waits
 * after each file on a flag set by the upload callback.
 */
#include "src/sdk/files/UploadBehaviour.h"

#include <memory>

#include "engine/platform/Debug.h"
#include "engine/platform/FileSystem.h"
#include "src/sdk/files/FileHelper.h"
#include "src/sdk/files/FirebaseHelper.h"

namespace game {

void UploadBehaviour::start() { startRoutine(uploadPass(folderPath)); }

// The folder is taken by value so that the suspended routine keeps its own copy.
engine::Routine UploadBehaviour::uploadPass(std::string folder) {
    std::optional<std::string> inside = FileHelper::toDataPath(folder);
    if (!inside || !engine::FileSystem::isDirectory(*inside)) {
        engine::Debug::logError("UploadBehaviour: no folder " + folder);
        co_return;
    }
    const std::vector<std::string> files = engine::FileSystem::listFiles(*inside);
    for (const std::string& name : files) {
        // Shared with the callback, so the flag outlives the routine if that ends first.
        auto handed = std::make_shared<bool>(false);
        FirebaseHelper::uploadToFirebaseStorage(FileHelper::pathCombine(*inside, name), kDestinationPrefix + name,
                                                [handed](bool) { *handed = true; });
        auto answered = [handed] { return *handed; };
        co_await engine::until(answered);
    }
}

}  // namespace game
