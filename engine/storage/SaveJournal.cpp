/*
 * Appends changes to a text log, one per line: write() puts the phase first, then line() adds a
 * type letter, the escaped key and any value. Escaping leaves no space or newline inside a field,
 * so spaces separate fields.
 */
#include "engine/storage/SaveJournal.h"

#include <bit>
#include <cerrno>
#include <cstring>

#include "engine/platform/Encoding.h"
#include "engine/storage/StoreError.h"

namespace engine {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

std::string line(const std::string& key, const std::optional<SaveJournal::Value>& value) {
    const std::string name = SaveJournal::escape(key);
    if (!value) return "x " + name;
    if (const int* i = std::get_if<int>(&*value)) return "i " + name + " " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&*value)) {
        // The bit pattern, top nibble first, keeps every float exact, NaN included: 1.0f becomes
        // 3F800000.
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(*f);
        std::string hex;
        for (int shift = 28; shift >= 0; shift -= 4) hex += kHex[(bits >> shift) & 0xF];
        return "f " + name + " " + hex;
    }
    // An empty string leaves the line ending in the space after the key.
    return "s " + name + " " + SaveJournal::escape(std::get<std::string>(*value));
}

}  // namespace

SaveJournal::SaveJournal(const std::string& filePath) : file_(std::fopen(filePath.c_str(), "a")), path_(filePath) {
    if (!file_) throw StoreError("save journal '" + filePath + "' cannot be opened: " + std::strerror(errno));
    // Must precede any write to the stream.
    std::setvbuf(file_, nullptr, _IOLBF, 0);
}

SaveJournal::~SaveJournal() { std::fclose(file_); }

void SaveJournal::dropped() { std::fputs("dropped\n", file_); }

void SaveJournal::write(const char* phase, const Changes& changes) {
    if (changes.cleared) std::fprintf(file_, "%s clear\n", phase);
    for (const auto& [key, value] : changes.values) std::fprintf(file_, "%s %s\n", phase, line(key, value).c_str());
}

std::string SaveJournal::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so bytes from 0x80 up don't turn negative and UTF-8 passes unchanged; a space
        // becomes %20 and % itself %25, which keeps the escape reversible.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == '%' || byte == 0x7f) {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> SaveJournal::unescape(std::string_view text) { return Url::unescape(text); }

}  // namespace engine
