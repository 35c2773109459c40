#pragma once
// One cell of a roulette reel: a symbol, by its index in the popup's symbol list.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class PopupGoldenRoulette;

class ILvGoldenRoulette : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;

    void setData(const PopupGoldenRoulette* popup, int index);
    int symbol() const { return symbol_; }

private:
    int symbol_ = -1;
};

}  // namespace game
