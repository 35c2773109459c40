/*
 * Reads JSON design files into a DataTree and hands out typed values from it, turning what it
 * refuses into a DesignDataError that names the place. DataFile's open, read and parse lead to
 * parseText, which checks the size, tries the quick reader and falls back to nlohmann. The
 * finished tree is shared, unchanging, by the DataFile and the DataRecords made from it; a record
 * is only that shared pointer and a node index. A field read goes through find or need to
 * readValue or listAt, and place climbs the parent links when a message has to say where.
 */
#include "engine/resources/DesignData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <type_traits>

#include "engine/platform/JsonNesting.h"
#include "engine/platform/StreamText.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
using Json = nlohmann::json;
using Kind = DataTree::Kind;
using Index = DataTree::Index;

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// What was found instead: scalars by value (shortened), containers by kind.
std::string found(const DataTree& tree, Index at) {
    switch (tree.node(at).kind) {
    case Kind::Null: return "null";
    case Kind::Object: return "an object";
    case Kind::Array: return "a list";
    default: {
        // Dumping the value as JSON keeps a string's quotes, so the text "12" and the number 12
        // look different in the message.
        std::string text = tree.json(at).dump();
        // 37 bytes and three dots make 40, the longest a shown value gets.
        if (text.size() > 40) text = text.substr(0, 37) + "...";
        return text;
    }
    }
}

bool isInteger(Kind kind) { return kind == Kind::Unsigned || kind == Kind::Integer; }

// The kind says which member of the node's union holds the number. Callers check isInteger first,
// since every kind but Unsigned is read here as a signed integer.
std::string integerText(const DataTree::Node& node) {
    return node.kind == Kind::Unsigned ? std::to_string(node.unsignedValue) : std::to_string(node.integerValue);
}

// Runs while the message for another error is being built, so a missing id, or one that is neither
// a string nor an integer, gives no suffix instead of a second error.
std::string idSuffix(const DataTree& tree, Index at) {
    if (tree.node(at).kind != Kind::Object) return "";
    const auto id = tree.member(at, "id");
    if (!id) return "";
    const DataTree::Node& node = tree.node(*id);
    if (node.kind == Kind::String) return " (id " + inQuotes(tree.text(*id)) + ")";
    return isInteger(node.kind) ? " (id " + integerText(node) + ")" : "";
}

// "heroes.json: record 3 (id 12): field "stats"": a list at the top holds records, a list below it items.
std::string place(const DataTree& tree, Index at) {
    // Node 0 is the root and ends the climb through the parents. For item 2 of the list "tags" in
    // record 3, the calls return outwards as "heroes.json: record 3", then ": field "tags"", then
    // ": item 2".
    if (at == 0) return tree.name();
    const Index parent = tree.node(at).parent;
    if (tree.node(parent).kind == Kind::Object) return place(tree, parent) + ": field " + inQuotes(tree.keyOf(at));
    const std::string position = std::to_string(tree.positionOf(at)) + idSuffix(tree, at);
    return parent == 0 ? tree.name() + ": record " + position : place(tree, parent) + ": item " + position;
}

// With 12000 items and a limit of 10000 this reads "12000 items, more than the 10000 allowed".
std::string tooBig(std::size_t size, std::string_view what, std::size_t limit) {
    return std::to_string(size) + " " + std::string(what) + ", more than the " + std::to_string(limit) + " allowed";
}

void checkListLength(const std::string& where, std::size_t length) {
    if (length > DataFile::kMaxListLength) throw DesignDataError(where + ": " + tooBig(length, "items", DataFile::kMaxListLength));
}

// Never returns, so a reader that calls it after a failed kind check can go on to use the value as
// the right kind.
[[noreturn]] void mismatch(const std::string& where, std::string_view expected, const DataTree& tree, Index at) {
    throw DesignDataError(where + ": expected " + std::string(expected) + ", found " + found(tree, at));
}

// A place in a message, spelled out only when there is a message: reading a field that is fine builds no text.
template <class Where>
concept Place = std::is_invocable_r_v<std::string, const Where&>;

// Integral value of any JSON number, refusing fractions and values outside [lo, hi].
template <class I, Place Where>
I readInteger(const DataTree& tree, Index at, const Where& where) {
    constexpr auto lo = std::numeric_limits<I>::min();
    constexpr auto hi = std::numeric_limits<I>::max();
    const DataTree::Node& value = tree.node(at);
    if (value.kind == Kind::Unsigned) {
        // hi is positive, so the cast to unsigned keeps its value. A larger number falls out of
        // the branches to the throw at the end: for an int field, 3000000000 is above 2147483647
        // and is reported as out of range, not as a wrong type.
        if (value.unsignedValue <= static_cast<std::uint64_t>(hi)) return static_cast<I>(value.unsignedValue);
    } else if (value.kind == Kind::Integer) {
        if (value.integerValue >= lo && value.integerValue <= hi) return static_cast<I>(value.integerValue);
    } else if (value.kind == Kind::Float) {
        const double v = value.floatValue;
        // 2.5 floors to 2 and is refused as no integer; 2.0 floors to itself and goes on to the
        // range check.
        if (std::floor(v) != v) mismatch(where(), "an integer", tree, at);
        // 2.0 is still a whole number. -lo is a power of two, exact in a double, unlike hi for 64 bits.
        if (v >= static_cast<double>(lo) && v < -static_cast<double>(lo)) return static_cast<I>(v);
    } else {
        mismatch(where(), "an integer", tree, at);
    }
    // Reached only by whole numbers that failed their branch's range check, as the other cases
    // have returned or thrown.
    throw DesignDataError(where() + ": " + tree.json(at).dump() + " is out of range for an integer field");
}

// The caller must have made sure the node is a number: any kind but the two integer ones is read
// through floatValue.
double numberOf(const DataTree::Node& value) {
    if (value.kind == Kind::Unsigned) return static_cast<double>(value.unsignedValue);
    if (value.kind == Kind::Integer) return static_cast<double>(value.integerValue);
    return value.floatValue;
}

// The field's type picks one branch at compile time, and the integer types go on to readInteger.
// `where` is called only on the way to a throw.
template <class T, Place Where>
T readValue(const DataTree& tree, Index at, const Where& where) {
    const DataTree::Node& value = tree.node(at);
    if constexpr (std::is_same_v<T, bool>) {
        if (value.kind != Kind::Boolean) mismatch(where(), "true or false", tree, at);
        return value.boolean;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.kind != Kind::String) mismatch(where(), "a string", tree, at);
        return std::string(tree.text(at));
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!isInteger(value.kind) && value.kind != Kind::Float) mismatch(where(), "a number", tree, at);
        const double v = numberOf(value);
        // Checked before narrowing, because converting a double beyond a float's range is
        // undefined. 1e39 fits a double but is above a float's largest value, about 3.4e38, so a
        // float field refuses it.
        if (std::abs(v) > static_cast<double>(std::numeric_limits<T>::max()))
            throw DesignDataError(where() + ": " + tree.json(at).dump() + " is out of range for a number field");
        return static_cast<T>(v);
    } else {
        return readInteger<T>(tree, at, where);
    }
}

// nlohmann's message without its "[Json.exception…] parse error at line L, column C: " head.
std::string parseReason(const Json::exception& e) {
    // An error without the words "parse error" loses only its bracketed tag:
    // "[json.exception.out_of_range.406] number overflow" becomes "number overflow". Otherwise the
    // text after the first ": " following those words is kept, since parseText gives the line and
    // column itself.
    std::string what = e.what();
    auto head = what.find("parse error");
    if (head == std::string::npos) {
        auto tag = what.find("] ");
        return tag == std::string::npos ? what : what.substr(tag + 2);
    }
    auto colon = what.find(": ", head);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

std::pair<std::size_t, std::size_t> lineAndColumn(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    std::size_t end = byte == 0 ? 0 : std::min(byte - 1, text.size());  // byte counts from 1
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}
}  // namespace

// ---- DataRecord

DataRecord::DataRecord(std::shared_ptr<const DataTree> document, Index node) : document_(std::move(document)), node_(node) {
    // The other methods look up members of node_, so a record on anything but an object is refused
    // here. where() may be called already, as both fields are set before the body runs.
    if (document_->node(node_).kind != Kind::Object) mismatch(where(), "an object", *document_, node_);
}

std::string DataRecord::where() const { return place(*document_, node_); }

// Null is treated as absent here, for every reader that goes through find. With a repeated key the
// last one counts, so a value followed by a null under the same name is absent.
std::optional<Index> DataRecord::find(std::string_view field) const {
    const auto value = document_->member(node_, field);
    if (!value || document_->node(*value).kind == Kind::Null) return std::nullopt;
    return value;
}

Index DataRecord::need(std::string_view field) const {
    const auto value = find(field);
    if (!value) {
        // find gives the same empty answer for null and for missing; asking the tree again tells
        // the two apart for the message.
        if (document_->member(node_, field)) throw DesignDataError(fieldWhere(field) + ": required field is null");
        throw DesignDataError(fieldWhere(field) + ": required field is missing");
    }
    return *value;
}

// Built from the name asked for, not from a node, so it also works for a field that is not there.
std::string DataRecord::fieldWhere(std::string_view field) const { return where() + ": field " + inQuotes(field); }

bool DataRecord::has(std::string_view field) const { return find(field).has_value(); }

template <DataScalar T>
T DataRecord::required(std::string_view field) const {
    return readValue<T>(*document_, need(field), [&] { return fieldWhere(field); });
}

template <DataScalar T>
T DataRecord::optional(std::string_view field, T fallback) const {
    const auto value = find(field);
    // The fallback covers only an absent or null field. A value that is present goes through the
    // same checks as in required().
    return value ? readValue<T>(*document_, *value, [&] { return fieldWhere(field); }) : fallback;
}

DataRecord DataRecord::record(std::string_view field) const { return {document_, need(field)}; }

std::optional<DataRecord> DataRecord::optionalRecord(std::string_view field) const {
    const auto value = find(field);
    if (!value) return std::nullopt;
    return DataRecord(document_, *value);
}

std::vector<DataRecord> DataRecord::recordsOf(Index list, std::string_view field) const {
    if (document_->node(list).kind != Kind::Array) mismatch(fieldWhere(field), "a list", *document_, list);
    // The length is tested before the call so that the place is spelled out only for a list that
    // is too long.
    if (document_->node(list).length > DataFile::kMaxListLength) checkListLength(fieldWhere(field), document_->node(list).length);
    std::vector<DataRecord> result;
    result.reserve(document_->node(list).length);
    // The first item follows its list directly, and a node's end is where its next sibling starts.
    // If the list is node 5 and its first item {"a":1} takes nodes 6 to 8, that item's end is 9,
    // the second item's index. An item that is not an object throws from the DataRecord
    // constructor.
    for (Index item = list + 1; item < document_->node(list).end; item = document_->node(item).end) result.emplace_back(document_, item);
    return result;
}

std::vector<DataRecord> DataRecord::records(std::string_view field) const { return recordsOf(need(field), field); }

std::vector<DataRecord> DataRecord::optionalRecords(std::string_view field) const {
    const auto list = find(field);
    return list ? recordsOf(*list, field) : std::vector<DataRecord>{};
}

namespace {
// The list at `items`, found once by list() and optionalList() alike.
template <DataScalar T, Place Where>
std::vector<T> listAt(const DataTree& tree, Index items, const Where& fieldWhere) {
    const DataTree::Node& node = tree.node(items);
    if (node.kind != Kind::Array) mismatch(fieldWhere(), "a list", tree, items);
    if (node.length > DataFile::kMaxListLength) checkListLength(fieldWhere(), node.length);
    std::vector<T> result;
    result.reserve(node.length);
    std::size_t i = 0;
    for (Index item : tree.items(items)) {
        // The lambda reads i by reference when a message is built, so i may be raised only after
        // the item is read. A null item is refused as a wrong type, unlike a null field, which
        // counts as absent.
        result.push_back(readValue<T>(tree, item, [&] { return fieldWhere() + ": item " + std::to_string(i); }));
        ++i;
    }
    return result;
}
}  // namespace

template <DataScalar T>
std::vector<T> DataRecord::list(std::string_view field) const {
    return listAt<T>(*document_, need(field), [&] { return fieldWhere(field); });
}

template <DataScalar T>
std::vector<T> DataRecord::optionalList(std::string_view field) const {
    const auto items = find(field);
    return items ? listAt<T>(*document_, *items, [&] { return fieldWhere(field); }) : std::vector<T>{};
}

// Goes to the tree, not through find, so a field whose value is null is listed although has()
// denies it.
std::vector<std::string> DataRecord::fields() const { return document_->keys(node_); }

std::optional<Json> DataRecord::json(std::string_view field) const {
    const auto value = find(field);
    if (!value) return std::nullopt;
    return document_->json(*value);
}

void DataRecord::fail(std::string_view message) const { throw DesignDataError(where() + ": " + std::string(message)); }

void DataRecord::failField(std::string_view field, std::string_view message) const {
    throw DesignDataError(fieldWhere(field) + ": " + std::string(message));
}

// The templates are defined in this source file, so other files can link only to the types
// instantiated here. The list must match the DataScalar concept: a type added there needs a line
// here too.
#define ROLLBOUND_DATA_SCALAR(T)                                                           \
    template T DataRecord::required<T>(std::string_view) const;                            \
    template T DataRecord::optional<T>(std::string_view, T) const;                         \
    template std::vector<T> DataRecord::list<T>(std::string_view) const;                   \
    template std::vector<T> DataRecord::optionalList<T>(std::string_view) const;
ROLLBOUND_DATA_SCALAR(bool)
ROLLBOUND_DATA_SCALAR(int)
ROLLBOUND_DATA_SCALAR(std::int64_t)
ROLLBOUND_DATA_SCALAR(float)
ROLLBOUND_DATA_SCALAR(double)
ROLLBOUND_DATA_SCALAR(std::string)
#undef ROLLBOUND_DATA_SCALAR

// ---- DataFile

DataFile::DataFile(DataTree document) : document_(std::make_shared<const DataTree>(std::move(document))) {}

DataFile DataFile::open(std::string_view name) {
    // Gives no value for a path with "..", and an empty one for "", "." or "/". The normalised
    // form is also the name used in messages, so "./heroes.json" is reported as "heroes.json".
    auto relative = Resources::normalize(name);
    if (!relative || relative->empty())
        throw DesignDataError(std::string(name) + ": not a file name inside the design data folder");
    return read(Resources::assetsRoot() / "data" / *relative, *relative);
}

DataFile DataFile::read(const std::filesystem::path& file, std::string name) {
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(file, sizeError);
    // A failed size query is passed over here; opening the file below then decides. parseText
    // checks the length again on the text actually read.
    if (!sizeError && size > kMaxFileBytes) throw DesignDataError(name + ": " + tooBig(size, "bytes", kMaxFileBytes));
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DesignDataError(name + ": cannot open " + file.string());
    std::string text = readStreamText(in, file);
    if (in.bad()) throw DesignDataError(name + ": cannot read " + file.string());
    return parseText(std::move(name), std::move(text));
}

DataFile DataFile::parse(std::string name, std::string_view text) { return parseText(std::move(name), std::string(text)); }

DataFile DataFile::parseText(std::string name, std::string text) {
    if (text.size() > kMaxFileBytes) throw DesignDataError(name + ": " + tooBig(text.size(), "bytes", kMaxFileBytes));
    // The name is passed as a copy because the messages below still need it. The text is moved
    // away only on success, so the fallback finds it whole.
    if (auto quick = DataTree::readQuickly(name, text, kMaxDepth)) return DataFile(std::move(*quick));
    // The quick reader gives the same empty answer for too deep a text as for a malformed one. The
    // depth is therefore measured here, before nlohmann builds anything from the text.
    if (std::size_t depth = jsonNestingDepth(text, kMaxDepth); depth > kMaxDepth)
        throw DesignDataError(name + ": lists and objects nested more than " + std::to_string(kMaxDepth) + " deep");
    try {
        return DataFile(DataTree::fromJson(name, Json::parse(text)));
    } catch (const Json::parse_error& e) {
        // parse_error derives from Json::exception, so its handler has to come first or the line
        // and column would be lost.
        auto [line, column] = lineAndColumn(text, e.byte);
        throw DesignDataError(name + ": invalid JSON at line " + std::to_string(line) + ", column " +
                              std::to_string(column) + ": " + parseReason(e));
    } catch (const Json::exception& e) {
        // A number too large for a double is no parse error to nlohmann, but the file is still unusable.
        throw DesignDataError(name + ": invalid JSON: " + parseReason(e));
    }
}

std::vector<DataRecord> DataFile::records() const {
    const DataTree::Node& root = document_->node(0);
    if (root.kind != Kind::Array) mismatch(name(), "a list of records", *document_, 0);
    checkListLength(name(), root.length);
    std::vector<DataRecord> result;
    result.reserve(root.length);
    // The root is node 0 and its first item node 1. An empty list ends at 1, so the loop does not
    // run.
    for (Index item = 1; item < root.end; item = document_->node(item).end) result.emplace_back(document_, item);
    return result;
}

// Throws through the DataRecord constructor when the file's top value is not an object.
DataRecord DataFile::root() const { return {document_, 0}; }

std::optional<DataRecord> DataFile::findById(std::string_view id) const {
    // Goes through records(), so a file that is no list, or a list with an item that is no object,
    // throws even if the wanted record comes earlier. The first match wins.
    for (const DataRecord& record : records()) {
        const auto value = document_->member(record.node_, "id");
        if (!value) continue;
        const DataTree::Node& node = document_->node(*value);
        // An integer is compared by its decimal text: "12" finds both 12 and "12", while "012"
        // does not find the number 12.
        if ((node.kind == Kind::String && document_->text(*value) == id) || (isInteger(node.kind) && integerText(node) == id))
            return record;
    }
    return std::nullopt;
}

// ---- DataFileSet


}  // namespace engine
