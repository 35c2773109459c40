/*
 * Turns asset paths into files under one assets root and loads them as textures, sprites, texts or
 * design-data objects. Most loaders first pass the path through normalize, which keeps it relative
 * and inside the root, then look for a file. Pictures fall back to the current world's art table,
 * and design data to a record inside a list file. The root is found on first use and kept for the
 * process, and the asset type readers must be registered before loadAsset is called.
 */
#include "engine/resources/Resources.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "engine/resources/ArtTable.h"
#include "engine/resources/ImageFiles.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Where this process's assets are is a platform fact, like the screen's size; empty until first asked.
fs::path& rootSetting() {
    // A local static exists from its first use, so the root can be asked for or set even while
    // other statics are being initialised.
    static fs::path root;
    return root;
}

// Linux keeps a link to the running program here. On failure the path is empty, which
// findAssetsRoot takes as an unknown place.
fs::path executablePath() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : exe;
}

// Readers of record types, not records: the same code for every world, so they are registered once a process.
std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(const DataRecord&)>>& assetTypes() {
    static std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(const DataRecord&)>> types;
    return types;
}

std::string typeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

std::string lastSegment(const std::string& normal) {
    auto slash = normal.rfind('/');
    return slash == std::string::npos ? normal : normal.substr(slash + 1);
}

std::optional<std::string> normalOrWarn(std::string_view path) {
    auto normal = Resources::normalize(path);
    if (!normal) Debug::logWarning("Resources: refused path \"" + std::string(path) + "\" outside the assets root");
    return normal;
}

// The first of path + extension that exists under the assets root.
std::optional<fs::path> findFile(const std::string& normal, std::initializer_list<const char*> extensions) {
    // An empty path would otherwise look for files named just ".png" or ".json" in the root.
    if (normal.empty()) return std::nullopt;
    std::error_code error;
    // Most art-table paths have no folder on disk at all: one look at the folder answers for every extension.
    if (auto slash = normal.rfind('/'); slash != std::string::npos &&
                                        !fs::is_directory(Resources::assetsRoot() / normal.substr(0, slash), error))
        return std::nullopt;
    // The order decides when several exist. The extension is added, not replaced, so "ui/coin.png"
    // would look for "ui/coin.png.png".
    for (const char* extension : extensions) {
        fs::path file = Resources::assetsRoot() / (normal + extension);
        if (fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

// findFile for a picture path, asked of the disk once per world; null when there is none. Without a world
// the answer is kept in `scratch`.
const fs::path* findImageFile(const std::string& normal, std::optional<fs::path>& scratch) {
    if (!Engine::exists()) {
        scratch = findFile(normal, {".png", ".jpg", ".jpeg"});
        return scratch ? &*scratch : nullptr;
    }
    auto& files = Engine::current().system<ImageFiles>();
    // Answers found under another root would name the wrong files, so the map is emptied before
    // the lookup.
    if (const fs::path& root = Resources::assetsRoot(); files.root.native() != root.native()) {
        files.found.clear();
        files.root = root;
    }
    auto it = files.found.find(normal);
    // A miss is stored too, as an empty optional, so a path without a picture costs the disk only
    // one search per world and root.
    if (it == files.found.end()) it = files.found.emplace(normal, findFile(normal, {".png", ".jpg", ".jpeg"})).first;
    return it->second ? &*it->second : nullptr;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // The test is on `in`, not on `text`: copying an empty file sets the fail bit of `text`, yet
    // it is a valid read of "".
    if (!in || in.bad()) throw ResourceError("Resources: cannot read " + file.string());
    return text.str();
}
}  // namespace

// ---- paths

std::string Resources::join(std::string_view folder, std::string_view key) {
    // A key starting with "/" replaces the folder: "art" and "/ui/coin" give "/ui/coin", while
    // "art" and "coin" give "art/coin".
    if (key.starts_with('/') || folder.empty()) return std::string(key);
    if (key.empty()) return std::string(folder);
    std::string joined(folder);
    if (!joined.ends_with('/')) joined += '/';
    joined += key;
    return joined;
}

std::string Resources::join(std::span<const std::string> parts) {
    std::string joined;
    // Joined from the left, so a part starting with "/" drops all before it: "a", "/b", "c" give
    // "/b/c".
    for (const std::string& part : parts) joined = join(joined, part);
    return joined;
}

std::optional<std::string> Resources::normalize(std::string_view path) {
    // System calls end a path at a zero byte, so the file opened could differ from the path
    // checked.
    if (path.find('\0') != std::string_view::npos) return std::nullopt;
    std::string normal;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty() || segment == ".") continue;
        // Refused even where it would stay inside, as in "a/../b". Empty and "." segments are just
        // dropped, so "/art//./coin/" becomes "art/coin".
        if (segment == "..") return std::nullopt;
        if (!normal.empty()) normal += '/';
        normal += segment;
    }
    return normal;
}

fs::path Resources::findAssetsRoot(const char* override, const fs::path& executable) {
    std::vector<fs::path> places;
    // An override is the only place tried, with no falling back to the executable's folders; an
    // empty one counts as not set.
    if (override && *override) {
        places.emplace_back(override);
    } else if (!executable.empty()) {
        // For /opt/game/bin/play this is /opt/game, so /opt/game/share/rollbound is tried first,
        // then /opt/game/assets.
        const fs::path besideBin = executable.parent_path().parent_path();
        places.push_back(besideBin / "share" / "rollbound");
        places.push_back(besideBin / "assets");
    }
    std::error_code error;
    for (const fs::path& place : places)
        if (fs::is_directory(place, error)) return place;

    std::string tried;
    for (const fs::path& place : places) tried += (tried.empty() ? "" : ", ") + place.string();
    if (override && *override) tried += " (from ROLLBOUND_ASSETS)";
    if (places.empty()) tried = "nowhere: the executable's place is unknown and ROLLBOUND_ASSETS is not set";
    throw ResourceError("the game's assets are missing: looked in " + tried);
}

const fs::path& Resources::assetsRoot() {
    // If the search throws, the setting stays empty and the next call searches again.
    if (rootSetting().empty()) rootSetting() = findAssetsRoot(std::getenv("ROLLBOUND_ASSETS"), executablePath());
    return rootSetting();
}
void Resources::setAssetsRoot(fs::path root) { rootSetting() = std::move(root); }
void Resources::resetAssetsRoot() { rootSetting().clear(); }

// ---- loaders by type

std::shared_ptr<Template> Resources::loadTemplate(std::string_view path) {
    const Template* found = Templates::find(path);
    // The caller gets an object of its own, made from the const template that was found.
    return found ? std::make_shared<Template>(*found) : nullptr;
}

namespace {
// The picture the art table gives a path that has no image file; null without an entry.
std::shared_ptr<Texture> artTexture(const std::string& normal) {
    if (normal.empty() || !Engine::exists()) return nullptr;
    ArtTable& table = Engine::current().system<ArtTable>();
    // Asked first so that a path without an entry gives null without requesting a sprite.
    if (!table.find(normal)) return nullptr;
    auto sprite = table.sprite(normal);
    return sprite ? sprite->texture : nullptr;
}
std::shared_ptr<Texture> decodeTexture(const fs::path& file, const std::string& normal) {
    std::string bytes = readFile(file);
    auto texture = std::make_shared<Texture>();
    // A picture that is missing gives null, but one that exists and cannot be decoded is an error.
    if (!texture->loadImage(std::vector<std::uint8_t>(bytes.begin(), bytes.end())))
        throw ResourceError("Resources: " + file.string() + " is not a readable PNG or JPEG image");
    texture->name = lastSegment(normal);
    return texture;
}
}  // namespace

std::shared_ptr<Texture> Resources::loadTexture(std::string_view path) {
    auto normal = normalOrWarn(path);
    if (!normal) return nullptr;
    std::optional<fs::path> scratch;
    const fs::path* file = findImageFile(*normal, scratch);
    // A file on disk wins over an art table entry of the same path.
    return file ? decodeTexture(*file, *normal) : artTexture(*normal);
}

std::shared_ptr<Sprite> Resources::loadSprite(std::string_view path) {
    auto normal = normalOrWarn(path);
    if (!normal) return nullptr;
    std::optional<fs::path> scratch;
    // Each call decodes the file anew and makes another sprite; only the file's location is
    // remembered.
    if (const fs::path* file = findImageFile(*normal, scratch)) return Sprite::create(decodeTexture(*file, *normal));
    if (normal->empty() || !Engine::exists()) return nullptr;
    return Engine::current().system<ArtTable>().sprite(*normal);
}

std::shared_ptr<TextAsset> Resources::loadText(std::string_view path) {
    auto normal = normalOrWarn(path);
    if (!normal) return nullptr;
    // Asks the disk each time, unlike pictures, and prefers .json to .txt.
    auto file = findFile(*normal, {".json", ".txt"});
    if (!file) return nullptr;
    return std::make_shared<TextAsset>(TextAsset{lastSegment(*normal), readFile(*file)});
}

// ---- design-data assets

void Resources::addAssetType(std::type_index type, ErasedLoader loader) { assetTypes()[type] = std::move(loader); }

// After this loadAsset throws for each type until it is registered again.
void Resources::unregisterAssetTypes() { assetTypes().clear(); }

std::shared_ptr<void> Resources::loadAsset(std::type_index type, std::string_view path) {
    // Checked before the path, so an unregistered type throws even when the path is refused or
    // names nothing.
    auto it = assetTypes().find(type);
    if (it == assetTypes().end())
        throw std::logic_error("Resources::load: no asset type registered for " + typeName(type));
    auto normal = normalOrWarn(path);
    if (!normal || normal->empty()) return nullptr;

    fs::path data = assetsRoot() / "data";
    std::error_code error;
    // A file of its own comes first: "stages/12" is read from data/stages/12.json if that exists,
    // its top value being the record.
    if (fs::path whole = data / (*normal + ".json"); fs::is_regular_file(whole, error))
        return it->second(DataFile::read(whole, *normal + ".json").root());

    auto slash = normal->rfind('/');
    if (slash == std::string::npos) return nullptr;
    // Otherwise the last segment is an id in the list named by the rest: "heroes/12" looks for id
    // 12 in data/heroes.json. The list is read and parsed again on each such call.
    std::string listName = normal->substr(0, slash) + ".json";
    if (fs::path list = data / listName; fs::is_regular_file(list, error)) {
        auto record = DataFile::read(list, listName).findById(normal->substr(slash + 1));
        if (record) return it->second(*record);
    }
    return nullptr;
}

}  // namespace engine
