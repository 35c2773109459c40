// The art table: any text reads as pictures by path or is refused with a ResourceError.
#include "engine/resources/ArtTable.h"
#include "engine/resources/Resources.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::ArtTable::parse(fuzz::text(data, size), "fuzz.json");
    } catch (const engine::ResourceError&) {
    }
    return 0;
}
