#pragma once
// A level entry of the play-mode window: its locked, current and cleared buttons and a hero's picture, set
// by the window's layout; neither its data nor a tap changes anything.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {

class ItemSelectLevel : public engine::Behaviour {
public:
    engine::Ref<ButtonText> buttonLock;
    engine::Ref<ButtonText> buttonNow;
    engine::Ref<ButtonText> buttonClear;
    engine::Ref<engine::Image> characterPreview;
    int level = 0;

    void setData(int) {}
    void onClick() {}
};

}  // namespace game
