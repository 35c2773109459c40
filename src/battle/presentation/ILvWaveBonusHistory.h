#pragma once
// One collected wave bonus in the history panel: its name and what it does.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

struct WaveBonusAsset;

class ILvWaveBonusHistory : public engine::Behaviour {
public:
    // Set by the template.
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textEffect;

    void setData(const WaveBonusAsset& asset);
};

}  // namespace game
