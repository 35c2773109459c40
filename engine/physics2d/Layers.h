#pragma once
// The names of the 32 object layers. They belong to the running engine, so a fresh engine starts with the
// built-in names only: "Default" is layer 0 and "UI" layer 5; the game names its own at start-up.
// The static calls read and change the running engine's table.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"

namespace engine {

class Layers : public EngineSystem {
public:
    static constexpr int kCount = 32;
    // The first layer that add() hands out; lower ones are kept for the engine.
    static constexpr int kFirstUserLayer = 8;

    Layers();

    // Names a layer. Naming a layer again with its own name does nothing; a bad index, an empty name,
    // a name already taken by another layer or a layer already named otherwise is an invalid_argument.
    static void define(int layer, std::string_view name);
    // The layer of this name, naming the first free user layer for it if it has none yet.
    static int add(std::string_view name);
    // Layer of a name, or -1.
    static int find(std::string_view name);
    // Name of a layer, or "" for an unnamed or out-of-range layer; valid while the engine runs.
    static const std::string& name(int layer);
    static bool isValid(int layer) { return layer >= 0 && layer < kCount; }
    // Back to the built-in names only.
    static void reset();

private:
    static std::array<std::string, kCount>& names();

    std::array<std::string, kCount> names_;
};

}  // namespace engine
