#pragma once
// Static access to the newest popup of type T (T derives PopupSingleton<T>), through the world's
// SingletonSlot under the last-wins rule; absent once that popup is destroyed.
#include "src/core/registries/SingletonSlot.h"
#include "src/ui/popups/Popup.h"

namespace game {

template <class T>
class PopupSingleton : public Popup {
public:
    static T* instance() { return SingletonSlot<T>::instance(); }

    // The creation step: registers this popup, replacing any earlier one. Deriving popups call it first.
    void awake() override { SingletonSlot<T>::claim(static_cast<T*>(this), SingletonRule::LastWins); }

protected:
    PopupSingleton() = default;
};

}  // namespace game
