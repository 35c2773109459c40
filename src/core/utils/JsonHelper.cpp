/*
 * Logs a failed JSON decode under a readable type name, or under the mangled one when demangling
 * fails.
 */
#include "src/core/utils/JsonHelper.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

void JsonHelper::logDecodeError(const char* mangledType, const char* what) {
    int status = 0;
    // __cxa_demangle returns malloc'ed memory, so free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangledType, nullptr, nullptr, &status),
                                                     std::free);
    const char* typeName = status == 0 && demangled ? demangled.get() : mangledType;
    engine::Debug::logError(std::string("JsonHelper.decode<") + typeName + ">: " + what);
}

}  // namespace game
