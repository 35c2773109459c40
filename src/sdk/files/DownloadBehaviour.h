#pragma once
// Fetches one picture from the cloud storage into the data folder when it starts, under a storage
// path built from `imageId`. An id that is not a plain name (a separator, "..") is refused by the
// storage and by the data folder's rules alike.
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class DownloadBehaviour : public engine::Behaviour {
public:
    static constexpr const char* kFolder = "images/";
    static constexpr const char* kFileEnding = ".png";

    std::string imageId;

    void start() override;
    std::string shortPath() const;
};

}  // namespace game
