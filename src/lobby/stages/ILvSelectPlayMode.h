#pragma once
// One play mode of the play-mode window: shown locked from its start; a tap runs the action set for it, and
// nothing when none was set.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/data/stages/PlayMode.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class ILvSelectPlayMode : public engine::Behaviour {
public:
    PlayMode playMode = PlayMode::None;
    engine::Ref<ItemNode> nodeUnLockPlayMode;
    std::function<void()> callBack;

    void start() override;
    void setCallBack(std::function<void()> action) { callBack = std::move(action); }
    void onClick();
};

}  // namespace game
