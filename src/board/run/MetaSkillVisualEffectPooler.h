#pragma once
// The run's pools of status-effect markers: one inactive-reusing pool per marker name, made on first use
// as a child of this object from the skill-visual-effect template of that name.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/core/registries/ObjectPoolerInactive.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/core/utils/EnumNames.h"

namespace game {

class MetaSkillVisualEffectPooler : public SingletonBehaviour<MetaSkillVisualEffectPooler> {
public:
    // An active marker, or null when no template has that name.
    engine::GameObject* pull(std::string_view name);
    // The marker named after the enum value (EffectType::Stun pulls "Stun").
    template <class E>
        requires std::is_enum_v<E>
    engine::GameObject* pull(E value) {
        return pull(std::string_view(enumName(value)));
    }

private:
    std::vector<std::pair<std::string, engine::Ref<ObjectPoolerInactive>>> pools_;
};

}  // namespace game
