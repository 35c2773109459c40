#pragma once
// One run hero in detail: figure, name, element, class, grade, stars, attack, defence, hp and power, with a
// tab for its skill and one for its stats. A 3-star hero below Legendary can be evolved from here. The
// content is built once per opening; each opening gets a fresh window.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"

namespace game {

class ButtonText;
struct HeroAsset;
class PanelAttributeDetails;
class PanelTalentInGame;
class RHero;

class PopupHeroInfoInGame : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupHeroInfoInGame";
    static constexpr std::string_view kTemplateName = "PopupHeroInfoInGame";

    engine::Ref<engine::Transform> previewHolder;
    engine::Ref<engine::Text> textName, textPower, textAtk, textDef, textHp;
    engine::Ref<engine::Text> textProfession, textElemental, textGrade;
    engine::Ref<engine::Image> iconProfession, iconElemental;
    // The header's picture by element; the grade's stone and ribbon.
    engine::Ref<engine::Image> UITop, iconStoneGrade, ribbon;
    std::vector<engine::Ref<engine::Image>> listStar;
    engine::Ref<ButtonText> buttonBlue;
    // Tab 0: the skill; tab 1: the stats.
    engine::Ref<PanelTalentInGame> panelTalents;
    engine::Ref<PanelAttributeDetails> panelAttribute;

    static PopupHeroInfoInGame* show(std::shared_ptr<RHero> hero);
    static bool showsEvolve(const RHero& hero);

    void setData(std::shared_ptr<RHero> hero_);
    void onTabChanged(int tab);
    void onTabSkill() { onTabChanged(0); }
    void onTabStats() { onTabChanged(1); }
    void onClickButtonBlue();
    void Close() override;

    int selectedTab() const { return tab_; }
    RHero* hero() const { return hero_.get(); }

private:
    void initUi(const HeroAsset& asset);
    void updateUi(const HeroAsset& asset);

    std::shared_ptr<RHero> hero_;
    int tab_ = 0;
};

}  // namespace game
