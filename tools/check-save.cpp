// rollbound-check-save DATA_DIR JOURNAL: after the game was killed, whether its data folder holds what it
// reported saved. Reads the store with the game's own reader (SQLite's full check, the journal's commits
// included), writing nothing beside it, and checks every value of the save journal; a paid store order
// no longer offered by the store must have been granted. Appends to the journal how its last save ended, so the next run may add to it.
// Exit 0 when all is well, 1 with the faults on stderr, 2 on a bad command line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "engine/platform/native/HalvexNativeSdk.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/SaveJournalCheck.h"
#include "engine/storage/StoreError.h"
#include "src/shop/store/IapHelper.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Orders recorded paid and not yet granted.
std::vector<std::string> paidOrders(const engine::PrefsStore& store) {
    const std::string prefix(game::IapHelper::kOrderPrefix);
    std::vector<std::string> ids;
    for (const auto& [key, value] : store.values())
        if (key.starts_with(prefix) && std::holds_alternative<int>(value) && std::get<int>(value) == 1)
            ids.push_back(key.substr(prefix.size()));
    return ids;
}

// Orders the simulated store still reports: those are granted at the next start, so none is lost.
std::set<std::string> offeredOrders(const fs::path& dataDir) {
    std::set<std::string> ids;
    const fs::path file = dataDir / engine::native::HalvexNativeSdk::kStateFile;
    if (!fs::exists(file)) return ids;
    const auto state = engine::tryParseJson(readAll(file));
    if (!state || !state->is_object() || !state->contains("unconsumeItems")) return ids;
    for (const engine::Json& item : (*state)["unconsumeItems"])
        if (item.is_object() && item.contains("gameOrderId")) ids.insert(engine::dumpJson(item["gameOrderId"]));
    return ids;
}

// The kill may have cut the last line: it is cut off before the settling line goes after it.
void appendSettled(const fs::path& journal, const std::string& line) {
    const std::string text = readAll(journal);
    const std::size_t whole = text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1;
    if (whole != text.size()) fs::resize_file(journal, whole);
    std::ofstream(journal, std::ios::app) << line << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: rollbound-check-save DATA_DIR JOURNAL\n");
        return 2;
    }
    const fs::path dataDir = argv[1], journal = argv[2];
    const fs::path db = dataDir / "prefs.db";
    engine::SaveJournalCheck check(fs::exists(journal) ? readAll(journal) : std::string());
    std::vector<std::string> faults;
    std::unique_ptr<engine::PrefsStore> store;
    if (fs::exists(db)) {
        try {
            store = engine::PrefsStore::readFile(db.string());
        } catch (const engine::StoreError& e) {
            faults.push_back(std::string("the game's reader refuses the store: ") + e.what());
        }
        const std::set<std::string> offered = offeredOrders(dataDir);
        for (const std::string& id : store ? paidOrders(*store) : std::vector<std::string>())
            if (!offered.contains(id)) faults.push_back("order " + id + " was paid, is never granted, and the store no longer offers it");
    }
    const bool open = check.lastSaveOpen();
    const std::vector<std::string> wrong =
        check.check([&](const std::string& key) { return store ? store->find(key) : nullptr; });
    faults.insert(faults.end(), wrong.begin(), wrong.end());
    store.reset();
    if (!check.resolution().empty() && fs::exists(journal)) appendSettled(journal, check.resolution());
    for (const std::string& fault : faults) std::fprintf(stderr, "check-save: %s\n", fault.c_str());
    std::printf("check-save: %zu saved keys, last save %s, %s\n", check.savedKeys(),
                open ? (check.resolution().empty() ? "torn" : check.resolution().c_str()) : "finished",
                faults.empty() ? "all present" : "FAULTS");
    return faults.empty() ? 0 : 1;
}
