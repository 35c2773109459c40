#pragma once
// The learn panel of one research node: its effect, its two prices and the learn button while learnable.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class AbilityHolder;

class PanelAbilityInfo : public engine::Behaviour {
public:
    static constexpr float kToastSeconds = 1.5f;

    engine::Ref<engine::Text> textEffect;
    engine::Ref<engine::Text> textAbilityPointPrice;
    engine::Ref<engine::Text> textGoldPrice;
    engine::Ref<engine::GameObject> buttonLearn;
    engine::Ref<AbilityHolder> abilityHolder;

    void show(AbilityHolder* holder);
    void hide() { gameObject()->setActive(false); }
    // Both prices are checked before either is spent.
    void onClickButtonLearn();
};

}  // namespace game
