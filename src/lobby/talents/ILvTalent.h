#pragma once
// One talent row: an account level, its chain of talents bought in order (the first after the previous
// row's last), and on some rows a side talent that also needs the side talent two rows up.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/data/design/ProgressionAssets.h"
#include "src/lobby/talents/ILvTalentSingle.h"

namespace game {

class UiListTalent;

class ILvTalent : public engine::Behaviour {
public:
    std::vector<engine::Ref<ILvTalentSingle>> listTalentSingle;
    engine::Ref<ILvTalentSingle> itemRight;
    engine::Ref<engine::Text> textLevel;
    const TalentAsset* talentAsset = nullptr;
    int index = 0;
    engine::Ref<ILvTalent> previousRow;
    engine::Ref<ILvTalent> nextRow;
    engine::Ref<UiListTalent> listTalent;

    void onEnable() override {
        if (talentAsset) updateUi();
    }
    ILvTalent* setData(UiListTalent* list, const TalentAsset& asset, int rowIndex);
    void updateUi();
    void updateTalentRight();
    bool isChainUnlocked() const;
};

}  // namespace game
