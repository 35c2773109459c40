#pragma once
// Packaged resources by path and type. A path is "/"-separated and relative to the assets root; a missing
// resource is an empty result, as the game expects. Nothing is cached: every load reads anew; only which
// image file a picture path has is looked up once per world (ImageFiles).
//   Template   the builder registered under the path (Templates)
//   Texture    assets/<path>.png, .jpg or .jpeg, decoded; named after the path's last segment; without
//              one, the texture of the art table's picture for the path
//   Sprite     that texture, whole, with a centre pivot; without one, the art table's picture for the path
//              (ArtTable), or a labelled placeholder when the table has no entry for it
//   TextAsset  the text of assets/<path>.json or .txt
//   any type registered with registerAssetType: a record of assets/data/, either the whole file
//              data/<path>.json, or the record of the list data/<folder>.json whose "id" is the last segment
// A file that exists but is not what its type needs (an undecodable image, bad design data) throws: bad
// shipped data is a fault to report, not a missing resource.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <type_traits>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/DesignData.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextAsset.h"

namespace engine {

class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Resources {
public:
    template <class T>
    static std::shared_ptr<T> load(std::string_view path);

    // Makes load<T> read design data through `loader`, which turns one record into a T. Registering a type
    // again replaces its loader.
    template <class T>
    static void registerAssetType(std::function<T(const DataRecord&)> loader);
    static void unregisterAssetTypes();

    // "a" + "b" is "a/b"; a key beginning with "/" is rooted and replaces the folder; an empty key gives
    // the folder, an empty folder the key.
    static std::string join(std::string_view folder, std::string_view key);
    static std::string join(std::span<const std::string> parts);

    // The canonical form of a resource path: no leading "/", no empty or "." segments. Empty when the path
    // could leave the assets root ("..", a NUL byte), which load then treats as missing.
    static std::optional<std::string> normalize(std::string_view path);

    // Where the assets are, first found: the folder in $ROLLBOUND_ASSETS when that is set (nothing else is
    // then tried), else beside the executable: <prefix>/share/rollbound of an installed game, then the
    // assets folder beside the build folder (<checkout>/build/rollbound reads <checkout>/assets). Throws
    // ResourceError naming every place tried when none is a folder.
    static std::filesystem::path findAssetsRoot(const char* override, const std::filesystem::path& executable);
    // findAssetsRoot for this process, found at the first call, unless set. Throws as findAssetsRoot.
    static const std::filesystem::path& assetsRoot();
    static void setAssetsRoot(std::filesystem::path root);
    static void resetAssetsRoot();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const DataRecord&)>;

    static std::shared_ptr<Template> loadTemplate(std::string_view path);
    static std::shared_ptr<Texture> loadTexture(std::string_view path);
    static std::shared_ptr<Sprite> loadSprite(std::string_view path);
    static std::shared_ptr<TextAsset> loadText(std::string_view path);
    static std::shared_ptr<void> loadAsset(std::type_index type, std::string_view path);
    static void addAssetType(std::type_index type, ErasedLoader loader);
};

template <class T>
std::shared_ptr<T> Resources::load(std::string_view path) {
    if constexpr (std::is_same_v<T, Template>) {
        return loadTemplate(path);
    } else if constexpr (std::is_same_v<T, Texture>) {
        return loadTexture(path);
    } else if constexpr (std::is_same_v<T, Sprite>) {
        return loadSprite(path);
    } else if constexpr (std::is_same_v<T, TextAsset>) {
        return loadText(path);
    } else {
        return std::static_pointer_cast<T>(loadAsset(typeid(T), path));
    }
}

template <class T>
void Resources::registerAssetType(std::function<T(const DataRecord&)> loader) {
    if (!loader) throw std::invalid_argument("Resources::registerAssetType: empty loader");
    addAssetType(typeid(T), [loader = std::move(loader)](const DataRecord& record) -> std::shared_ptr<void> {
        return std::make_shared<T>(loader(record));
    });
}

}  // namespace engine
