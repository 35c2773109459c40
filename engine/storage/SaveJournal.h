#pragma once
// A line-buffered record of what the store commits, for checking from outside that nothing reported saved
// was lost (a kill at any moment must leave every saved line's value on disk, whole).
//
// Each save writes its changes as `will` lines before the commit, then the same changes as `saved` lines
// once the commit has returned, or one `dropped` line when it was refused. Lines go to the kernel as they
// are written, so a killed process leaves every line it finished; at most the last line is cut short.
//
//   will|saved i KEY INT     will|saved f KEY BITS (the float's pattern, hex)     will|saved s KEY TEXT
//   will|saved x KEY         (erased)                                              will|saved clear
//   dropped
//
// KEY and TEXT escape every byte at or below a space, '%' and 0x7f as %XX.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class SaveJournal {
public:
    // One save's changes, keys in order; an absent value is an erase.
    using Value = std::variant<int, float, std::string>;  // as PrefsStore::Value
    struct Changes {
        bool cleared = false;
        std::vector<std::pair<std::string, std::optional<Value>>> values;
    };

    // Appends to the file, creating it. Throws StoreError naming the file when it cannot be opened.
    explicit SaveJournal(const std::string& filePath);
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;
    ~SaveJournal();

    void willCommit(const Changes& changes) { write("will", changes); }
    void committed(const Changes& changes) { write("saved", changes); }
    void dropped();

    static std::string escape(std::string_view text);
    // Nullopt on a bad escape. Reads %XX as a URL does, so digits of either case are taken.
    static std::optional<std::string> unescape(std::string_view text);

private:
    void write(const char* phase, const Changes& changes);

    std::FILE* file_;
    std::string path_;
};

}  // namespace engine
