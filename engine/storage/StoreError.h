#pragma once
// A preference store that cannot be opened, read or written. The message names the store's file.
#include <stdexcept>
#include <string>

namespace engine {

class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
