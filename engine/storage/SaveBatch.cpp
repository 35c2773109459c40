/*
 * Takes a save hold; open_ makes commit() or the destructor release it exactly once, before
 * commit() saves.
 */
#include "engine/storage/SaveBatch.h"

#include "engine/storage/PlayerPrefs.h"

namespace engine {

SaveBatch::SaveBatch() { PlayerPrefs::holdSaves(); }

SaveBatch::~SaveBatch() {
    if (open_) PlayerPrefs::releaseSaves();
}

void SaveBatch::commit() {
    if (!open_) return;
    open_ = false;
    PlayerPrefs::releaseSaves();
    PlayerPrefs::save();
}

}  // namespace engine
