#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name and its root objects in order.
class Scene {
public:
    explicit Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    // Root objects not yet destroyed, in order.
    std::vector<GameObject*> rootGameObjects() const;
    int rootCount() const { return static_cast<int>(rootGameObjects().size()); }

private:
    friend class Engine;
    friend class SceneManager;
    std::string name_;
    int handle_;
    bool loaded_ = true;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
