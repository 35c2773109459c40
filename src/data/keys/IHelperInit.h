#pragma once

namespace game {

// A data module's two start-up steps, called in the start-up order.
class IHelperInit {
public:
    virtual ~IHelperInit() = default;
    virtual void init() = 0;
    virtual void lateInit() = 0;
};

}  // namespace game
