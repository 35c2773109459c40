/*
 * Asks the storage for one picture on start and saves it under the same relative path.
 */
#include "src/sdk/files/DownloadBehaviour.h"

#include "engine/platform/Application.h"
#include "src/core/utils/CommonUtils.h"
#include "src/sdk/files/FileHelper.h"
#include "src/sdk/files/FirebaseHelper.h"

namespace game {

std::string DownloadBehaviour::shortPath() const { return CommonUtils::GetString(kFolder, imageId, kFileEnding); }

void DownloadBehaviour::start() {
    const std::string path = shortPath();
    // No callback is passed, so nothing here learns whether the file arrived.
    FirebaseHelper::downloadFile(path, FileHelper::pathCombine(engine::Application::persistentDataPath(), path), {});
}

}  // namespace game
