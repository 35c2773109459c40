/*
 * Shows one hero card and turns a tap into a request. setData fills the pictures, while the two
 * setters supply the check and the action a tap uses; all return the card so calls can be chained.
 * The selected state changes through activateMarkerSelected, called directly or from the toggle
 * event, and it decides whether a tap still counts.
 */
#include "src/events/dungeons/ILvHeroCardShorten.h"

#include "engine/resources/Resources.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/core/events/EventRegister.h"
#include "src/data/design/UnitAssets.h"
#include "src/data/format/NumberFormat.h"

namespace game {

namespace {
std::shared_ptr<engine::Sprite> sprite(const std::string& path) { return engine::Resources::load<engine::Sprite>(path); }
}  // namespace

// A null hero is stored but the pictures keep their last look. A grade missing from the frame map
// likewise leaves the frame as it was.
ILvHeroCardShorten& ILvHeroCardShorten::setData(const HeroAsset* heroAsset, int power) {
    heroAsset_ = heroAsset;
    power_ = power;
    if (!heroAsset) return *this;
    if (heroPreview) heroPreview->setSprite(sprite(heroAsset->preview));
    if (iconElemental) iconElemental->setSprite(sprite(IngameResourceHolder::elementIconPath(heroAsset->elemental)));
    if (iconProfession) iconProfession->setSprite(sprite(IngameResourceHolder::professionIconPath(heroAsset->profession)));
    if (IngameResourceHolder* holder = IngameResourceHolder::instance(); holder && frameGrade)
        if (auto frame = holder->mapFrameGradeCardBattle.find(heroAsset->grade); frame != holder->mapFrameGradeCardBattle.end())
            frameGrade->setSprite(sprite(frame->second));
    if (textPower) textPower->setText(display::NumberFormat::formatNumber(power));
    return *this;
}

ILvHeroCardShorten& ILvHeroCardShorten::setSelectedCondition(std::function<bool()> condition) {
    selectedCondition_ = std::move(condition);
    return *this;
}

ILvHeroCardShorten& ILvHeroCardShorten::setOnSelectedListener(std::function<void()> action) {
    onSelectedAction_ = std::move(action);
    return *this;
}

ILvHeroCardShorten& ILvHeroCardShorten::activateMarkerSelected(bool isSelected) {
    isSelected_ = isSelected;
    if (markerSelected) markerSelected->setActive(isSelected);
    return *this;
}

// A tap does not mark the card itself; the listener does so once the hero is accepted. An already
// selected card ignores taps.
void ILvHeroCardShorten::onClickSelected() {
    if (isSelected_ || !canSelect()) return;
    if (onSelectedAction_) onSelectedAction_();
}

// Listening lasts from enable to disable, so a hidden card misses toggles and has to be marked by
// its owner.
void ILvHeroCardShorten::onEnable() { EventRegister::StartEventListener<OnToggleHeroicExplorerEvent>(this); }
void ILvHeroCardShorten::onDisable() { EventRegister::StopEventListener<OnToggleHeroicExplorerEvent>(this); }

void ILvHeroCardShorten::OnEvent(OnToggleHeroicExplorerEvent e) {
    // The event reaches the listening cards alike, so each compares the hero's address with its
    // own.
    if (heroAsset_ && e.heroAsset == heroAsset_) activateMarkerSelected(e.isSelected);
}

}  // namespace game
