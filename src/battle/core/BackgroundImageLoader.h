#pragma once
// A stage's picture in a UI image: shipped with the game, or fetched once over the web and kept in the data
// folder for later showings. A failed, refused or malformed download, or a cached file that no longer
// decodes, falls back to the shipped picture of the same name (or leaves the image as it was); nothing
// waits for the network, and only bytes that decode as a picture are written, under a safe file name.
//
//     loader->load(levelAsset);      // at once when shipped or cached, else once the download is in
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace game {

struct LevelAsset;
class ImageSizeFitter;

class BackgroundImageLoader : public engine::Behaviour {
public:
    // An id beginning with this names a shipped picture (the rest of the id).
    static constexpr char kBuiltInMarker = '#';
    static constexpr const char* kImageFolder = "stage-images";
    static constexpr const char* kExtension = ".png";
    static constexpr std::size_t kMaxIdLength = 64;
    // No stage picture is anywhere near this: a larger download or cached file is not one, and is refused
    // (the cached file deleted) with a warning naming its size.
    static constexpr std::size_t kMaxPictureBytes = 16u * 1024 * 1024;

    // Set by the scene.
    engine::Image* image = nullptr;
    ImageSizeFitter* sizeFitter = nullptr;
    // Where stage pictures are fetched from: prefix + id + extension. Empty: nothing is fetched.
    std::string remoteFolder;

    void load(const LevelAsset& levelAsset);
    void load(const std::string& imageId);

    // Letters, digits, '-' and '_' only, so an id can never name a path outside the image folder.
    static bool isSafeId(const std::string& id);
    static std::string shortPath(const std::string& id);
    bool isDownloading() const { return request_ && !request_->isDone(); }

private:
    bool loadFromFile(const std::string& path);
    void downloadImage(const std::string& id);
    void onDownloaded(const std::string& id, const engine::WebResponse& response);
    bool applyShipped(const std::string& name);
    void applyTexture(std::shared_ptr<engine::Texture> texture);

    std::shared_ptr<engine::WebRequest> request_;
};

}  // namespace game
