// The text table: any text reads as a table of texts or is refused with a TextTableError.
#include "engine/resources/TextTable.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::TextTable::parse(fuzz::text(data, size), "fuzz.json");
    } catch (const engine::TextTableError&) {
    }
    return 0;
}
