#pragma once
// Writes that must land together: PlayerPrefs::save() calls made while a batch is open wait for it, and
// commit() saves them in one transaction, so a kill leaves all of them or none. Batches nest; the outermost
// commit saves. A batch ended without commit() (an exception) leaves its writes unsaved, for the next save.
namespace engine {

class SaveBatch {
public:
    SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
    ~SaveBatch();

    // Ends the batch and saves; throws StoreError as PlayerPrefs::save() does.
    void commit();

private:
    bool open_ = true;
};

}  // namespace engine
