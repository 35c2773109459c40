#include "engine/platform/StreamText.h"

#include <sstream>

namespace engine {

std::string readStreamText(std::ifstream& in, const std::filesystem::path& file) {
    std::string text;
    if (!in.is_open() || !in) return text;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (!error && size > 0) {
        text.resize(static_cast<std::size_t>(size));
        in.read(text.data(), static_cast<std::streamsize>(size));
        text.resize(static_cast<std::size_t>(in.gcount()));
    }
    // What the size did not tell (a file that grew meanwhile, or one without a size) is read to its end.
    if (in && in.peek() != std::ifstream::traits_type::eof()) {
        std::ostringstream rest;
        rest << in.rdbuf();
        text += std::move(rest).str();
    }
    // A short read is the file's end, not a fault; a broken stream stays broken.
    in.clear(in.rdstate() & std::ios::badbit);
    return text;
}

}  // namespace engine
