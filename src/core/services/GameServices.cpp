#include "src/core/services/GameServices.h"

namespace game {

GameServices::~GameServices() {
    // Newest first, each unlisted before it goes, so a piece freed late finds no freed neighbour.
    while (!owned_.empty()) {
        std::unique_ptr<HolderBase> last = std::move(owned_.back());
        owned_.pop_back();
        for (HolderBase*& slot : byType_)
            if (slot == last.get()) slot = nullptr;
        last.reset();
    }
}

void GameServices::store(std::size_t id, std::unique_ptr<HolderBase> holder) {
    if (id >= byType_.size()) byType_.resize(id + 1, nullptr);
    byType_[id] = holder.get();
    owned_.push_back(std::move(holder));
}

}  // namespace game
