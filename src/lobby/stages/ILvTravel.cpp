/*
 * Switches one card between two looks, a country header and a stage, by turning its groups and
 * markers on or off. Widgets a layout leaves out are skipped.
 */
#include "src/lobby/stages/ILvTravel.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/stages/StageHelper.h"
#include "src/ui/widgets/LobbySprites.h"

namespace game {

void ILvTravel::setCountry(const std::string& mapName) {
    isCountryHeader = true;
    // Turns off everything setStage may have shown, so a card used before as a stage shows only
    // its country.
    for (engine::GameObject* go : {groupUnlocked.get(), groupLocked.get(), markerCompleted.get(), markerVip.get(), markerSpecial.get()})
        if (go) go->setActive(false);
    if (groupCountry) groupCountry->setActive(true);
    if (textCountry) textCountry->setText(engine::Texts::get(mapName));
}

void ILvTravel::setStage(const LevelAsset* level, const StageInfo& info) {
    levelAsset = level;
    stageInfo = info;
    if (groupCountry) groupCountry->setActive(false);
    if (textStageNumber) textStageNumber->setText(CommonUtils::FormatString(engine::Texts::get("travel.stageNumber"), info.stageId));
    const bool reached = StageHelper::isReachedToStage(info.stageIndex);
    if (groupUnlocked) groupUnlocked->setActive(reached);
    if (groupLocked) groupLocked->setActive(!reached);
    // The picture is loaded only for a reached stage; a locked card keeps its earlier sprite under
    // the locked group.
    if (reached && imageStage && levelAsset && !levelAsset->imageId.empty()) imageStage->setSprite(LobbySprites::load(levelAsset->imageId));
    isCompleted = StageHelper::isStageCompleted(info.stageIndex);
    if (markerCompleted) markerCompleted->setActive(isCompleted);
    // A null level is allowed: the card then counts as Normal, with neither the VIP nor the
    // special marker.
    const LevelState state = levelAsset ? levelAsset->state : LevelState::Normal;
    if (markerVip) markerVip->setActive(state == LevelState::Vip);
    if (markerSpecial) markerSpecial->setActive(state == LevelState::Special);
}

}  // namespace game
