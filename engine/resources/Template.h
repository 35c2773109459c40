#pragma once
// Object templates: builders registered by resource path. Each call of `build` makes a fresh object tree;
// the object model's instantiate calls it with the new objects' hooks held back, then places the root.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;

struct Template {
    std::string path;
    std::function<GameObject*()> build;
};

class Templates {
public:
    // Registers `build` under `path` (normalised like every resource path: "/a//b" is "a/b") in the current
    // engine's registry, which a new engine starts empty. Registering a path again replaces its builder.
    // Throws std::invalid_argument for a path that is not a valid resource path or an empty builder.
    static void add(std::string_view path, std::function<GameObject*()> build);
    // The template registered under `path` (normalised), or nullptr. The pointer stays valid until clear().
    static const Template* find(std::string_view path);
    static std::size_t count();
    // Every registered path, in order.
    static std::vector<std::string> paths();
    static void clear();
};

}  // namespace engine
