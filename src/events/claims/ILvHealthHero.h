#pragma once
// A row showing one hero: portrait in its grade's frame, element and profession, an optional health bar and
// an optional mark for a hero a card does not affect.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

struct HeroAsset;
class RHero;

class ILvHealthHero : public engine::Behaviour {
public:
    static constexpr std::string_view kElementIcons = "icons/elements";
    static constexpr std::string_view kProfessionIcons = "icons/professions";

    // Set by the template builder.
    engine::Image* heroPreview = nullptr;
    engine::Image* elemental = nullptr;
    engine::Image* profession = nullptr;
    engine::Image* frame = nullptr;
    engine::Slider* hpBar = nullptr;
    engine::GameObject* markerNotAffected = nullptr;

    // With the health bar at the hero's share of health; no mark.
    void setData(const RHero& hero);
    // Without the health bar.
    void setData(const HeroAsset& heroAsset);
    void activateHpBar(bool isActive);
    void activateMarkerNotAffected(bool isActive);
};

}  // namespace game
