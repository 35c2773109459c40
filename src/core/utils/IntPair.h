#pragma once

namespace game {

// Two ints: rows of small fixed tables.
struct IntPair {
    int first = 0;
    int second = 0;

    IntPair() = default;
    IntPair(int first_, int second_) : first(first_), second(second_) {}
    bool operator==(const IntPair&) const = default;
};

}  // namespace game
