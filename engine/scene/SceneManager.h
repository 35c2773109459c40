#pragma once
// Scenes are registered builders, by name. A single load replaces every loaded scene but the persistent one;
// an additive load adds a scene. Asynchronous loads and unloads asked for in frame n are done at the start
// of frame n + 1. Objects made while no builder runs go into the active scene.
#include <functional>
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

    // The registry outlives engines: builders are registered once at start-up.
    static void registerScene(std::string name, SceneBuilder builder);
    static bool isRegistered(std::string_view name);
    // In name order.
    static std::vector<std::string> registeredNames();
    static void clearRegistry();

    // Throws std::invalid_argument naming the scene when no builder has that name.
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
    void finishDueOperations(std::int64_t frame);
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
    void load(std::string_view name, LoadSceneMode mode);
    void unload(Scene& scene);
    static SceneManager& instance();

    std::vector<std::unique_ptr<Scene>> loaded_;
    std::vector<std::unique_ptr<Scene>> unloaded_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Pending> pending_;
    int nextHandle_ = 1;
};

}  // namespace engine
