#pragma once
// A magic card as a scene component: its design and its star.
#include "engine/core/Behaviour.h"

namespace game {

struct MagicCardAsset;

class MagicCardStatus : public engine::Behaviour {
public:
    MagicCardStatus() = default;
    MagicCardStatus(const MagicCardAsset* magicCardAsset_, int starCount_) : magicCardAsset_(magicCardAsset_), starCount_(starCount_) {}

    void updateStar() { ++starCount_; }
    void updateAllStat() {}
    const MagicCardAsset* magicCardAsset() const { return magicCardAsset_; }
    int starCount() const { return starCount_; }

private:
    const MagicCardAsset* magicCardAsset_ = nullptr;
    int starCount_ = 0;
};

}  // namespace game
