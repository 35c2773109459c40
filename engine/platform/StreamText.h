#pragma once
// The rest of an open file's stream as one string. In one read of the size the file gives: copied through
// the stream's buffer into a growing string, the tables read at start cost it a copy and its pages twice.
// After it, a stream that failed to open keeps its failure and a broken one stays broken; a short read (a
// file that shrank meanwhile) is no fault, and one that grew reads as far as it goes.
#include <filesystem>
#include <fstream>
#include <string>

namespace engine {

std::string readStreamText(std::ifstream& in, const std::filesystem::path& file);

}  // namespace engine
