#pragma once
// Hands every file directly inside `folderPath` (a folder of the data folder) to the cloud storage when
// it starts, one after another: the next goes once the storage has answered the one before, success or
// failure. A missing folder ends the pass with an error before any file.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace game {

class UploadBehaviour : public engine::Behaviour {
public:
    static constexpr const char* kDestinationPrefix = "uploads/";

    std::string folderPath;

    void start() override;

private:
    engine::Routine uploadPass(std::string folder);
};

}  // namespace game
