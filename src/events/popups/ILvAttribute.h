#pragma once
// One stat row of the in-run hero information: the stat's name and its value, on one of two alternating
// backgrounds.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class ItemNode;

class ILvAttribute : public engine::Behaviour {
public:
    engine::Ref<ItemNode> itemNodeFrame;
    engine::Ref<engine::Text> textDescription;
    engine::Ref<engine::Text> textValue;

    // A stat's enum name as words: "AtkSpeed" reads "Atk Speed".
    static std::string FormatString(const std::string& input);

    void setData(const std::string& textAttribute, const std::string& value);
};

}  // namespace game
