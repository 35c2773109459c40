#pragma once
// The partner a feature's design needs: the registered singleton T it works with (the run for a battle, the
// board for a tile). partner<T>(feature) hands it out as T::instance() does; when it is missing, the
// engine's error log names the feature and the partner, once per feature and world, and the feature stops
// where it stands. So a scene built without the partner shows up at once instead of quietly playing another
// way. Features whose design lets the partner be absent (a window the lobby opens too) read T::instance()
// and keep their null check.
//
//     GcQuorl* run = partner<GcQuorl>("GcBattle");
//     if (!run) return;  // told in the log
#include <string_view>
#include <typeindex>

namespace game {

void reportMissingPartner(std::string_view feature, std::type_index partnerType);

template <class T>
T* partner(std::string_view feature) {
    T* found = T::instance();
    if (!found) reportMissingPartner(feature, typeid(T));
    return found;
}

}  // namespace game
