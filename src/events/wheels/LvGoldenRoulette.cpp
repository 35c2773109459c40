/*
 * Fills a reel's column of cells, parks it far from the pay line and slides it until the pay cell
 * arrives there. Filling also rewinds, so setData has to run before each playTween. Height 0 is
 * the pay line, and the offset of content decides which cell lies on it.
 */
#include "src/events/wheels/LvGoldenRoulette.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "src/events/wheels/ILvGoldenRoulette.h"
#include "src/events/wheels/PopupGoldenRoulette.h"

namespace game {

void LvGoldenRoulette::setData(const PopupGoldenRoulette* popupGoldRoulete, int resultRandom, int maxCount) {
    popup = popupGoldRoulete;
    engine::Transform* parent = content ? static_cast<engine::Transform*>(content.get()) : transform();
    // Cells from an earlier fill are reused and given new symbols; new ones are made just for
    // missing indexes.
    for (int i = 0; i < maxCount; ++i) {
        if (i >= static_cast<int>(cells.size())) {
            ILvGoldenRoulette* made = itemTemplate.instantiate(parent);
            if (!made) return;
            cells.emplace_back(made);
        }
        ILvGoldenRoulette* cell = cells[static_cast<std::size_t>(i)].get();
        if (!cell) continue;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(cell->transform()))
            rect->setAnchoredPosition({0, cellHeight * static_cast<float>(i)});
        // The pay cell gets the drawn symbol; the others get random filler.
        cell->setData(popup, i == kPayCell ? resultRandom : (popup ? popup->getRandomResult() : 0));
    }
    rewind();
}

float LvGoldenRoulette::startOffset() const {
    // Puts the second to last cell on the pay line, with a neighbour on both sides: 30 cells of
    // 160 give -4480, which is cell 28. The minimum of 2 keeps the unsigned subtraction from
    // wrapping.
    return -cellHeight * static_cast<float>(std::max<std::size_t>(cells.size(), 2) - 2);
}

void LvGoldenRoulette::rewind() {
    // A tween still running would move the content away from the start again.
    spinningTween_.kill();
    if (content) content->setAnchoredPosition({0, startOffset()});
}

void LvGoldenRoulette::playTween() {
    engine::RectTransform* moved = content.get();
    if (!moved) return;
    spinningTween_ = engine::Tweens::doAnchorPosY(moved, endOffset(), spinSeconds)
                         .setEase(engine::Ease::OutCubic)
                         .setLink(gameObject());
}

int LvGoldenRoulette::symbolOnPayLine() const {
    if (!content) return -1;
    const float offset = content->anchoredPosition().y;
    // The inverse of the cell layout, rounded to the nearest cell: an offset of -160 with height
    // 160 gives index 1.
    const int index = static_cast<int>(std::lround(-offset / cellHeight));
    if (index < 0 || index >= static_cast<int>(cells.size())) return -1;
    const ILvGoldenRoulette* cell = cells[static_cast<std::size_t>(index)].get();
    return cell ? cell->symbol() : -1;
}

void LvGoldenRoulette::lateUpdate() {
    if (!content) return;
    const float offset = content->anchoredPosition().y;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        ILvGoldenRoulette* cell = cells[i].get();
        if (!cell) continue;
        const float y = offset + cellHeight * static_cast<float>(i);
        // One and a half cells either way: with height 160, cells at -160, 0 and 160 stay visible
        // at rest and those at 320 are hidden.
        const bool inWindow = std::abs(y) <= cellHeight * 1.5f;
        if (cell->gameObject()->activeSelf() != inWindow) cell->gameObject()->setActive(inWindow);
    }
}

}  // namespace game
