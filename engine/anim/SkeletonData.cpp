/*
 * Turns a figure's JSON file into a checked, shared SkeletonData. load resolves the name to a path
 * under the assets root, looks in the engine's cache, and otherwise reads the file and hands its
 * text to parse. parse checks the shape of the JSON, field by field, and the constructor checks
 * the values, so data built directly in code meets the same rules. Problems are thrown as
 * SkeletonDataError naming the source and, within the data, the field, and a load that fails
 * leaves nothing in the cache.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonDataCache.h"
#include "engine/core/Engine.h"
#include "engine/platform/JsonQuickParse.h"
#include "engine/platform/JsonNesting.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Empty: follow the resources' assets root.
std::filesystem::path& rootSetting() {
    // Held outside the engine, so a root that was set stays in force when there is no engine or a
    // new one.
    static std::filesystem::path root;
    return root;
}

// Without an engine there is no world to keep data in: each load reads the file.
std::map<std::string, std::shared_ptr<const SkeletonData>>* cache() {
    return Engine::exists() ? &Engine::current().system<SkeletonDataCache>().files : nullptr;
}

[[noreturn]] void fail(const std::string& source, const std::string& field, const std::string& problem) {
    throw SkeletonDataError(source + ": " + field + ": " + problem);
}

// Relative, "/"-separated, and never above the assets root.
std::string resolve(std::string_view nameOrPath) {
    // A bare name such as "hero" becomes "anim/hero.json", while "anim/hero.json" is taken as a
    // path and returned unchanged.
    std::string text(nameOrPath);
    auto bad = [&](const char* why) { throw SkeletonDataError("skeleton data \"" + text + "\": " + why); };
    if (text.empty()) bad("empty name");
    if (text.find('\0') != std::string::npos || text.find('\\') != std::string::npos) bad("bad character in name");
    bool isPath = text.size() > 5 && text.ends_with(".json");
    if (!isPath) {
        if (text.find('/') != std::string::npos || text == "." || text == "..") bad("a figure name has no folders");
        return "anim/" + text + ".json";
    }
    if (text.front() == '/') bad("paths are relative to the assets root");
    std::stringstream parts(text);
    // Whole parts are compared, so "a/../b.json" is refused but "a..b.json" is a legal file name.
    for (std::string part; std::getline(parts, part, '/');)
        if (part == "..") bad("paths may not leave the assets root");
    return text;
}

float number(const nlohmann::json& j, const char* key, const std::string& source, const std::string& where) {
    std::string field = where + "." + key;
    if (!j.contains(key)) fail(source, field, "missing");
    const auto& v = j.at(key);
    if (!v.is_number()) fail(source, field, "must be a number");
    // Read as a double first, so that the range can be checked before narrowing.
    double d = v.get<double>();
    if (!std::isfinite(d)) fail(source, field, "must be finite");
    // Casting a double beyond a float's range is undefined, not infinity.
    if (std::abs(d) > std::numeric_limits<float>::max()) fail(source, field, "must be within a float's range");
    return static_cast<float>(d);
}

std::string text(const nlohmann::json& j, const char* key, const std::string& source, const std::string& where) {
    // The top level passes an empty where, which keeps a leading dot out of the field's name.
    std::string field = where.empty() ? key : where + "." + key;
    if (!j.contains(key)) fail(source, field, "missing");
    const auto& v = j.at(key);
    if (!v.is_string() || v.get<std::string>().empty()) fail(source, field, "must be a non-empty string");
    return v.get<std::string>();
}

}  // namespace

SkeletonData::SkeletonData(std::string figure, std::vector<std::string> skins, std::vector<AnimationData> animations,
                           std::string source)
    : figure_(std::move(figure)), skins_(std::move(skins)), animations_(std::move(animations)),
      source_(std::move(source)) {
    // Errors use source_ because the parameter source has already been moved from.
    if (figure_.empty()) fail(source_, "figure", "must be a non-empty string");
    // The list is never empty after this, which defaultSkin relies on when it takes the front.
    if (skins_.empty()) skins_.push_back("default");
    for (std::size_t i = 0; i < skins_.size(); ++i) {
        std::string field = "skins[" + std::to_string(i) + "]";
        if (skins_[i].empty()) fail(source_, field, "must be a non-empty string");
        // Only earlier entries are counted, so for red, blue, red the error names skins[2], the
        // repeat.
        if (std::count(skins_.begin(), skins_.begin() + static_cast<std::ptrdiff_t>(i), skins_[i]))
            fail(source_, field, "duplicate skin \"" + skins_[i] + "\"");
    }
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        AnimationData& a = animations_[i];
        std::string where = "animations[" + std::to_string(i) + "]";
        if (a.name.empty()) fail(source_, where + ".name", "must be a non-empty string");
        for (std::size_t k = 0; k < i; ++k)
            if (animations_[k].name == a.name) fail(source_, where + ".name", "duplicate animation \"" + a.name + "\"");
        if (!std::isfinite(a.duration) || a.duration < 0) fail(source_, where + ".duration", "must be 0 or more");
        // Exactly 0 is allowed, but a length between 0 and kMinDuration is refused.
        if (a.duration > 0 && a.duration < kMinDuration)
            fail(source_, where + ".duration", "shorter than " + std::to_string(kMinDuration) + " s");
        if (a.duration > kMaxDuration) fail(source_, where + ".duration", "longer than " + std::to_string(static_cast<int>(kMaxDuration)) + " s");
        for (std::size_t e = 0; e < a.events.size(); ++e) {
            std::string ev = where + ".events[" + std::to_string(e) + "]";
            if (a.events[e].name.empty()) fail(source_, ev + ".name", "must be a non-empty string");
            float t = a.events[e].time;
            // Both ends are allowed: an event may sit exactly at the duration, and an animation of
            // length 0 can hold events only at time 0.
            if (!std::isfinite(t) || t < 0 || t > a.duration)
                fail(source_, ev + ".time", "must lie within the animation (0 to its duration)");
        }
        // Events end up in time order whatever the file's order; the stable sort keeps events with
        // equal times in the order they were written.
        std::stable_sort(a.events.begin(), a.events.end(),
                         [](const EventData& x, const EventData& y) { return x.time < y.time; });
    }
}

std::shared_ptr<const SkeletonData> SkeletonData::parse(std::string_view json, std::string source) {
    // Size is checked before any parsing, so oversized text costs no parsing work.
    if (json.size() > kMaxFileBytes)
        throw SkeletonDataError(source + ": " + std::to_string(json.size()) + " bytes, more than the " +
                                std::to_string(kMaxFileBytes) + " allowed");
    nlohmann::json root;
    // The quick reader may give no result; the text then goes through the depth check and the full
    // parser, which also supplies the message for invalid JSON.
    if (auto quick = readJsonQuickly<nlohmann::json>(json, kMaxDepth)) {
        root = std::move(*quick);
    } else {
        if (jsonNestingDepth(json, kMaxDepth) > kMaxDepth) throw SkeletonDataError(source + ": nested too deep to be animation data");
        try {
            root = nlohmann::json::parse(json);
        } catch (const nlohmann::json::exception& e) {
            // A number too large for a double is not a parse error to nlohmann, but the text is still unusable.
            throw SkeletonDataError(source + ": not valid JSON: " + e.what());
        }
    }
    // From here each value's type is checked before it is read, so a wrong type is reported with
    // its field instead of as an nlohmann exception. Keys that are not looked up are ignored.
    if (!root.is_object()) fail(source, "(top)", "must be an object");
    std::string figure = text(root, "figure", source, "");

    std::vector<std::string> skins;
    if (root.contains("skins")) {
        const auto& list = root.at("skins");
        if (!list.is_array()) fail(source, "skins", "must be a list of names");
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Only the type is checked here; an empty name gets through and is refused by the
            // constructor.
            if (!list[i].is_string()) fail(source, "skins[" + std::to_string(i) + "]", "must be a non-empty string");
            skins.push_back(list[i].get<std::string>());
        }
    }

    if (!root.contains("animations")) fail(source, "animations", "missing");
    const auto& list = root.at("animations");
    if (!list.is_array()) fail(source, "animations", "must be a list");
    std::vector<AnimationData> animations;
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string where = "animations[" + std::to_string(i) + "]";
        const auto& a = list[i];
        if (!a.is_object()) fail(source, where, "must be an object");
        // Braces evaluate left to right, so an entry lacking both fields is reported for its name
        // first.
        AnimationData data{text(a, "name", source, where), number(a, "duration", source, where), {}};
        if (a.contains("events")) {
            const auto& events = a.at("events");
            if (!events.is_array()) fail(source, where + ".events", "must be a list");
            for (std::size_t e = 0; e < events.size(); ++e) {
                std::string ev = where + ".events[" + std::to_string(e) + "]";
                if (!events[e].is_object()) fail(source, ev, "must be an object");
                data.events.push_back({text(events[e], "name", source, ev), number(events[e], "time", source, ev)});
            }
        }
        animations.push_back(std::move(data));
    }
    // The constructor may still throw here, on duplicates, durations or event times.
    return std::make_shared<const SkeletonData>(std::move(figure), std::move(skins), std::move(animations),
                                                std::move(source));
}

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view nameOrPath) {
    std::string relative = resolve(nameOrPath);
    std::filesystem::path file = assetsRoot() / relative;
    // Normalizing lets different spellings share one entry: "hero" and "anim/./hero.json" give the
    // same key. The root is part of the key.
    std::string key = file.lexically_normal().string();
    auto* files = cache();
    if (files)
        if (auto it = files->find(key); it != files->end()) return it->second;

    // Messages name the file relative to the assets, whatever folder the root really is.
    std::string source = "assets/" + relative;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SkeletonDataError(source + ": cannot open the file");
    std::stringstream content;
    content << in.rdbuf();
    // parse throws on bad data before the entry is stored, so a corrected file is read afresh by
    // the next load.
    auto data = parse(content.str(), source);
    if (files) files->emplace(key, data);
    return data;
}

void SkeletonData::clearCache() {
    // Only the cache's own references go; data still held through a shared_ptr stays valid.
    if (auto* files = cache()) files->clear();
}

const std::filesystem::path& SkeletonData::assetsRoot() {
    return rootSetting().empty() ? Resources::assetsRoot() : rootSetting();
}
void SkeletonData::setAssetsRoot(std::filesystem::path root) {
    rootSetting() = std::move(root);
    // Without this, files read under the old root would stay in memory.
    clearCache();
}

// The pointer refers into this object, so the caller must keep the data alive while using it.
// Names are unique, so the first match is the only one; null means there is none.
const AnimationData* SkeletonData::findAnimation(std::string_view name) const {
    for (const AnimationData& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

bool SkeletonData::hasSkin(std::string_view name) const {
    return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

// A skin called "default" wins wherever it stands: red, default gives "default", while red, blue
// gives "red".
const std::string& SkeletonData::defaultSkin() const {
    for (const std::string& s : skins_)
        if (s == "default") return s;
    return skins_.front();
}

}  // namespace engine
