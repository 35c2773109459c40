#pragma once
// The registered behaviour of type T in the running engine's world, held by weak handle: it reads absent
// from the moment its object is destroyed, so a destroyed instance is never handed out, and the next
// candidate takes the empty slot whatever the rule. Every behaviour singleton of the game (SingletonBehaviour,
// PopupSingleton and the start-up objects) registers here, under the rule its type states:
//   LastWins          a newer candidate replaces the registered one, which is neither destroyed nor told;
//   FirstWins         a later candidate is refused and left as it is;
//   FirstWinsDestroy  a later candidate is refused and its whole object destroyed.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "src/core/services/GameServices.h"

namespace game {

enum class SingletonRule { LastWins, FirstWins, FirstWinsDestroy };

template <class T>
class SingletonSlot {
public:
    SingletonSlot() = delete;

    static T* instance() {
        GameServices* services = GameServices::find();
        Held* held = services ? services->peek<Held>() : nullptr;
        return held ? held->ref.get() : nullptr;
    }

    // Offers candidate under rule; true when it is the registered instance afterwards.
    static bool claim(T* candidate, SingletonRule rule) {
        engine::Ref<T>& slot = GameServices::current().get<Held>().ref;
        T* current = slot.get();
        if (current == candidate) return true;
        if (!current || rule == SingletonRule::LastWins) {
            slot = candidate;
            return true;
        }
        if (rule == SingletonRule::FirstWinsDestroy) engine::Object::destroy(candidate->gameObject());
        return false;
    }

private:
    struct Held {
        engine::Ref<T> ref;
    };
};

}  // namespace game
