#pragma once
// How many commits the store made while some writes ran, read from a journal of its commits: each commit
// writes its `will` lines, then its `saved` lines, so a commit starts where a `will` follows anything else.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveJournal.h"

namespace datatest {

inline int commitsDuring(const std::function<void()>& writes) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("rollbound-commits-" + std::to_string(::getpid()) + ".journal");
    std::filesystem::remove(file);
    engine::PlayerPrefs::save();  // what was written before is not counted
    engine::PlayerPrefs::setJournal(std::make_unique<engine::SaveJournal>(file.string()));
    writes();
    engine::PlayerPrefs::setJournal(nullptr);
    std::ifstream in(file);
    int commits = 0;
    bool inWill = false;
    for (std::string line; std::getline(in, line);) {
        const bool will = line.rfind("will", 0) == 0;
        if (will && !inWill) ++commits;
        inWill = will;
    }
    std::filesystem::remove(file);
    return commits;
}

}  // namespace datatest
