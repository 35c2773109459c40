#pragma once
// One reel of the golden roulette: a column of cells that its spin carries past the pay line, ending with
// cell 1 on it. Cell 1 always holds the symbol drawn for the spin, so every reel stops on that symbol.
// Cells outside the reel's window are hidden.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "src/core/utils/ComponentTemplate.h"

namespace game {

class ILvGoldenRoulette;
class PopupGoldenRoulette;

class LvGoldenRoulette : public engine::Behaviour {
public:
    static constexpr int MAX_LENGTH = 30;
    static constexpr int kPayCell = 1;

    ComponentTemplate<ILvGoldenRoulette> itemTemplate;
    // Moved by the spin; cell k sits k cell heights above its origin.
    engine::Ref<engine::RectTransform> content;
    float cellHeight = 160.0f;
    float spinSeconds = 2.0f;
    std::vector<engine::Ref<ILvGoldenRoulette>> cells;
    const PopupGoldenRoulette* popup = nullptr;

    void setData(const PopupGoldenRoulette* popupGoldRoulete, int resultRandom, int maxCount);
    void playTween();
    float getDuration() const { return spinSeconds; }
    // The symbol on the pay line now, or -1.
    int symbolOnPayLine() const;
    void lateUpdate() override;

private:
    float startOffset() const;
    float endOffset() const { return -cellHeight * kPayCell; }
    void rewind();

    engine::Tween spinningTween_;
};

}  // namespace game
