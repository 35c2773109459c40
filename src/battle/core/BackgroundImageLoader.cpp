/*
 * Finds a stage's picture by id and puts it in the UI image, trying the cached file first and the
 * web last. While a download is pending, the shipped picture of the same name, if there is one,
 * stands in, and the download later replaces it. The disk, shipped and web routes all end in
 * applyTexture, the one place that touches the image.
 */
#include "src/battle/core/BackgroundImageLoader.h"

#include <cctype>

#include "engine/platform/Debug.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Sprite.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/BoardAssets.h"
#include "src/ui/popups/ImageSizeFitter.h"

namespace game {

bool BackgroundImageLoader::isSafeId(const std::string& id) {
    if (id.empty() || id.size() > kMaxIdLength) return false;
    // The unsigned type matters: isalnum is undefined for negative values, which a plain char can
    // hold for bytes above 127. Dots and slashes fail the test, so "../a" is refused.
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    return true;
}

std::string BackgroundImageLoader::shortPath(const std::string& id) { return ResourcePaths::join(kImageFolder, id + kExtension); }

void BackgroundImageLoader::load(const LevelAsset& levelAsset) { load(levelAsset.imageId); }

void BackgroundImageLoader::load(const std::string& id) {
    // The empty test must come first, since front() on an empty string is undefined. "#cave" shows
    // the shipped "cave" and never reaches the disk or the web; an empty id falls through and is
    // refused by isSafeId.
    if (!id.empty() && id.front() == kBuiltInMarker) {
        applyShipped(id.substr(1));
        return;
    }
    if (!isSafeId(id)) {
        engine::Debug::logError("BackgroundImageLoader: a stage picture id that is no file name: " + id);
        return;
    }
    const std::string path = shortPath(id);
    if (engine::FileSystem::exists(path)) {
        engine::Debug::log("BackgroundImageLoader: from the disk " + id);
        if (loadFromFile(path)) return;
        // A file that no longer decodes is fetched anew instead of failing for ever.
        engine::FileSystem::deleteFile(path);
    }
    engine::Debug::log("BackgroundImageLoader: downloading " + id);
    applyShipped(id);
    downloadImage(id);
}

// False means unreadable, too large or undecodable, and makes load delete the file and go on to
// the download.
bool BackgroundImageLoader::loadFromFile(const std::string& path) {
    std::optional<std::vector<std::uint8_t>> bytes = engine::FileSystem::readAllBytes(path);
    if (!bytes) return false;
    if (bytes->size() > kMaxPictureBytes) {
        engine::Debug::logWarning("BackgroundImageLoader: the kept picture " + path + " holds " + std::to_string(bytes->size()) +
                                  " bytes, more than the " + std::to_string(kMaxPictureBytes) + " allowed");
        return false;
    }
    auto texture = std::make_shared<engine::Texture>();
    if (!texture->loadImage(*bytes)) return false;
    applyTexture(std::move(texture));
    return true;
}

void BackgroundImageLoader::downloadImage(const std::string& id) {
    if (remoteFolder.empty()) return;
    if (request_) request_->abort();
    // The response may arrive after this loader is gone, so the callback holds a Ref and drops the
    // response when it comes back null.
    engine::Ref<BackgroundImageLoader> self(this);
    engine::WebRequestOptions options;
    options.maxBodyBytes = kMaxPictureBytes;
    request_ = engine::WebRequest::get(remoteFolder + id + kExtension, [self, id](const engine::WebResponse& response) {
        if (BackgroundImageLoader* loader = self.get()) loader->onDownloaded(id, response);
    }, options);
}

void BackgroundImageLoader::onDownloaded(const std::string& id, const engine::WebResponse& response) {
    if (!response.succeeded()) {
        engine::Debug::logWarning("BackgroundImageLoader: no picture for " + id + " (" + response.error + ")");
        return;
    }
    // Decoding comes before writing, so bytes that are no picture never enter the cache. A failed
    // write only costs a new download next time; the picture is still shown.
    auto texture = std::make_shared<engine::Texture>();
    if (!texture->loadImage(response.bytes)) {
        engine::Debug::logWarning("BackgroundImageLoader: the picture downloaded for " + id + " does not decode");
        return;
    }
    if (!engine::FileSystem::createDirectory(kImageFolder) || !engine::FileSystem::writeAllBytes(shortPath(id), response.bytes))
        engine::Debug::logWarning("BackgroundImageLoader: could not keep the picture of " + id);
    applyTexture(std::move(texture));
}

bool BackgroundImageLoader::applyShipped(const std::string& name) {
    auto texture = ResourcePaths::getBackgroundImageGirl(name);
    if (!texture) return false;
    applyTexture(std::move(texture));
    return true;
}

void BackgroundImageLoader::applyTexture(std::shared_ptr<engine::Texture> texture) {
    if (!image || !texture) return;
    // The size is read before the texture is moved into the sprite, because the pointer is empty
    // afterwards.
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    image->setSprite(engine::Sprite::create(std::move(texture), {0, 0, w, h}, {0.5f, 0.5f}));
    if (sizeFitter) sizeFitter->fitImageSize();
}

}  // namespace game
