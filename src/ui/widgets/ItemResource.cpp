/*
 * Fills a resource tile's amount and opens its description with a scale tween. Filling the tile
 * hides the description again, and a tap places it, restarts its growth from zero and then shows
 * it.
 */
#include "src/ui/widgets/ItemResource.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "src/data/format/NumberFormat.h"

namespace game {

void ItemResource::setData(const PackageItem& packageItem) {
    if (groupDescription) groupDescription->setActive(false);
    setAmount(packageItem.amount, display::NumberFormat::kEmptyAffix);
}

void ItemResource::setAmount(int amount, std::string_view prefix) {
    if (amount < 2 || !textAmount) return;
    textAmount->setText(display::NumberFormat::formatNumber(amount, prefix, display::NumberFormat::kEmptyAffix));
}

// Hides the label's whole object; setAmount changes only the text and does not show it again.
void ItemResource::hideTextAmount() {
    if (textAmount) textAmount->gameObject()->setActive(false);
}

void ItemResource::onClick() {
    if (!willShowDescription || !groupDescription) return;
    engine::Transform* description = groupDescription->gameObject()->transform();
    if (alwaysAlignCenter) {
        if (engine::Canvas* canvas = engine::Canvas::findCanvas(gameObject())) {
            engine::Vector3 at = description->position();
            // Puts the description two thirds of the way from the item to the canvas centre: with
            // the canvas at 0 and the item at 300, it lands at x = 100.
            at.x = (2 * canvas->gameObject()->transform()->position().x + gameObject()->transform()->position().x) / 3;
            description->setPosition(at);
        }
    }
    description->setLocalScale({0, 0, 0});
    // Ends the tween of an earlier tap, so two tweens never drive the same scale.
    engine::Tweens::kill(description);
    engine::Transform* parent = gameObject()->transform()->parent();
    const float parentScale = parent ? parent->localScale().x : 1.0f;
    // A row scaled to nothing would divide by zero; its description keeps its natural size.
    const float target = parentScale != 0 ? 1 / parentScale : 1.0f;
    engine::Ref<engine::RectTransform> rect(groupDescription->gameObject()->rectTransform());
    engine::Tweens::doScale(description, target, kDescriptionSeconds)
        .setEase(engine::Ease::OutBack)
        .setLink(gameObject())
        .onComplete([rect] {
            if (rect) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect.get());
        });
    // Shown only after the scale is zero, so the description does not flash at its old size.
    groupDescription->setActive(true);
}

}  // namespace game
