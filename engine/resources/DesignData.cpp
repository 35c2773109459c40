#include "engine/resources/DesignData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <type_traits>

#include "engine/platform/JsonNesting.h"
#include "engine/platform/JsonQuickParse.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
using Json = nlohmann::json;

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// What was found instead: scalars by value (shortened), containers by kind.
std::string found(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "a list";
    default: {
        std::string text = value.dump();
        if (text.size() > 40) text = text.substr(0, 37) + "...";
        return text;
    }
    }
}

std::string idSuffix(const Json& node) {
    if (!node.is_object()) return "";
    auto it = node.find("id");
    if (it == node.end() || !(it->is_number_integer() || it->is_string())) return "";
    return " (id " + (it->is_string() ? inQuotes(it->get<std::string>()) : it->dump()) + ")";
}

std::string tooBig(std::size_t size, std::string_view what, std::size_t limit) {
    return std::to_string(size) + " " + std::string(what) + ", more than the " + std::to_string(limit) + " allowed";
}

void checkListLength(const std::string& where, const Json& list) {
    if (list.size() > DataFile::kMaxListLength) throw DesignDataError(where + ": " + tooBig(list.size(), "items", DataFile::kMaxListLength));
}

[[noreturn]] void mismatch(const std::string& where, std::string_view expected, const Json& value) {
    throw DesignDataError(where + ": expected " + std::string(expected) + ", found " + found(value));
}

// A place in a message, spelled out only when there is a message: reading a field that is fine builds no text.
template <class Where>
concept Place = std::is_invocable_r_v<std::string, const Where&>;

// Integral value of any JSON number, refusing fractions and values outside [lo, hi].
template <class I, Place Where>
I readInteger(const Json& value, const Where& where) {
    constexpr auto lo = std::numeric_limits<I>::min();
    constexpr auto hi = std::numeric_limits<I>::max();
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(hi)) return static_cast<I>(v);
    } else if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v >= lo && v <= hi) return static_cast<I>(v);
    } else if (value.is_number_float()) {
        double v = value.get<double>();
        if (std::floor(v) != v) mismatch(where(), "an integer", value);
        // 2.0 is still a whole number. -lo is a power of two, exact in a double, unlike hi for 64 bits.
        if (v >= static_cast<double>(lo) && v < -static_cast<double>(lo)) return static_cast<I>(v);
    } else {
        mismatch(where(), "an integer", value);
    }
    throw DesignDataError(where() + ": " + value.dump() + " is out of range for an integer field");
}

template <class T, Place Where>
T readValue(const Json& value, const Where& where) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) mismatch(where(), "true or false", value);
        return value.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) mismatch(where(), "a string", value);
        return value.get<std::string>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) mismatch(where(), "a number", value);
        double v = value.get<double>();
        if (std::abs(v) > static_cast<double>(std::numeric_limits<T>::max()))
            throw DesignDataError(where() + ": " + value.dump() + " is out of range for a number field");
        return static_cast<T>(v);
    } else {
        return readInteger<T>(value, where);
    }
}

// nlohmann's message without its "[Json.exception…] parse error at line L, column C: " head.
std::string parseReason(const Json::exception& e) {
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

DataRecord::DataRecord(std::shared_ptr<const Json> document, const Json* node, std::string where)
    : document_(std::move(document)), node_(node), where_(std::move(where)) {
    if (!node_->is_object()) mismatch(where_, "an object", *node_);
}

const Json* DataRecord::find(std::string_view field) const {
    auto it = node_->find(field);
    if (it == node_->end() || it->is_null()) return nullptr;
    return &*it;
}

const Json& DataRecord::need(std::string_view field) const {
    const Json* value = find(field);
    if (!value) {
        if (node_->contains(field)) throw DesignDataError(fieldWhere(field) + ": required field is null");
        throw DesignDataError(fieldWhere(field) + ": required field is missing");
    }
    return *value;
}

std::string DataRecord::fieldWhere(std::string_view field) const { return where_ + ": field " + inQuotes(field); }

bool DataRecord::has(std::string_view field) const { return find(field) != nullptr; }

template <DataScalar T>
T DataRecord::required(std::string_view field) const {
    return readValue<T>(need(field), [&] { return fieldWhere(field); });
}

template <DataScalar T>
T DataRecord::optional(std::string_view field, T fallback) const {
    const Json* value = find(field);
    return value ? readValue<T>(*value, [&] { return fieldWhere(field); }) : fallback;
}

DataRecord DataRecord::record(std::string_view field) const { return {document_, &need(field), fieldWhere(field)}; }

std::optional<DataRecord> DataRecord::optionalRecord(std::string_view field) const {
    if (!has(field)) return std::nullopt;
    return record(field);
}

std::vector<DataRecord> DataRecord::recordsOf(const Json& list, std::string_view field) const {
    std::string where = fieldWhere(field);
    if (!list.is_array()) mismatch(where, "a list", list);
    checkListLength(where, list);
    std::vector<DataRecord> result;
    result.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        result.emplace_back(document_, &list[i], where + ": item " + std::to_string(i) + idSuffix(list[i]));
    return result;
}

std::vector<DataRecord> DataRecord::records(std::string_view field) const { return recordsOf(need(field), field); }

std::vector<DataRecord> DataRecord::optionalRecords(std::string_view field) const {
    const Json* list = find(field);
    return list ? recordsOf(*list, field) : std::vector<DataRecord>{};
}

template <DataScalar T>
std::vector<T> DataRecord::list(std::string_view field) const {
    const Json& items = need(field);
    if (!items.is_array()) mismatch(fieldWhere(field), "a list", items);
    if (items.size() > DataFile::kMaxListLength) checkListLength(fieldWhere(field), items);
    std::vector<T> result;
    result.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        result.push_back(readValue<T>(items[i], [&] { return fieldWhere(field) + ": item " + std::to_string(i); }));
    return result;
}

template <DataScalar T>
std::vector<T> DataRecord::optionalList(std::string_view field) const {
    return has(field) ? list<T>(field) : std::vector<T>{};
}

void DataRecord::fail(std::string_view message) const { throw DesignDataError(where_ + ": " + std::string(message)); }

void DataRecord::failField(std::string_view field, std::string_view message) const {
    throw DesignDataError(fieldWhere(field) + ": " + std::string(message));
}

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

DataFile::DataFile(std::string name, std::shared_ptr<const Json> document)
    : name_(std::move(name)), document_(std::move(document)) {}

DataFile DataFile::open(std::string_view name) {
    auto relative = Resources::normalize(name);
    if (!relative || relative->empty())
        throw DesignDataError(std::string(name) + ": not a file name inside the design data folder");
    return read(Resources::assetsRoot() / "data" / *relative, *relative);
}

DataFile DataFile::read(const std::filesystem::path& file, std::string name) {
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(file, sizeError);
    if (!sizeError && size > kMaxFileBytes) throw DesignDataError(name + ": " + tooBig(size, "bytes", kMaxFileBytes));
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DesignDataError(name + ": cannot open " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw DesignDataError(name + ": cannot read " + file.string());
    return parse(std::move(name), text.str());
}

DataFile DataFile::parse(std::string name, std::string_view text) {
    if (text.size() > kMaxFileBytes) throw DesignDataError(name + ": " + tooBig(text.size(), "bytes", kMaxFileBytes));
    if (auto quick = readJsonQuickly<Json>(text, kMaxDepth)) return DataFile(name, std::make_shared<const Json>(std::move(*quick)));
    if (std::size_t depth = jsonNestingDepth(text, kMaxDepth); depth > kMaxDepth)
        throw DesignDataError(name + ": lists and objects nested more than " + std::to_string(kMaxDepth) + " deep");
    try {
        return DataFile(name, std::make_shared<const Json>(Json::parse(text)));
    } catch (const Json::parse_error& e) {
        auto [line, column] = lineAndColumn(text, e.byte);
        throw DesignDataError(name + ": invalid JSON at line " + std::to_string(line) + ", column " +
                              std::to_string(column) + ": " + parseReason(e));
    } catch (const Json::exception& e) {
        // A number too large for a double is no parse error to nlohmann, but the file is still unusable.
        throw DesignDataError(name + ": invalid JSON: " + parseReason(e));
    }
}

std::vector<DataRecord> DataFile::records() const {
    if (!document_->is_array()) mismatch(name_, "a list of records", *document_);
    checkListLength(name_, *document_);
    std::vector<DataRecord> result;
    result.reserve(document_->size());
    for (std::size_t i = 0; i < document_->size(); ++i) {
        const Json& node = (*document_)[i];
        result.emplace_back(document_, &node, name_ + ": record " + std::to_string(i) + idSuffix(node));
    }
    return result;
}

DataRecord DataFile::root() const { return {document_, document_.get(), name_}; }

std::optional<DataRecord> DataFile::findById(std::string_view id) const {
    for (const DataRecord& record : records()) {
        const Json* value = &record.json();
        auto it = value->find("id");
        if (it == value->end()) continue;
        if ((it->is_string() && it->get<std::string>() == id) || (it->is_number_integer() && it->dump() == id))
            return record;
    }
    return std::nullopt;
}

// ---- DataFileSet


}  // namespace engine
