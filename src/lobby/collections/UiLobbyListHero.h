#pragma once
// A column of lobby hero entries, one per hero of the design data, made when it starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class UiLobbyListHero : public engine::Behaviour {
public:
    // Builds one ILvLobbyHero entry.
    engine::TemplateBuilder itemTemplate;
    engine::Transform* layout = nullptr;

    void start() override;
};

}  // namespace game
