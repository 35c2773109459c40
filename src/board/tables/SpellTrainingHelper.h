#pragma once
// The text of a spell training's effect.
#include <string>

#include "src/data/design/CardAssets.h"
#include "src/data/format/ValueDisplay.h"

namespace game {

class SpellTrainingHelper {
public:
    SpellTrainingHelper() = delete;
    static std::string getStringSpellTrainingEffect(const SpellTrainingAsset& spellTrainingAsset) {
        return display::getFormattedText(spellTrainingAsset.buffEffect);
    }
};

}  // namespace game
