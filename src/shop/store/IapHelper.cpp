#include "src/shop/store/IapHelper.h"

#include <string>

#include "engine/storage/PlayerPrefs.h"

namespace game {

PurchasingGoodCache IapHelper::getCachedPurchasingGood() {
    PurchasingGoodCache good;
    good.deserialize(engine::PlayerPrefs::getInt(std::string(kPurchasingGoodKey), 0));
    return good;
}

}  // namespace game
