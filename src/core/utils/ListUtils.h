#pragma once
// Operations over lists (std::vector), plain arrays (spans), two-dimensional arrays and maps. Random draws go
// to engine::Random's integer form (lower bound included, upper excluded); their number and order are game
// behaviour and are stated per operation. A "null list" is a null pointer to a list.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "src/core/utils/Array2D.h"

namespace game {

template <class K, class T>
using ExtractDelegate = std::function<K(const T& obj)>;

class ListUtils {
public:
    ListUtils() = delete;

    template <class T>
    static void addUnique(std::vector<T>& list, const T& t) {
        if (std::find(list.begin(), list.end(), t) == list.end()) list.push_back(t);
    }
    template <class T>
    static void addAllUnique(std::vector<T>& list, const std::vector<T>& listAdd) {
        for (const T& t : listAdd) addUnique(list, t);
    }
    template <class Map, class Key, class Value>
    static void addOrReplace(Map& dictionary, const Key& t, const Value& k) {
        dictionary.insert_or_assign(t, k);
    }

    template <class T, class Pred>
    static std::vector<T> filter(const std::vector<T>& list, Pred predicate) {
        std::vector<T> out;
        for (const T& t : list)
            if (predicate(t)) out.push_back(t);
        return out;
    }
    template <class T, class Pred>
    static std::vector<T> filter(const Array2D<T>& array, Pred predicate) {
        std::vector<T> out;
        for (int r = 0; r < array.rows(); ++r)
            for (int c = 0; c < array.columns(); ++c)
                if (predicate(array.at(r, c))) out.push_back(array.at(r, c));
        return out;
    }

    // start 0 with range -1 is the whole list; otherwise the window of `range` elements from `start`, which
    // must lie inside the list (std::out_of_range otherwise).
    template <class T, class Pred>
    static int countWithFilter(const std::vector<T>& list, Pred match, int start = 0, int range = -1) {
        std::size_t from = 0, to = list.size();
        if (!(start == 0 && range == -1)) {
            if (start < 0 || range < 0 ||
                static_cast<std::size_t>(start) + static_cast<std::size_t>(range) > list.size())
                throw std::out_of_range("ListUtils.countWithFilter: window outside the list");
            from = static_cast<std::size_t>(start);
            to = from + static_cast<std::size_t>(range);
        }
        int n = 0;
        for (std::size_t i = from; i < to; ++i)
            if (match(list[i])) ++n;
        return n;
    }

    template <class T, class Pred>
    static bool containAny(const std::vector<T>& list, Pred match) {
        return std::any_of(list.begin(), list.end(), match);
    }

    template <class T>
    static T getLast(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }

    template <class T, class Pred>
    static bool tryGet(const std::vector<T>& list, Pred match, T& t) {
        for (const T& item : list)
            if (match(item)) {
                t = item;
                return true;
            }
        t = T{};
        return false;
    }

    template <class T, class Pred>
    static int getFirstItemIndexFromFilter(std::span<const T> array, Pred match) {
        for (std::size_t i = 0; i < array.size(); ++i)
            if (match(array[i])) return static_cast<int>(i);
        return -1;
    }
    template <class T, class Pred>
    static int getFirstItemIndexFromFilter(const std::vector<T>& array, Pred match) {
        return getFirstItemIndexFromFilter(std::span<const T>(array), match);
    }

    // One draw in [0, Count); none for an empty or null list, which gives the default value.
    template <class T>
    static T sampleOne(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(engine::Random::range(0, count(list)))];
    }
    template <class T>
    static T sampleOne(const std::vector<T>* list) {
        return list ? sampleOne(*list) : T{};
    }
    // One draw in [0, min(limit, Count)). A limit below 1 is an error (std::invalid_argument).
    template <class T>
    static T sampleOne(const std::vector<T>& list, int limit) {
        if (list.empty()) return T{};
        if (limit < 1) throw std::invalid_argument("ListUtils.sampleOne: limit must be 1 or more");
        return list[static_cast<std::size_t>(engine::Random::range(0, std::min(limit, count(list))))];
    }
    template <class T>
    static T sampleOne(const std::vector<T>* list, int limit) {
        return list ? sampleOne(*list, limit) : T{};
    }

    // One draw in [0, Count); std::out_of_range for an empty list, which is left unchanged.
    template <class T>
    static T takeOne(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("ListUtils.takeOne: the list is empty");
        return takeOne(list, engine::Random::range(0, count(list)));
    }
    template <class T>
    static T takeOne(std::vector<T>& list, int index) {
        if (index < 0 || index >= count(list)) throw std::out_of_range("ListUtils.takeOne: index outside the list");
        T t = std::move(list[static_cast<std::size_t>(index)]);
        list.erase(list.begin() + index);
        return t;
    }

    // `match` once per element in order, then one draw among the matches (none when nothing matched).
    template <class T, class Pred>
    static T getRandomItemWithFilter(const std::vector<T>& list, Pred match) {
        return sampleOne(filter(list, match));
    }
    template <class T, class Pred>
    static int getRandomItemIndexFromFilter(const std::vector<T>& list, Pred match) {
        std::vector<int> indexes;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (match(list[i])) indexes.push_back(static_cast<int>(i));
        if (indexes.empty()) return -1;
        return sampleOne(indexes);
    }

    // One draw per position, the last included: n draws for n elements.
    template <class T>
    static void shuffle(std::vector<T>& list) {
        for (int i = 0; i < count(list); ++i) {
            const int j = engine::Random::range(i, count(list));
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }
    // Two draws per cell, the row before the column: random swaps, not a uniform shuffle.
    template <class T>
    static void shuffle(Array2D<T>& array) {
        for (int i = 0; i < array.rows(); ++i)
            for (int l = 0; l < array.columns(); ++l) {
                const int r = engine::Random::range(0, array.rows());
                const int c = engine::Random::range(0, array.columns());
                std::swap(array.at(i, l), array.at(r, c));
            }
    }

    // A shuffled copy that does not begin with lastItem (unless it occurs more than once): n or n + 1 draws.
    template <class T>
    static std::vector<T> shuffleAvoidRepeat(const std::vector<T>& list, const T* lastItem) {
        std::vector<T> copy = slice(list, 0, -1);
        shuffle(copy);
        if (lastItem && copy.size() > 1 && copy.front() == *lastItem)
            std::swap(copy[0], copy[static_cast<std::size_t>(engine::Random::range(1, count(copy)))]);
        return copy;
    }
    // For pointer elements a null lastItem counts as not given.
    template <class T>
    static std::vector<T> shuffleAvoidRepeat(const std::vector<T>& list, const T& lastItem) {
        if constexpr (std::is_pointer_v<T>)
            if (lastItem == nullptr) return shuffleAvoidRepeat(list, static_cast<const T*>(nullptr));
        return shuffleAvoidRepeat(list, &lastItem);
    }

    // Up to `count` elements in random order: Count draws, none for an empty or null list.
    template <class T>
    static std::vector<T> getRandomList(const std::vector<T>& sourceList, int count) {
        if (sourceList.empty()) return {};
        std::vector<T> copy = sourceList;
        shuffle(copy);
        copy.resize(static_cast<std::size_t>(std::min(std::max(count, 0), ListUtils::count(copy))));
        return copy;
    }
    template <class T>
    static std::vector<T> getRandomList(const std::vector<T>* sourceList, int count) {
        return sourceList ? getRandomList(*sourceList, count) : std::vector<T>{};
    }

    // A shuffled copy cut to min(count, Count) elements; a count of 0 or less still gives one element.
    template <class T>
    static std::vector<T> sample(const std::vector<T>& list, int count) {
        std::vector<T> copy = slice(list, 0, -1);
        shuffle(copy);
        int e = count - 1;
        if (e < 0) e = 0;
        if (e > ListUtils::count(copy)) e = ListUtils::count(copy);
        return slice(copy, 0, e);
    }

    // Elements with start <= i <= end (end -1: the last index); bounds beyond the list are clipped.
    template <class T>
    static std::vector<T> slice(const std::vector<T>& list, int start, int end) {
        const long long last = end == -1 ? static_cast<long long>(list.size()) - 1 : end;
        const long long from = std::max<long long>(start, 0);
        const long long to = std::min<long long>(last, static_cast<long long>(list.size()) - 1);
        if (from > to) return {};
        return std::vector<T>(list.begin() + from, list.begin() + to + 1);
    }

    // `getter` is any callable taking an element (an ExtractDelegate among them).
    template <class T, class Getter>
    static auto extractToList(const std::vector<T>& list, Getter getter) {
        return extractToList(std::span<const T>(list), getter);
    }
    template <class T, class Getter>
    static auto extractToList(std::span<const T> array, Getter getter) {
        std::vector<std::decay_t<std::invoke_result_t<Getter&, const T&>>> out;
        out.reserve(array.size());
        for (const T& t : array) out.push_back(getter(t));
        return out;
    }
    template <class T, class Getter>
    static auto extractToArray(const std::vector<T>& list, Getter getter) {
        return extractToList(list, getter);
    }

    // An integer getter gives the 32-bit sum that wraps on overflow (added unsigned, so the wrap is defined);
    // a real getter gives the single-precision sum. Both add in list order from 0.
    template <class T, class Getter>
    static auto getSumValue(const std::vector<T>& list, Getter getter) {
        using V = std::decay_t<std::invoke_result_t<Getter&, const T&>>;
        if constexpr (std::is_integral_v<V>) {
            std::uint32_t sum = 0;
            for (const T& t : list) sum += static_cast<std::uint32_t>(getter(t));
            return static_cast<std::int32_t>(sum);
        } else {
            float sum = 0;
            for (const T& t : list) sum += static_cast<float>(getter(t));
            return sum;
        }
    }

    // (stop - start) / step values (truncating), from start by step; a step of 0 is an error.
    static std::vector<int> range(int start, int stop, int step) {
        if (step == 0) throw std::invalid_argument("ListUtils.range: step must not be 0");
        const long long n = (static_cast<long long>(stop) - start) / step;
        std::vector<int> out;
        if (n <= 0) return out;
        out.reserve(static_cast<std::size_t>(n));
        for (long long i = 0; i < n; ++i) out.push_back(static_cast<int>(start + i * step));
        return out;
    }
    static std::vector<int> range(int stop, int step) { return range(0, stop, step); }

private:
    template <class T>
    static int count(const std::vector<T>& list) {
        return static_cast<int>(list.size());
    }
};

}  // namespace game
