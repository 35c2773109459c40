#pragma once
// One tile of the power wheel's ring: a hero, a magic card, gold or gems, maybe one energy. A tile is
// empty until the wheel fills it, and claimed once the figure has landed on it.
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/events/MagicCardBuffEntry.h"

namespace game {

class RHero;

class ILvWheel : public engine::Behaviour {
public:
    static constexpr std::string_view kGoldKey = "gold";
    static constexpr float kHighlightFadeSeconds = 0.3f;
    static constexpr float kHeroIconScale = 1.4f;

    engine::Ref<engine::GameObject> markerEnergy;
    engine::Ref<engine::GameObject> markerClaimed;
    engine::Ref<engine::Image> markerHighlight;
    engine::Ref<engine::Image> iconProfession;
    engine::Ref<engine::Image> iconElemental;
    engine::Ref<engine::GameObject> professionContainer;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> frameGrade;
    engine::Ref<engine::Image> gold;
    engine::Ref<engine::Image> gem;
    engine::Ref<engine::Text> textAmount;

    // A currency tile: the gold key fills gold, any other key gems.
    void setData(std::string_view coin, int amount);
    void setData(std::shared_ptr<RHero> hero);
    void setData(const MagicCardBuffEntry& card);
    void setHasEnergy(bool value);
    void setTileClaimed(bool claimed) { hasBeenClaim_ = claimed; }
    void setEmptyTile(bool empty) { isEmpty_ = empty; }
    bool getEmptyTile() const { return isEmpty_; }
    void fadeInMarkerHighlight();
    void fadeOutMarkerHighlight();
    void setActiveMarkerClaim();

    bool hasBeenClaim() const { return hasBeenClaim_; }
    bool hasEnergy() const { return hasEnergy_; }
    int goldAmount() const { return goldAmount_; }
    int gemAmount() const { return gemAmount_; }
    const std::shared_ptr<RHero>& heroReward() const { return heroReward_; }
    const std::optional<MagicCardBuffEntry>& magicCardReward() const { return magicCardReward_; }

private:
    void showOnly(engine::Image* shown);
    void showAmount(int amount);

    bool hasBeenClaim_ = false;
    bool hasEnergy_ = false;
    bool isEmpty_ = true;
    int goldAmount_ = 0;
    int gemAmount_ = 0;
    std::shared_ptr<RHero> heroReward_;
    std::optional<MagicCardBuffEntry> magicCardReward_;
};

}  // namespace game
