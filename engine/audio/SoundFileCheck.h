#pragma once
// Whether a sound file's bytes can be trusted before it is played: a WAV file's chunks and PCM format, an
// Ogg file's pages with their checksums. Sample values are not judged (any value is a sound).
#include <string>
#include <string_view>

namespace engine {

// What is wrong with the file, or empty when nothing is; the extension (".wav", ".ogg") names the format.
std::string soundFileFault(std::string_view bytes, std::string_view extension);

}  // namespace engine
