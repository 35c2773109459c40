#pragma once
// Reads a save journal (SaveJournal.h) back and judges a store against it: every value the journal calls
// saved must be there, whole, unless a later save of the same key was under way when the process died.
//
// The journal's last save may have been cut short by the kill between its `will` and `saved` lines: it
// then either landed whole or not at all, and the store must show one or the other for every key it
// touched. resolution() says which, as a line to append (`landed` or `dropped`), so that the next run's
// lines in the same journal start from a known state.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/SaveJournal.h"

namespace engine {

class SaveJournalCheck {
public:
    using Value = SaveJournal::Value;
    using Find = std::function<const Value*(const std::string&)>;

    // A last line without its newline (cut by the kill) is ignored; any other bad line is a fault.
    explicit SaveJournalCheck(std::string_view journal);

    // What is wrong, one line each; empty when the store holds every saved value.
    std::vector<std::string> check(const Find& find);
    // After check(): the line that settles the last save, or empty when none was open.
    const std::string& resolution() const { return resolution_; }
    // The keys whose saved value was checked.
    std::size_t savedKeys() const { return committed_.size(); }
    bool lastSaveOpen() const { return !pending_.values.empty() || pending_.cleared; }

private:
    void read(std::string_view line, std::size_t number);
    void endSave();
    void apply(const SaveJournal::Changes& changes);
    std::vector<std::string> differences(const std::map<std::string, std::optional<Value>>& expected,
                                         const Find& find) const;

    std::map<std::string, std::optional<Value>> committed_;  // absent value: erased
    SaveJournal::Changes pending_;                          // the save whose lines are being read
    bool pendingSaved_ = false;                             // its `saved` lines have begun
    std::vector<std::string> faults_;
    std::string resolution_;
};

}  // namespace engine
