/*
 * Makes one pass over the bytes and returns the peak depth, not the depth at the end.
 */
#include "engine/platform/JsonNesting.h"

#include <algorithm>

namespace engine {

std::size_t jsonNestingDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // A result above the limit only means "too deep": with limit 2, "[[[[" returns 3 at
            // the third bracket.
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Depth is unsigned, so a stray closer at 0 must not lower it.
            --depth;
        }
    }
    return deepest;
}

}  // namespace engine
