#pragma once
// The run's spell weapons. Its late start-up step has nothing to prepare yet.
namespace game {

class SpellHelper {
public:
    SpellHelper() = delete;
    static void lateInit() {}
};

}  // namespace game
