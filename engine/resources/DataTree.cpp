/*
 * Keeps a JSON document as one flat list of nodes in reading order, with each container directly
 * before its contents. A node's end is the index just past everything inside it, so a walk jumps
 * from sibling to sibling without visiting what lies between. In an object the children alternate,
 * each key followed by its value. Strings are an offset and a length into the source text or into
 * a second string of decoded ones. The list is built by the quick Reader or from a parsed nlohmann
 * value, and the lookups work the same on both.
 */
#include "engine/resources/DataTree.h"

#include <algorithm>

#include "engine/platform/JsonQuickParse.h"

namespace engine {

// Takes on exactly the texts engine::readJsonQuickly takes on, and reads them to the same values.
class DataTree::Reader : jsonquick::Scanner {
public:
    // Scans the tree's own text_, not the caller's string, so that the offsets readString() takes
    // from begin_ fit the text the tree keeps.
    Reader(DataTree& tree, std::size_t maxDepth) : Scanner(tree.text_), tree_(tree), maxDepth_(maxDepth) {}

    // One value and nothing but space around it: anything left over makes the read fail. The root
    // becomes node 0 and is its own parent.
    bool document() {
        skipSpace();
        if (!readValue(0, 0)) return false;
        skipSpace();
        return at_ == end_;
    }

private:
    // depth counts the containers around the value. The root object is at depth 1, so with a limit
    // of 8 a ninth container inside the others is refused.
    bool readValue(Index parent, std::size_t depth) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{': return readObject(parent, depth + 1);
            case '[': return readArray(parent, depth + 1);
            case '"': return readString(Kind::String, parent);
            case 't': return readBoolean(parent, true, "true");
            case 'f': return readBoolean(parent, false, "false");
            // The node is added before the word is checked. A node left by a misspelt word does
            // not matter, as a failed read drops the whole tree.
            case 'n': tree_.add(Kind::Null, parent); return literal("null");
            default: return readNumber(parent);
        }
    }

    bool readBoolean(Index parent, bool value, std::string_view word) {
        tree_.nodes_[tree_.add(Kind::Boolean, parent)].boolean = value;
        return literal(word);
    }

    // Called once the contents are in. It takes an index because adding nodes can move the list
    // and leave an earlier reference dangling. For {"a":1,"b":[2,3]} the nodes are 0 object, 1
    // key, 2 number, 3 key, 4 array, 5 and 6 numbers; the object closes with length 2 and end 7.
    void close(Index container, std::uint32_t members) {
        Node& node = tree_.nodes_[container];
        node.length = members;
        node.end = static_cast<Index>(tree_.nodes_.size());
    }

    bool readObject(Index parent, std::size_t depth) {
        // Tested before the node is added and before going deeper, which bounds the recursion on
        // nested input.
        if (depth > maxDepth_) return false;
        ++at_;
        const Index object = tree_.add(Kind::Object, parent);
        std::uint32_t members = 0;
        skipSpace();
        // The empty object is handled apart, because the loop below insists on a key. That also
        // refuses a comma right before the closing brace.
        if (at_ != end_ && *at_ == '}') {
            ++at_;
            close(object, members);
            return true;
        }
        for (;;) {
            if (at_ == end_ || *at_ != '"') return false;
            // Key and value both get the object as parent, and the value follows at the key's
            // index plus 1. The lookups rely on that pairing.
            if (!readString(Kind::Key, object)) return false;
            skipSpace();
            if (at_ == end_ || *at_ != ':') return false;
            ++at_;
            skipSpace();
            if (!readValue(object, depth)) return false;
            ++members;
            skipSpace();
            if (at_ == end_) return false;
            if (*at_ == '}') {
                ++at_;
                close(object, members);
                return true;
            }
            if (*at_ != ',') return false;
            ++at_;
            skipSpace();
        }
    }

    // Works as readObject() does, but without keys: each child is an item, and length counts them.
    bool readArray(Index parent, std::size_t depth) {
        if (depth > maxDepth_) return false;
        ++at_;
        const Index array = tree_.add(Kind::Array, parent);
        std::uint32_t items = 0;
        skipSpace();
        if (at_ != end_ && *at_ == ']') {
            ++at_;
            close(array, items);
            return true;
        }
        for (;;) {
            if (!readValue(array, depth)) return false;
            ++items;
            skipSpace();
            if (at_ == end_) return false;
            if (*at_ == ']') {
                ++at_;
                close(array, items);
                return true;
            }
            if (*at_ != ',') return false;
            ++at_;
            skipSpace();
        }
    }

    // A string without escapes stays where it is in the text; one with escapes is spelled out in the
    // decoded strings.
    bool readString(Kind kind, Index parent) {
        std::string_view plain;
        std::string spelled;
        bool escaped = false;
        if (!scanString(plain, spelled, escaped)) return false;
        // The reference is taken after the scan and no node is added while it is in use, so it
        // stays valid.
        Node& node = tree_.nodes_[tree_.add(kind, parent)];
        node.decoded = escaped;
        if (escaped) {
            // Offsets and lengths are 32 bits wide, so both the text and the decoded strings must
            // stay below 4 GiB.
            node.offset = static_cast<std::uint32_t>(tree_.decoded_.size());
            node.length = static_cast<std::uint32_t>(spelled.size());
            tree_.decoded_ += spelled;
        } else {
            node.offset = static_cast<std::uint32_t>(plain.data() - begin_);
            node.length = static_cast<std::uint32_t>(plain.size());
        }
        return true;
    }

    // Exactly one of the three value fields is filled, the one that matches the node's kind.
    bool readNumber(Index parent) {
        Number value;
        if (!scanNumber(value)) return false;
        Node& node = tree_.nodes_[tree_.add(kind(value.kind), parent)];
        switch (value.kind) {
            case Number::Kind::Unsigned: node.unsignedValue = value.unsignedValue; break;
            case Number::Kind::Integer: node.integerValue = value.integerValue; break;
            case Number::Kind::Float: node.floatValue = value.floatValue; break;
        }
        return true;
    }

    static Kind kind(Number::Kind number) {
        switch (number) {
            case Number::Kind::Unsigned: return Kind::Unsigned;
            case Number::Kind::Integer: return Kind::Integer;
            case Number::Kind::Float: break;
        }
        return Kind::Float;
    }

    DataTree& tree_;
    std::size_t maxDepth_;
};

// Moves text into the tree. On success the caller's string is used up; on failure it is moved back
// whole, so that another parser can try it.
std::optional<DataTree> DataTree::readQuickly(std::string name, std::string& text, std::size_t maxDepth) {
    DataTree tree(std::move(name), std::move(text));
    // The shipped files hold a value for every dozen bytes or so: room for them all at once, rather than
    // the list moving and faulting in new pages as it doubles.
    tree.nodes_.reserve(tree.text_.size() / 10 + 1);
    // Nodes hold offsets and not pointers, so they still fit after the tree is moved out to the
    // caller.
    if (Reader(tree, maxDepth).document()) return tree;
    text = std::move(tree.text_);
    return std::nullopt;
}

// There is no source text here, so all strings go into decoded_. nlohmann has already dropped
// repeated keys.
DataTree DataTree::fromJson(std::string name, const nlohmann::json& value) {
    DataTree tree(std::move(name), "");
    tree.addJson(value, 0);
    return tree;
}

// Returns an index, as a reference would not outlast the next add(). The end set here is final for
// keys and plain values; containers move it on when they are complete.
DataTree::Index DataTree::add(Kind kind, Index parent) {
    const auto at = static_cast<Index>(nodes_.size());
    Node& node = nodes_.emplace_back();
    node.kind = kind;
    node.parent = parent;
    node.end = at + 1;
    return at;
}

// Calls itself for each nested value and sets no limit, so a caller with outside input must check
// the depth beforehand.
void DataTree::addJson(const nlohmann::json& value, Index parent) {
    auto spell = [this](Index at, const std::string& text) {
        Node& node = nodes_[at];
        node.decoded = true;
        node.offset = static_cast<std::uint32_t>(decoded_.size());
        node.length = static_cast<std::uint32_t>(text.size());
        decoded_ += text;
    };
    switch (value.type()) {
        case nlohmann::json::value_t::object: {
            const Index at = add(Kind::Object, parent);
            for (const auto& [key, member] : value.items()) {
                spell(add(Kind::Key, at), key);
                addJson(member, at);
            }
            // Written after the members, through the index again, since the calls in between may
            // have moved the list.
            nodes_[at].length = static_cast<std::uint32_t>(value.size());
            nodes_[at].end = static_cast<Index>(nodes_.size());
            return;
        }
        case nlohmann::json::value_t::array: {
            const Index at = add(Kind::Array, parent);
            for (const auto& item : value) addJson(item, at);
            nodes_[at].length = static_cast<std::uint32_t>(value.size());
            nodes_[at].end = static_cast<Index>(nodes_.size());
            return;
        }
        case nlohmann::json::value_t::string: spell(add(Kind::String, parent), value.get_ref<const std::string&>()); return;
        case nlohmann::json::value_t::boolean: nodes_[add(Kind::Boolean, parent)].boolean = value.get<bool>(); return;
        case nlohmann::json::value_t::number_unsigned: nodes_[add(Kind::Unsigned, parent)].unsignedValue = value.get<std::uint64_t>(); return;
        case nlohmann::json::value_t::number_integer: nodes_[add(Kind::Integer, parent)].integerValue = value.get<std::int64_t>(); return;
        case nlohmann::json::value_t::number_float: nodes_[add(Kind::Float, parent)].floatValue = value.get<double>(); return;
        default: add(Kind::Null, parent); return;
    }
}

// Meant for String and Key nodes. The view points into the tree's strings and must not be used
// after the tree is gone.
std::string_view DataTree::text(Index at) const {
    const Node& node = nodes_[at];
    const std::string& chars = node.decoded ? decoded_ : text_;
    return std::string_view(chars.data() + node.offset, node.length);
}

// Returns the index of the value, not of its key. The node must be an Object, because the walk
// takes nodes in pairs: in the example of close() it looks at key 1, then at nodes_[2].end = 3,
// and stops at nodes_[4].end = 7.
std::optional<DataTree::Index> DataTree::member(Index object, std::string_view key) const {
    std::optional<Index> found;
    // Every key is looked at, as the last of a repeated one counts; most are told apart by length alone.
    for (Index at = object + 1; at < nodes_[object].end; at = nodes_[at + 1].end)
        if (nodes_[at].length == key.size() && text(at) == key) found = at + 1;
    return found;
}

std::vector<DataTree::Index> DataTree::items(Index array) const {
    std::vector<Index> out;
    out.reserve(nodes_[array].length);
    // Items have no keys, so each one's own end leads to the next, past anything nested inside it.
    for (Index at = array + 1; at < nodes_[array].end; at = nodes_[at].end) out.push_back(at);
    return out;
}

// Sorted and without repeats, as members() delivers them.
std::vector<std::string> DataTree::keys(Index object) const {
    std::vector<std::string> out;
    for (const auto& [key, value] : members(object)) out.emplace_back(key);
    return out;
}

// Gives the members as an nlohmann object would: sorted by key, with the last of a repeated key.
// Keys b, a, b with values 1, 2, 3 come out as a = 2, b = 3. length counts repeats too, so it is
// an upper bound for the result.
std::vector<std::pair<std::string_view, DataTree::Index>> DataTree::members(Index object) const {
    std::vector<std::pair<std::string_view, Index>> all;
    all.reserve(nodes_[object].length);
    for (Index at = object + 1; at < nodes_[object].end; at = nodes_[at + 1].end) all.emplace_back(text(at), at + 1);
    const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
    // A table written in key order (the art table's pictures) is taken as it stands.
    if (!std::is_sorted(all.begin(), all.end(), byKey)) std::stable_sort(all.begin(), all.end(), byKey);
    std::vector<std::pair<std::string_view, Index>> out;
    out.reserve(all.size());
    for (const auto& member : all) {
        if (!out.empty() && out.back().first == member.first) out.back() = member;
        else out.push_back(member);
    }
    return out;
}

// Counts the siblings before the item, giving its zero-based place in an array: for node 6 in the
// array at 4 it passes node 5 and returns 1. In an object keys and values would each count. The
// time grows with the position.
std::size_t DataTree::positionOf(Index item) const {
    std::size_t position = 0;
    for (Index at = nodes_[item].parent + 1; at < item; at = nodes_[at].end) ++position;
    return position;
}

// Rebuilds an nlohmann value from the node and everything inside it, copying the strings, so the
// result does not depend on the tree.
nlohmann::json DataTree::json(Index at) const {
    const Node& node = nodes_[at];
    switch (node.kind) {
        case Kind::Boolean: return node.boolean;
        case Kind::Unsigned: return node.unsignedValue;
        case Kind::Integer: return node.integerValue;
        case Kind::Float: return node.floatValue;
        case Kind::String:
        case Kind::Key: return std::string(text(at));
        case Kind::Array: {
            nlohmann::json out = nlohmann::json::array();
            for (Index item : items(at)) out.push_back(json(item));
            return out;
        }
        case Kind::Object: {
            nlohmann::json out = nlohmann::json::object();
            // Assigning by key lets a later repeat overwrite an earlier one, in agreement with
            // member() and members().
            for (Index key = at + 1; key < node.end; key = nodes_[key + 1].end) out[std::string(text(key))] = json(key + 1);
            return out;
        }
        case Kind::Null: break;
    }
    return nullptr;
}

}  // namespace engine
