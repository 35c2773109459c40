#pragma once
// The presentation of a newly won hero: the figure grows into view with its grade's glow, then its name,
// grade, element, profession and skill, then a notification line. Taps on the background close it only once
// that sequence has run (1.4 s).
#include <map>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/ui/audio/SoundBuilder.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupInfoNewHero : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupInfoNewHero";
    static constexpr std::string_view kTemplateName = "PopupInfoNewHero";
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kGroupSeconds = 0.1f;
    static constexpr float kPauseSeconds = 0.75f;
    static constexpr float kNotificationSeconds = 0.25f;
    static constexpr float kPreviewScale = 2;

    std::map<Grade, engine::GameObject*> mapGlow;
    engine::Transform* heroPreviewContainer = nullptr;
    engine::GameObject* group = nullptr;
    engine::GameObject* glowLegend = nullptr;
    engine::Image* ribbon = nullptr;
    engine::Image* bgClose = nullptr;
    engine::Image* iconElemental = nullptr;
    engine::Image* iconProfession = nullptr;
    engine::Image* iconGrade = nullptr;
    engine::Text* textName = nullptr;
    engine::Text* textSkillName = nullptr;
    engine::Text* textSkillCooldown = nullptr;
    engine::Text* textSkillDescription = nullptr;
    engine::Text* notification = nullptr;
    SoundBuilder soundOpen;

    static PopupInfoNewHero* show(const HeroAsset& hero);

    const HeroAsset* heroAsset() const { return heroAsset_; }
    void setData(const HeroAsset& hero);
    // Bound to the background.
    void onClickBackground();
    void onPopupAction(PopupAction action) override;

private:
    void updateUi();
    void playIntro();
    const HeroAsset* heroAsset_ = nullptr;
};

}  // namespace game
