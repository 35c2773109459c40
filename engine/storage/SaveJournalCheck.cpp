/*
 * Replays a save journal into the state the store should hold, then compares the store with it.
 * The constructor feeds finished lines to read(), which gathers `will` changes in pending_; a
 * `saved` line marks them as committed, and endSave() folds them into committed_ at the next
 * `will`, at a settling line or at the end. What is still pending after that is an open save, and
 * check() tries the store against both of its outcomes.
 */
#include "engine/storage/SaveJournalCheck.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace engine {
namespace {

// Splits at every single space and keeps empty fields: `will s name ` gives four, the last one
// empty, which is how an empty text is read back. Even an empty line gives one field, so read()
// can take f[0] unchecked.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t space = line.find(' ', start);
        const std::size_t end = space == std::string_view::npos ? line.size() : space;
        out.push_back(line.substr(start, end - start));
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    return out;
}

// Takes the text only when the number uses all of it and fits T: "12x", "" and an int of
// 99999999999 all give nullopt.
template <class T>
std::optional<T> number(std::string_view text, int base) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<SaveJournal::Value> parseValue(std::string_view kind, std::string_view text) {
    if (kind == "i") return number<int>(text, 10);
    if (kind == "f") {
        // Exactly eight hex digits make the 32 bits: `3f800000` becomes 1.0f, and a shortened
        // pattern is refused rather than read as a smaller number.
        if (text.size() != 8) return std::nullopt;
        const auto bits = number<std::uint32_t>(text, 16);
        if (!bits) return std::nullopt;
        return std::bit_cast<float>(*bits);
    }
    if (kind == "s") {
        auto unescaped = SaveJournal::unescape(text);
        if (!unescaped) return std::nullopt;
        return std::move(*unescaped);
    }
    return std::nullopt;
}

std::string show(const std::optional<SaveJournal::Value>& value) {
    if (!value) return "nothing";
    if (const int* i = std::get_if<int>(&*value)) return "int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&*value)) return "float " + std::to_string(*f);
    return "text \"" + SaveJournal::escape(std::get<std::string>(*value)) + "\"";
}

bool same(const SaveJournal::Value* found, const std::optional<SaveJournal::Value>& expected) {
    if (!found || !expected) return !found && !expected;
    if (found->index() != expected->index()) return false;
    // Floats are compared by bit pattern, so a saved NaN matches itself and 0.0 does not pass for
    // -0.0; operator== would decide both the other way.
    if (const float* f = std::get_if<float>(found))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(*expected));
    return *found == *expected;
}

}  // namespace

SaveJournalCheck::SaveJournalCheck(std::string_view journal) {
    std::size_t number = 0;
    while (!journal.empty()) {
        const std::size_t newline = journal.find('\n');
        if (newline == std::string_view::npos) break;  // cut by the kill: never finished, never claimed
        read(journal.substr(0, newline), ++number);
        journal.remove_prefix(newline + 1);
    }
    // One `saved` line is enough to show that the commit returned, so a save whose `saved` lines
    // were cut short still counts in full.
    if (pendingSaved_) endSave();
}

void SaveJournalCheck::read(std::string_view line, std::size_t number) {
    const std::vector<std::string_view> f = fields(line);
    const std::string_view phase = f[0];
    auto fault = [&](const std::string& what) { faults_.push_back("journal line " + std::to_string(number) + ": " + what); };
    // These lines settle the open save: `dropped` empties it, `landed` sends it through endSave()
    // as a `saved` line would.
    if (phase == "dropped" || phase == "landed") {
        if (phase == "landed") pendingSaved_ = true;
        else pending_ = {};
        if (pendingSaved_) endSave();
        return;
    }
    if (phase != "will" && phase != "saved") return fault("unknown line \"" + std::string(line) + "\"");
    // A `will` after the lines of a save that finished begins the next save.
    if (phase == "will" && pendingSaved_) endSave();
    if (phase == "saved") {
        pendingSaved_ = true;
        return;  // the same changes as its `will` lines, which were written first
    }
    if (f.size() == 2 && f[1] == "clear") {
        pending_.cleared = true;
        return;
    }
    if (f.size() < 3) return fault("too few fields in \"" + std::string(line) + "\"");
    const auto key = SaveJournal::unescape(f[2]);
    if (!key) return fault("bad key \"" + std::string(f[2]) + "\"");
    if (f[1] == "x" && f.size() == 3) {
        pending_.values.emplace_back(*key, std::nullopt);
        return;
    }
    const auto value = f.size() == 4 ? parseValue(f[1], f[3]) : std::nullopt;
    if (!value) return fault("bad value in \"" + std::string(line) + "\"");
    pending_.values.emplace_back(*key, *value);
}

void SaveJournalCheck::endSave() {
    apply(pending_);
    pending_ = {};
    pendingSaved_ = false;
}

// Cleared keys stay in the map without a value, so differences() also demands that the store no
// longer has them. The clear comes before the values: a save that clears and sets `a` leaves `a`
// set.
void SaveJournalCheck::apply(const SaveJournal::Changes& changes) {
    if (changes.cleared)
        for (auto& [key, value] : committed_) value.reset();
    for (const auto& [key, value] : changes.values) committed_[key] = value;
}

std::vector<std::string> SaveJournalCheck::differences(const std::map<std::string, std::optional<Value>>& expected,
                                                       const Find& find) const {
    std::vector<std::string> out;
    for (const auto& [key, value] : expected) {
        const Value* found = find(key);
        if (!same(found, value))
            out.push_back("key \"" + SaveJournal::escape(key) + "\" holds " +
                          show(found ? std::optional<Value>(*found) : std::nullopt) + ", saved as " + show(value));
    }
    return out;
}

std::vector<std::string> SaveJournalCheck::check(const Find& find) {
    std::vector<std::string> out = faults_;
    resolution_.clear();
    if (!lastSaveOpen()) {
        const std::vector<std::string> wrong = differences(committed_, find);
        out.insert(out.end(), wrong.begin(), wrong.end());
        return out;
    }
    // The open save landed whole or not at all: one of the two states must match everywhere.
    const std::vector<std::string> before = differences(committed_, find);
    // Repeats the steps of apply() on a copy, so committed_ stays as it was and check() can be run
    // again.
    std::map<std::string, std::optional<Value>> after = committed_;
    if (pending_.cleared)
        for (auto& [key, value] : after) value.reset();
    for (const auto& [key, value] : pending_.values) after[key] = value;
    const std::vector<std::string> landed = differences(after, find);
    // With `a` saved as 1 and an open save setting it to 2, a store holding 2 gives `landed` and
    // one holding 1 gives `dropped`. If the save changed nothing, both lists can be empty, and
    // `landed` wins.
    if (landed.empty()) {
        resolution_ = "landed";
    } else if (before.empty()) {
        resolution_ = "dropped";
    } else {
        // Neither outcome fits, so resolution_ stays empty; the differences listed are those from
        // the state before the open save.
        out.push_back("the last save neither landed whole nor left the store as it was:");
        out.insert(out.end(), before.begin(), before.end());
    }
    return out;
}

}  // namespace engine
