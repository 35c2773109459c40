#pragma once
// The autoplay's part for the run's party: it claims the start-of-run heroes as soon as the pick offers
// them, and reports every hero and card that joins or leaves the party.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace app {

class PartyAutoplay : public engine::Behaviour,
                      public game::IEventListener<game::OnPurchaseHeroEvent>,
                      public game::IEventListener<game::OnRemoveHero>,
                      public game::IEventListener<game::OnPurchaseMagicCardEvent>,
                      public game::IEventListener<game::OnRemoveMagicCard> {
public:
    using Output = std::function<void(const std::string&)>;
    Output output;

    void update() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(game::OnPurchaseHeroEvent e) override;
    void OnEvent(game::OnRemoveHero e) override;
    void OnEvent(game::OnPurchaseMagicCardEvent e) override;
    void OnEvent(game::OnRemoveMagicCard e) override;

private:
    void say(const std::string& line) {
        if (output) output(line);
    }
};

}  // namespace app
