#include "engine/resources/DataTree.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace engine {

// Takes on exactly the texts engine::readJsonQuickly takes on, and reads them to the same values.
class DataTree::Reader {
public:
    Reader(DataTree& tree, std::size_t maxDepth)
        : tree_(tree), begin_(tree.text_.data()), at_(begin_), end_(begin_ + tree.text_.size()), maxDepth_(maxDepth) {}

    bool document() {
        tree_.nodes_.reserve(tree_.text_.size() / 8 + 1);
        skipSpace();
        if (!readValue(0, 0)) return false;
        skipSpace();
        return at_ == end_;
    }

private:
    void skipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    bool literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    bool readValue(Index parent, std::size_t depth) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{': return readObject(parent, depth + 1);
            case '[': return readArray(parent, depth + 1);
            case '"': return readString(tree_.add(Kind::String, parent));
            case 't': return readBoolean(parent, true, "true");
            case 'f': return readBoolean(parent, false, "false");
            case 'n': tree_.add(Kind::Null, parent); return literal("null");
            default: return readNumber(parent);
        }
    }

    bool readBoolean(Index parent, bool value, std::string_view word) {
        tree_.nodes_[tree_.add(Kind::Boolean, parent)].boolean = value;
        return literal(word);
    }

    void close(Index container, std::uint32_t members) {
        Node& node = tree_.nodes_[container];
        node.length = members;
        node.end = static_cast<Index>(tree_.nodes_.size());
    }

    bool readObject(Index parent, std::size_t depth) {
        if (depth > maxDepth_) return false;
        ++at_;
        const Index object = tree_.add(Kind::Object, parent);
        std::uint32_t members = 0;
        skipSpace();
        if (at_ != end_ && *at_ == '}') {
            ++at_;
            close(object, members);
            return true;
        }
        for (;;) {
            if (at_ == end_ || *at_ != '"') return false;
            if (!readString(tree_.add(Kind::Key, object))) return false;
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

    static bool continuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF) { return c >= low && c <= high; }

    // The length of the well-formed UTF-8 sequence at at_ (the ranges nlohmann accepts), 0 when there is none.
    std::size_t sequenceLength() const {
        const auto* s = reinterpret_cast<const unsigned char*>(at_);
        const std::size_t left = static_cast<std::size_t>(end_ - at_);
        const unsigned char c = s[0];
        if (c >= 0xC2 && c <= 0xDF) return left >= 2 && continuation(s[1]) ? 2 : 0;
        if (c >= 0xE0 && c <= 0xEF) {
            if (left < 3) return 0;
            const unsigned char low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
            return continuation(s[1], low, high) && continuation(s[2]) ? 3 : 0;
        }
        if (c >= 0xF0 && c <= 0xF4) {
            if (left < 4) return 0;
            const unsigned char low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
            return continuation(s[1], low, high) && continuation(s[2]) && continuation(s[3]) ? 4 : 0;
        }
        return 0;
    }

    bool hex4(unsigned& out) {
        if (end_ - at_ < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *at_++;
            out <<= 4;
            if (c >= '0' && c <= '9') out |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') out |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') out |= static_cast<unsigned>(c - 'A' + 10);
            else return false;
        }
        return true;
    }

    static void appendUtf8(std::string& text, unsigned code) {
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool escape(std::string& text) {
        if (at_ == end_) return false;
        switch (*at_++) {
            case '"': text += '"'; return true;
            case '\\': text += '\\'; return true;
            case '/': text += '/'; return true;
            case 'b': text += '\b'; return true;
            case 'f': text += '\f'; return true;
            case 'n': text += '\n'; return true;
            case 'r': text += '\r'; return true;
            case 't': text += '\t'; return true;
            case 'u': {
                unsigned code = 0;
                if (!hex4(code)) return false;
                if (code >= 0xDC00 && code <= 0xDFFF) return false;
                if (code >= 0xD800 && code <= 0xDBFF) {
                    unsigned low = 0;
                    if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
                    at_ += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(text, code);
                return true;
            }
            default: return false;
        }
    }

    // A string without escapes stays where it is in the text; one with escapes is spelled out in the
    // decoded strings.
    bool readString(Index at) {
        ++at_;
        const char* start = at_;
        std::string spelled;
        bool escaped = false;
        for (;;) {
            const char* run = at_;
            while (at_ != end_ && static_cast<unsigned char>(*at_) >= 0x20 && static_cast<unsigned char>(*at_) < 0x80 && *at_ != '"' &&
                   *at_ != '\\')
                ++at_;
            if (escaped) spelled.append(run, at_);
            if (at_ == end_) return false;
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                Node& node = tree_.nodes_[at];
                if (escaped) {
                    node.decoded = true;
                    node.offset = static_cast<std::uint32_t>(tree_.decoded_.size());
                    node.length = static_cast<std::uint32_t>(spelled.size());
                    tree_.decoded_ += spelled;
                } else {
                    node.offset = static_cast<std::uint32_t>(start - begin_);
                    node.length = static_cast<std::uint32_t>(at_ - start);
                }
                ++at_;
                return true;
            }
            if (c == '\\') {
                if (!escaped) spelled.assign(start, at_);
                escaped = true;
                ++at_;
                if (!escape(spelled)) return false;
            } else if (c < 0x20) {
                return false;
            } else {
                const std::size_t length = sequenceLength();
                if (length == 0) return false;
                if (escaped) spelled.append(at_, length);
                at_ += length;
            }
        }
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    bool readNumber(Index parent) {
        const char* start = at_;
        const char* p = at_;
        if (p != end_ && *p == '-') ++p;
        if (p == end_ || !digit(*p)) return false;
        if (*p == '0') ++p;
        else
            while (p != end_ && digit(*p)) ++p;
        bool integral = true;
        if (p != end_ && *p == '.') {
            integral = false;
            ++p;
            if (p == end_ || !digit(*p)) return false;
            while (p != end_ && digit(*p)) ++p;
        }
        if (p != end_ && (*p == 'e' || *p == 'E')) {
            integral = false;
            ++p;
            if (p != end_ && (*p == '+' || *p == '-')) ++p;
            if (p == end_ || !digit(*p)) return false;
            while (p != end_ && digit(*p)) ++p;
        }
        at_ = p;
        // Integers out of 64 bits, and floats that overflow or underflow, go to nlohmann, which has its own
        // rules for them.
        if (integral && *start == '-') {
            std::int64_t value = 0;
            const auto [end, error] = std::from_chars(start, p, value);
            if (error != std::errc() || end != p) return false;
            tree_.nodes_[tree_.add(Kind::Integer, parent)].integerValue = value;
        } else if (integral) {
            std::uint64_t value = 0;
            const auto [end, error] = std::from_chars(start, p, value);
            if (error != std::errc() || end != p) return false;
            tree_.nodes_[tree_.add(Kind::Unsigned, parent)].unsignedValue = value;
        } else {
            double value = 0;
            const auto [end, error] = std::from_chars(start, p, value);
            if (error != std::errc() || end != p) return false;
            tree_.nodes_[tree_.add(Kind::Float, parent)].floatValue = value;
        }
        return true;
    }

    DataTree& tree_;
    const char* begin_;
    const char* at_;
    const char* end_;
    std::size_t maxDepth_;
};

std::optional<DataTree> DataTree::readQuickly(std::string name, std::string& text, std::size_t maxDepth) {
    DataTree tree(std::move(name), std::move(text));
    if (Reader(tree, maxDepth).document()) return tree;
    text = std::move(tree.text_);
    return std::nullopt;
}

DataTree DataTree::fromJson(std::string name, const nlohmann::json& value) {
    DataTree tree(std::move(name), "");
    tree.addJson(value, 0);
    return tree;
}

DataTree::Index DataTree::add(Kind kind, Index parent) {
    const auto at = static_cast<Index>(nodes_.size());
    Node& node = nodes_.emplace_back();
    node.kind = kind;
    node.parent = parent;
    node.end = at + 1;
    return at;
}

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

std::string_view DataTree::text(Index at) const {
    const Node& node = nodes_[at];
    const std::string& chars = node.decoded ? decoded_ : text_;
    return std::string_view(chars).substr(node.offset, node.length);
}

std::optional<DataTree::Index> DataTree::member(Index object, std::string_view key) const {
    std::optional<Index> found;
    for (Index at = object + 1; at < nodes_[object].end; at = nodes_[at + 1].end)
        if (text(at) == key) found = at + 1;
    return found;
}

std::vector<DataTree::Index> DataTree::items(Index array) const {
    std::vector<Index> out;
    out.reserve(nodes_[array].length);
    for (Index at = array + 1; at < nodes_[array].end; at = nodes_[at].end) out.push_back(at);
    return out;
}

std::vector<std::string> DataTree::keys(Index object) const {
    std::vector<std::string> out;
    for (Index at = object + 1; at < nodes_[object].end; at = nodes_[at + 1].end) out.emplace_back(text(at));
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::size_t DataTree::positionOf(Index item) const {
    std::size_t position = 0;
    for (Index at = nodes_[item].parent + 1; at < item; at = nodes_[at].end) ++position;
    return position;
}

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
            for (Index key = at + 1; key < node.end; key = nodes_[key + 1].end) out[std::string(text(key))] = json(key + 1);
            return out;
        }
        case Kind::Null: break;
    }
    return nullptr;
}

}  // namespace engine
