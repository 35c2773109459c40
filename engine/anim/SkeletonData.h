#pragma once
// A figure's animation data: its skins and its named animations, each with a duration and named events at
// given times. Read from assets/anim/<figure>.json:
//   { "figure": "hero", "skins": ["default", ...],
//     "animations": [ { "name": "idle", "duration": 1.0, "events": [ { "name": "hit", "time": 0.3 } ] } ] }
// "skins" may be left out (one skin, "default"); "events" may be left out. Data that break these rules
// throw SkeletonDataError naming the file and the field.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SkeletonDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct EventData {
    std::string name;
    float time = 0;  // seconds from the start of the animation
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<EventData> events;  // kept in time order (ties keep their written order)
};

class SkeletonData {
public:
    // Shortest non-zero duration: a looping animation passes its loop end at most 1000 times a second.
    static constexpr float kMinDuration = 0.001f;
    // Longest duration, far above any figure's (a second or two): a longer one is a broken number, not a pose.
    static constexpr float kMaxDuration = 600.0f;
    // Far above any figure's data (a few KB); a larger text is refused, naming the limit.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
    static constexpr std::size_t kMaxDepth = 8;

    // Validates like a file would be; source names the data in error messages.
    SkeletonData(std::string figure, std::vector<std::string> skins, std::vector<AnimationData> animations,
                 std::string source = "<code>");

    // A figure name ("hero" -> assets/anim/hero.json) or a path ending in .json, relative to the assets
    // root. Loaded once per engine and shared; throws SkeletonDataError for a missing file, bad JSON or bad fields.
    static std::shared_ptr<const SkeletonData> load(std::string_view nameOrPath);
    static std::shared_ptr<const SkeletonData> parse(std::string_view json, std::string source);
    static void clearCache();

    // The resources' assets root unless set.
    static const std::filesystem::path& assetsRoot();
    static void setAssetsRoot(std::filesystem::path root);

    const std::string& figure() const { return figure_; }
    const std::string& source() const { return source_; }
    const std::vector<std::string>& skins() const { return skins_; }
    const std::vector<AnimationData>& animations() const { return animations_; }
    const AnimationData* findAnimation(std::string_view name) const;
    bool hasSkin(std::string_view name) const;
    // "default" when the figure has it, else its first skin.
    const std::string& defaultSkin() const;

private:
    std::string figure_;
    std::vector<std::string> skins_;
    std::vector<AnimationData> animations_;
    std::string source_;
};

}  // namespace engine
