#pragma once
// A listener of the event bus. A class hears several event types by deriving IEventListener<T> once per type.
#include <cstdint>

namespace game {

class IEventListenerBase {
public:
    IEventListenerBase() = default;
    IEventListenerBase(const IEventListenerBase&) {}  // a copy is a new listener, registered nowhere
    IEventListenerBase& operator=(const IEventListenerBase&) { return *this; }
    // Leaves every list it is still in, so a freed listener is never called.
    virtual ~IEventListenerBase();

private:
    friend class EventManager;
    std::uint32_t registrations_ = 0;
};

template <class T>
class IEventListener : public virtual IEventListenerBase {
public:
    virtual void OnEvent(T newEvent) = 0;
};

}  // namespace game
