#pragma once
// A design file as read: every value one node in a flat list, each container's members straight after it
// (an object's as key and value in turn), strings kept as places in the file's text. A file is read once
// at start-up and its records taken straight from it, so it is built without a heap allocation per value
// and freed in a few, where nlohmann's values, maps and strings cost most of the start-up's reading.
// A text the quick reader leaves (malformed, a byte order mark, a number at the edge of its range) is read
// by nlohmann and its value copied in, so both readings give the same values, the same number kinds and the
// last of a repeated key, and the caller's refusal of a malformed text stands as it was.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class DataTree {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Unsigned, Integer, Float, String, Array, Object, Key };

    struct Node {
        Kind kind = Kind::Null;
        bool boolean = false;
        bool decoded = false;  // its text is in the decoded strings, not the file's text
        std::uint32_t end = 0;     // one past the last node of its subtree
        std::uint32_t parent = 0;  // the container holding it (the root holds itself)
        std::uint32_t offset = 0, length = 0;  // a string's or key's text; a container's member count in length
        union {
            std::uint64_t unsignedValue = 0;
            std::int64_t integerValue;
            double floatValue;
        };
    };
    using Index = std::uint32_t;

    // The tree of `text` when the quick reader takes it on and it nests no deeper than maxDepth; the text
    // then moves into the tree, and is left as it was otherwise.
    static std::optional<DataTree> readQuickly(std::string name, std::string& text, std::size_t maxDepth);
    // The tree of a value nlohmann has read.
    static DataTree fromJson(std::string name, const nlohmann::json& value);

    const std::string& name() const { return name_; }
    const Node& node(Index at) const { return nodes_[at]; }
    std::string_view text(Index at) const;

    // The value of the object's last member called `key` (as nlohmann keeps the last of a repeated key).
    std::optional<Index> member(Index object, std::string_view key) const;
    // The index of each item of an array, in order.
    std::vector<Index> items(Index array) const;
    // The keys of an object once each, sorted, as nlohmann's map holds them.
    std::vector<std::string> keys(Index object) const;
    // The members of an object as nlohmann's map holds them: sorted by key, a repeated key once with its
    // last value. In one pass, where a member() for each key would walk the object again.
    std::vector<std::pair<std::string_view, Index>> members(Index object) const;
    // The key a member of an object is found by; the place of an item in its array.
    std::string_view keyOf(Index value) const { return text(value - 1); }
    std::size_t positionOf(Index item) const;

    // The value as nlohmann holds it, for messages that show it and readers of their own.
    nlohmann::json json(Index at) const;

private:
    class Reader;
    DataTree(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
    Index add(Kind kind, Index parent);
    void addJson(const nlohmann::json& value, Index parent);

    std::string name_;
    std::string text_;
    std::string decoded_;  // strings with escapes, as they read
    std::vector<Node> nodes_;
};

}  // namespace engine
