// JSON records kept in the preference store (the patrol bank, a dungeon's heroic explorers, the black
// market's offers): any stored text reads as the record or as its documented default. A record that reads
// is written again and must read back the same.
#include <cstdlib>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "fuzz/FuzzInput.h"
#include "src/data/dungeons/DungeonHelper.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/patrol/PatrolRewardHelper.h"
#include "src/shop/rows/BlackMarketRecords.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    engine::PlayerPrefs::openInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::text(data, size));
    if (auto patrol = game::PatrolRewardData::fromJson(text)) {
        auto again = game::PatrolRewardData::fromJson(patrol->toJson());
        if (!again || again->toJson() != patrol->toJson()) std::abort();
    }
    if (auto market = game::BlackMarketPackageCache::fromJson(text)) {
        auto again = game::BlackMarketPackageCache::fromJson(market->toJson());
        if (!again || again->listPackage != market->listPackage) std::abort();
    }
    using game::DungeonType;
    engine::PlayerPrefs::setString(game::SaveKeys::dungeonHeroicExplorers("DarkMaze", 1), text);
    const auto lineUp = game::DungeonHelper::getListHeroicExplorerId(DungeonType::DarkMaze, 1);
    game::DungeonHelper::setListHeroicExplorerId(DungeonType::DarkMaze, 2, lineUp);
    if (game::DungeonHelper::getListHeroicExplorerId(DungeonType::DarkMaze, 2) != lineUp) std::abort();
    return 0;
}
