#pragma once
// Scenes are registered builders, by name. A single load replaces every loaded scene but the persistent one;
// an additive load adds a scene. Asynchronous loads and unloads asked for in frame n are done at the start
// of frame n + 1. Objects made while no builder runs go into the active scene.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    // Called once when done (at once if it already is).
    void onCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class SceneManager;
    void complete();
    bool done_ = false;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // The current engine's registry: a new engine knows no scene until the game registers its builders.
    static void registerScene(std::string name, SceneBuilder builder);
    static bool isRegistered(std::string_view name);
    // In name order.
    static void clearRegistry();
    static std::vector<std::string> registeredNames();  // in name order

    // Throws std::invalid_argument naming the scene when no builder has that name. Called during a frame, the
    // load is done at the start of the next frame; between frames it is done at once.
    static void loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // An empty result when no loaded scene has that name.
    static std::shared_ptr<AsyncOperation> unloadSceneAsync(std::string_view name);

    static Scene* getActiveScene();
    // False when the scene is not loaded.
    static bool setActiveScene(Scene* scene);
    static Scene* getSceneByName(std::string_view name);
    static int sceneCount();
    static Scene* getSceneAt(int index);
    static Scene* persistentScene();

    // --- used by the engine ---
    // Whether any load or unload was finished.
    bool finishDueOperations(std::int64_t frame);
    Scene* sceneForNewObjects();
    std::vector<Scene*> allScenes();  // loaded scenes, then the persistent one
    void unloadAll();
    void collectUnloaded();

private:
    struct Pending {
        bool load;
        std::string name;
        LoadSceneMode mode;
        std::int64_t frame;
        std::shared_ptr<AsyncOperation> op;
    };
    const SceneBuilder& builderFor(std::string_view name) const;
    void load(std::string_view name, LoadSceneMode mode);
    void unload(Scene& scene);
    static SceneManager& instance();

    std::vector<std::unique_ptr<Scene>> loaded_;
    std::vector<std::unique_ptr<Scene>> unloaded_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Pending> pending_;
    std::map<std::string, SceneBuilder, std::less<>> registry_;
    int nextHandle_ = 1;
};

}  // namespace engine
