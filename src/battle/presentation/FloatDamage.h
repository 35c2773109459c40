#pragma once
// A damage figure in the world that pops in, holds and shrinks away; quicker at a higher game speed (the
// whole pop lasts 0.8 s at speed 1). A new show cuts the running one short.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Color.h"
#include "engine/render/VertexGradient.h"

namespace engine {
class TextMesh;
}

namespace game {

class FloatDamage : public engine::Behaviour {
public:
    static constexpr float kLifetime = 0.8f;

    // Set by the scene.
    engine::TextMesh* textAmount = nullptr;

    void show(engine::Vector3 pos, std::int64_t amount);
    FloatDamage& setColor(engine::Color color);
    FloatDamage& setGradientColor(engine::VertexGradient gradient);
};

}  // namespace game
