#pragma once
// A run hero as a card: its face (figure, name, stars) or its back, turned open by a short flip. A hero the
// run player does not hold yet shows its new marker. The card holds its hero weakly.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class RHero;

class ILvHeroCard : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> listStar;
    engine::Ref<engine::Image> frame_fade;
    engine::Ref<engine::GameObject> groupNew;
    engine::Ref<ItemNode> nodeOpen;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Image> heroPreview;

    void setData(RHero* hero, bool isInstantlyOpen);
    void instantlyOpen(bool isOpen);
    void open(std::function<void()> callback);
    RHero* rHero() const { return rHero_.lock().get(); }

private:
    void updateUi();

    std::weak_ptr<RHero> rHero_;
};

}  // namespace game
