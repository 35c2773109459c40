#pragma once
// Design data: the JSON files under assets/data/, one per record type, read into the game's records.
// Every failure is a DesignDataError whose message says where it lies, from the file down to the field:
//   heroes.json: record 3 (id 12): field "speed": expected a number, found "fast"
// Record and item numbers are indexes into their list, counted from 0.
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/DataTree.h"

namespace engine {

class DesignDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The field types a record reads directly. Integers refuse fractions and out-of-range values; a float
// takes any number in range; null counts as absent.
template <class T>
concept DataScalar = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> ||
                     std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string>;

// One JSON object of a design file, with the place it came from. Cheap to copy; keeps its document alive.
// Its place is spelled out only when a message needs it.
class DataRecord {
public:
    DataRecord(std::shared_ptr<const DataTree> document, DataTree::Index node);

    // Present and not null.
    bool has(std::string_view field) const;

    template <DataScalar T>
    T required(std::string_view field) const;
    // The fallback when the field is absent or null; a value of the wrong type is still an error.
    template <DataScalar T>
    T optional(std::string_view field, T fallback) const;

    DataRecord record(std::string_view field) const;
    std::optional<DataRecord> optionalRecord(std::string_view field) const;
    std::vector<DataRecord> records(std::string_view field) const;
    // Empty when the field is absent or null.
    std::vector<DataRecord> optionalRecords(std::string_view field) const;

    template <DataScalar T>
    std::vector<T> list(std::string_view field) const;
    // Empty when the field is absent or null.
    template <DataScalar T>
    std::vector<T> optionalList(std::string_view field) const;

    // The record's field names once each, in sorted order.
    std::vector<std::string> fields() const;
    // A field as a JSON value, for a reader of its own; empty when absent or null.
    std::optional<nlohmann::json> json(std::string_view field) const;

    // "heroes.json: record 3 (id 12)": the prefix of every message about this record.
    std::string where() const;

    // For the game's own checks (unknown enum names, bad ranges), with this record's place in the message.
    [[noreturn]] void fail(std::string_view message) const;
    [[noreturn]] void failField(std::string_view field, std::string_view message) const;

private:
    std::optional<DataTree::Index> find(std::string_view field) const;
    DataTree::Index need(std::string_view field) const;
    std::string fieldWhere(std::string_view field) const;
    std::vector<DataRecord> recordsOf(DataTree::Index list, std::string_view field) const;

    friend class DataFile;
    std::shared_ptr<const DataTree> document_;
    DataTree::Index node_;
};

// One parsed design file.
class DataFile {
public:
    // What a design file may hold, far above the shipped data (the largest file is some 55 KB, the longest
    // list a few hundred records); beyond them the file is refused, naming the limit.
    static constexpr std::size_t kMaxFileBytes = 4u * 1024 * 1024;
    static constexpr std::size_t kMaxDepth = 32;
    static constexpr std::size_t kMaxListLength = 10000;

    // assets/data/<name>, under Resources::assetsRoot(). A missing, unreadable or malformed file throws.
    static DataFile open(std::string_view name);
    // Any file on disk, reported under `name`; one larger than kMaxFileBytes is refused unread.
    static DataFile read(const std::filesystem::path& file, std::string name);
    static DataFile parse(std::string name, std::string_view text);

    const std::string& name() const { return document_->name(); }
    // The file as a list of records ("heroes.json: record 3 (id 12)").
    std::vector<DataRecord> records() const;
    // The file as one record ("stages/12.json").
    DataRecord root() const;
    // The record of the list whose "id" (an integer or a string) reads as `id`; empty when none does.
    std::optional<DataRecord> findById(std::string_view id) const;

private:
    explicit DataFile(DataTree document);
    static DataFile parseText(std::string name, std::string text);

    std::shared_ptr<const DataTree> document_;
};

}  // namespace engine
