#pragma once
// The lobby's detail window of one hero: figure, name, grade, element and profession, level, attack, defense,
// HP and power with every lobby bonus, equipment levels, spare-card progress, and two tabs (the hero's skill
// and its equipment). Its upgrade button raises the hero a level for cards and gold. A fresh window is made
// for every opening, so nothing built by one opening is seen by the next.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/lobby/collections/UiSliderReservedCard.h"
#include "src/ui/popups/PopupSingleton.h"
#include "src/ui/scrolling/UiButtonTab.h"

namespace game {

class PanelEquipment;
class PanelTalents;

// A hero's shown stats: base, level, equipment and the lobby's outer bonuses, each summed and applied.
struct HeroInfoStats {
    float attack = 0;
    float defense = 0;
    float hp = 0;
    int power = 0;
};

class PopupHeroInfo : public PopupSingleton<PopupHeroInfo>, public IEventListener<OnHeroDataChanged> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupHeroInfo";
    static constexpr std::string_view kTemplateName = "PopupHeroInfo";
    static constexpr float kToastSeconds = 1.5f;
    // The level a hero not owned shows.
    static constexpr int kNotOwnedLevel = 99;

    UiButtonTab* uiTab = nullptr;
    UiSliderReservedCard* uiSliderReservedCard = nullptr;
    PanelTalents* panelTalents = nullptr;
    PanelEquipment* panelEquipment = nullptr;
    engine::Transform* previewHolder = nullptr;
    engine::Image* UITop = nullptr;
    engine::Image* ribbon = nullptr;
    engine::Text* textName = nullptr;
    engine::Text* textLevel = nullptr;
    engine::Text* textPower = nullptr;
    engine::Text* textAtk = nullptr;
    engine::Text* textDef = nullptr;
    engine::Text* textHp = nullptr;
    engine::Text* textProfession = nullptr;
    engine::Text* textElemental = nullptr;
    engine::Text* textLevelEquipmentAttack = nullptr;
    engine::Text* textLevelEquipmentDefense = nullptr;
    engine::Text* textLevelEquipmentHp = nullptr;
    engine::Image* iconLevelUp = nullptr;
    engine::Image* iconProfession = nullptr;
    engine::Image* iconElemental = nullptr;

    const HeroAsset* heroAsset = nullptr;
    bool isOwned = false;
    int reservedCards = 0;
    int upgradeCardCost = 0;
    int heroLevel = 0;
    int goldPrice = 0;

    // Opens a new window on the global canvas for hero; null when there is no canvas or template.
    static PopupHeroInfo* show(const HeroAsset& hero);
    static HeroInfoStats computeStats(const HeroAsset& hero);

    void setData(const HeroAsset& hero);
    void updateUi();
    // True when the hero went up a level; every refusal shows its toast and changes nothing.
    bool onClickButtonUpgrade();
    void onClickButtonSkin();
    void Close() override;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnHeroDataChanged) override { updateUi(); }

private:
    void setupHero(bool withPreview);
    void onTabChanged();
};

}  // namespace game
