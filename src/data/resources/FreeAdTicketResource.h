#pragma once
// Tickets that skip an ad; bought in packs for diamonds.
#include <vector>

#include "engine/resources/TextTable.h"
#include "src/core/utils/IntPair.h"
#include "src/data/DataEvents.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/resources/ResourceHelper.h"

namespace game {

class FreeAdTicketResource : public ResourceHelper<FreeAdTicketResource> {
public:
    // The packs by index: (tickets, diamond price).
    static const std::vector<IntPair>& ticketPacks() {
        static const std::vector<IntPair> packs = {{5, 300}, {10, 500}, {20, 900}};
        return packs;
    }

    std::string getDisplayName() const override { return engine::Texts::get("resource.FreeAdTicket"); }
    std::string getSaveName() const override { return std::string(SaveKeys::Resource::kFreeAdTicket); }
    void instanceRefreshUi() override { DataEvents::refreshAll(CounterWidget::UiResourceFreeAdTicket); }
};

}  // namespace game
