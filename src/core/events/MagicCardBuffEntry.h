#pragma once
// A magic card held by the run player: the card's design record and its star level (1 and up).
// Cards are told apart by the identity of their MagicCardAsset, each card design existing once.

namespace game {

class MagicCardAsset;

struct MagicCardBuffEntry {
    const MagicCardAsset* magicCardAsset = nullptr;
    int starCount = 0;

    MagicCardBuffEntry(const MagicCardAsset* magicCardAsset_, int starCount_)
        : magicCardAsset(magicCardAsset_), starCount(starCount_) {}
};

}  // namespace game
