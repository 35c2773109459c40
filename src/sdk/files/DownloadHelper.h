#pragma once
// Four download tasks that fetch a URL with the engine's web GET and keep the result as a file under the
// data folder. Each returns a routine that the caller starts on a host behaviour; nothing happens until
// then, and a task whose host goes away aborts its request.
//
// `filePath` is relative to the data folder, or absolute inside it; any other path is refused before a
// request goes out. A connection failure and an HTTP error status (400 and above) both write nothing
// and report the failure value (false, or nothing); the log tells which it was. A file that cannot be
// written is logged and reported the same way. Only http and https are fetched; what is downloaded is
// stored or decoded as a picture, never run.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"

namespace game {

class DownloadHelper {
public:
    DownloadHelper() = delete;
    using Progress = std::function<void(const std::shared_ptr<engine::WebRequest>&)>;

    static engine::Routine download(std::string url, std::string filePath, std::function<void(bool)> onComplete, Progress onProgress);
    static engine::Routine downloadTextFile(std::string url, std::string filePath,
                                            std::function<void(const std::optional<std::string>&)> onComplete, Progress onProgress);
    static engine::Routine downloadTexture(std::string url, std::string filePath,
                                           std::function<void(const std::shared_ptr<engine::Texture>&)> onComplete);
    static engine::Routine downloadAudio(std::string url, std::string filePath,
                                         std::function<void(const std::shared_ptr<engine::AudioClip>&)> onComplete, Progress onProgress);

    // The URL as it may be logged: without its query and fragment, which may carry keys.
    static std::string loggableUrl(const std::string& url);
};

}  // namespace game
