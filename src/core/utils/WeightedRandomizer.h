#pragma once
// A weighted random table: entries in insertion order, drawn with a probability proportional to their weight.
// A draw sums the weights afresh in single precision and makes one engine::Random float draw, none for a
// table of zero or one entry. Enumerating yields the entries; changing the table during an enumeration makes
// the enumeration's next step throw std::logic_error instead of reading a changed list.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "src/core/utils/WeightedObject.h"

namespace game {

template <class T>
class WeightedRandomizer {
public:
    class Enumerator;

    WeightedRandomizer() = default;
    explicit WeightedRandomizer(const std::vector<WeightedObject<T>>& objects_) : objects(objects_) {}
    // One entry per value, each weighing 1 / n in single precision.
    explicit WeightedRandomizer(const std::vector<T>& values) {
        if (values.empty()) return;
        const float weight = 1.0f / static_cast<float>(values.size());
        objects.reserve(values.size());
        for (const T& v : values) objects.emplace_back(v, weight);
    }

    void Add(T obj, float weight) {
        objects.emplace_back(obj, weight);
        ++version_;
    }
    void Add(const WeightedObject<T>& weightedObject) { Add(weightedObject.GetObject(), weightedObject.GetWeight()); }
    // Appends unless an entry with the same value and the same weight is already held.
    void AddOnce(T obj, float weight) {
        for (const auto& entry : objects)
            if (entry.GetObject() == obj && entry.GetWeight() == weight) return;
        Add(obj, weight);
    }

    // Removes the last entry whose value equals objToRemove.
    bool Remove(const T& objToRemove) {
        for (std::size_t i = objects.size(); i-- > 0;)
            if (objects[i].GetObject() == objToRemove) {
                objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
                ++version_;
                return true;
            }
        return false;
    }
    void RemoveAt(int index) {
        checkIndex(index, "WeightedRandomizer.RemoveAt");
        objects.erase(objects.begin() + index);
        ++version_;
    }

    // The entry at index clamped into 0 .. Count - 1; std::out_of_range on an empty table.
    const WeightedObject<T>& Get(int index) const {
        if (objects.empty()) throw std::out_of_range("WeightedRandomizer.Get: the table is empty");
        if (index < 0) index = 0;
        if (index > Count() - 1) index = Count() - 1;
        return objects[static_cast<std::size_t>(index)];
    }
    // Not clamped: std::out_of_range outside 0 .. Count - 1.
    T operator[](int key) const {
        checkIndex(key, "WeightedRandomizer[]");
        return objects[static_cast<std::size_t>(key)].GetObject();
    }
    T Item(int key) const { return (*this)[key]; }

    int Count() const { return static_cast<int>(objects.size()); }
    void clear() {
        objects.clear();
        ++version_;
    }

    T getRandomObject() const {
        if (objects.empty()) return T{};
        if (objects.size() == 1) return objects.front().GetObject();
        float total = 0;
        for (const auto& entry : objects) total += entry.GetWeight();
        const float r = engine::Random::range(0.0f, total);
        float running = 0;
        for (const auto& entry : objects) {
            running += entry.GetWeight();
            if (r <= running) return entry.GetObject();
        }
        return objects.back().GetObject();  // reached only with negative weights
    }

    // A draw whose value is then removed with Remove (its last entry, which need not be the one drawn).
    T TakeRandomObject() {
        T v = getRandomObject();
        Remove(v);
        return v;
    }

    Enumerator GetEnumerator() const { return Enumerator(this, 0); }
    Enumerator begin() const { return Enumerator(this, 0); }
    Enumerator end() const { return Enumerator(this, objects.size()); }

private:
    void checkIndex(int index, const char* what) const {
        if (index < 0 || index >= Count()) throw std::out_of_range(std::string(what) + ": index outside the table");
    }

    std::vector<WeightedObject<T>> objects;
    std::uint64_t version_ = 0;
};

template <class T>
class WeightedRandomizer<T>::Enumerator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = WeightedObject<T>;
    using difference_type = std::ptrdiff_t;
    using pointer = const WeightedObject<T>*;
    using reference = const WeightedObject<T>&;

    Enumerator() = default;

    reference operator*() const {
        check();
        return table_->objects.at(index_);
    }
    pointer operator->() const { return &**this; }
    Enumerator& operator++() {
        check();
        ++index_;
        return *this;
    }
    bool operator==(const Enumerator& o) const {
        check();
        return table_ == o.table_ && (index_ == o.index_ || (atEnd() && o.atEnd()));
    }

private:
    friend class WeightedRandomizer<T>;
    Enumerator(const WeightedRandomizer* table, std::size_t index)
        : table_(table), index_(index), version_(table->version_) {}

    bool atEnd() const { return index_ >= table_->objects.size(); }
    void check() const {
        if (table_ && table_->version_ != version_)
            throw std::logic_error("WeightedRandomizer: the table was changed during its enumeration");
    }

    const WeightedRandomizer* table_ = nullptr;
    std::size_t index_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace game
