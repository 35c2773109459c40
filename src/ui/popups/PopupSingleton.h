#pragma once
// Static access to the newest popup of type T (T derives PopupSingleton<T>); absent once that popup is destroyed.
#include "engine/core/Ref.h"
#include "src/ui/popups/Popup.h"

namespace game {

template <class T>
class PopupSingleton : public Popup {
public:
    static T* instance() { return registered().get(); }

    // The creation step: registers this popup, replacing any earlier one. Deriving popups call it first.
    void awake() override { registered() = static_cast<T*>(this); }

protected:
    PopupSingleton() = default;

private:
    static engine::Ref<T>& registered() {
        static engine::Ref<T> ref;
        return ref;
    }
};

}  // namespace game
