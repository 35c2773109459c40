#pragma once
// One entry of a weighted random table: a value and its relative weight, fixed at construction. Weights are
// not validated; zero and negative weights are kept as given.

namespace game {

template <class T>
class WeightedObject {
public:
    WeightedObject(T obj_, float weight_) : obj(obj_), weight(weight_) {}

    T GetObject() const { return obj; }
    float GetWeight() const { return weight; }

private:
    T obj;
    float weight;
};

}  // namespace game
