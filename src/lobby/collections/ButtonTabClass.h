#pragma once
// A hero-filter tab of one profession. Its flag (whether the party has a hero of it) dims the icon when off.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class ButtonTabClass : public engine::Behaviour {
public:
    static constexpr engine::Color kInactiveTint{0.35f, 0.35f, 0.40f, 1};

    Profession profession = Profession::None;
    engine::Ref<engine::Image> icon;

    void setIconColor(bool isActive) {
        isActive_ = isActive;
        if (engine::Image* image = icon.get()) image->setColor(isActive ? engine::Color::white() : kInactiveTint);
    }
    bool isActive() const { return isActive_; }
    // A tab built without a picture shows its own icon.
    void start() override;

private:
    bool isActive_ = false;
};

}  // namespace game
