/*
 * Draws one team slot, either filled with a hero or empty, and reports when its hero is sent away.
 * setData handles both looks, building the figure afresh on each call. The remove button calls the
 * slot's listener and then announces the change to the other listeners of the toggle event.
 */
#include "src/events/dungeons/ILvHeroExpedition.h"

#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/design/UnitAssets.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

namespace {
std::shared_ptr<engine::Sprite> sprite(const std::string& path) { return engine::Resources::load<engine::Sprite>(path); }
}  // namespace

void ILvHeroExpedition::setData(const HeroAsset* heroAsset, int power) {
    heroAsset_ = heroAsset;
    power_ = power;
    // The old figure goes before a new one is made, so refilling a slot does not stack figures.
    // Resetting the Ref makes heroPreview() null for an empty slot.
    if (heroPreview_) engine::Object::destroy(heroPreview_.get());
    heroPreview_ = {};
    if (heroAsset) {
        if (iconElemental) iconElemental->setSprite(sprite(IngameResourceHolder::elementIconPath(heroAsset->elemental)));
        if (iconProfession) iconProfession->setSprite(sprite(IngameResourceHolder::professionIconPath(heroAsset->profession)));
        if (IngameResourceHolder* holder = IngameResourceHolder::instance(); holder && shadow)
            if (auto colour = holder->mapGradeColor.find(heroAsset->grade); colour != holder->mapGradeColor.end())
                shadow->setColor(colour->second);
        if (previewContainer) {
            engine::GameObject* go = engine::GameObject::createUi("HeroFigure", previewContainer.get());
            go->rectTransform()->stretchToParent();
            auto* figure = go->addComponent<engine::Image>();
            figure->setPreserveAspect(true);
            // The figure covers its whole container, so it must not catch taps meant for controls
            // behind it.
            figure->setRaycastTarget(false);
            figure->setSprite(sprite(heroAsset->preview));
            heroPreview_ = go;
        }
    }
    // Runs for both cases, so icons hidden by an empty slot come back when a hero arrives.
    if (iconElemental) iconElemental->gameObject()->setActive(heroAsset != nullptr);
    if (iconProfession) iconProfession->gameObject()->setActive(heroAsset != nullptr);
    if (nodeHeroEmpty) nodeHeroEmpty->setPositive(heroAsset == nullptr);
}

// The false flag makes the hero list drop the id and the matching card clear its marker. An empty
// slot sends nothing.
void ILvHeroExpedition::onClickButtonRemove() {
    if (!heroAsset_) return;
    if (onRemoveAction_) onRemoveAction_();
    OnToggleHeroicExplorerEvent::trigger(heroAsset_, power_, false);
}

void ILvHeroExpedition::onClickButtonShowInfo() {}

}  // namespace game
