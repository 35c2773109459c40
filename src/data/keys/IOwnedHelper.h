#pragma once

namespace game {

// Whether an item id is owned, and the way to own it.
class IOwnedHelper {
public:
    virtual ~IOwnedHelper() = default;
    virtual bool isOwned(int id) const = 0;
    virtual void setOwned(int id) = 0;
};

}  // namespace game
