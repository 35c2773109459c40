#pragma once
// libcurl, opened on the first transfer rather than at start-up: it and the libraries it needs (TLS,
// Kerberos, LDAP, SSH) are about a third of the ones a start mapped, for a game that may never go online.
#include <curl/curl.h>

#include <string>

#include "engine/platform/SharedLibrary.h"

namespace engine {

class CurlLibrary {
public:
    // The library, opened and globally initialised once for the process; null when it cannot be opened,
    // with the reason in error().
    static const CurlLibrary* get();
    // Cleans up after the last transfer, if the library was ever opened.
    static void cleanUp();
    static std::string error();

    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;

private:
    friend struct LoadedLibrary<CurlLibrary>;
    CurlLibrary() = default;
    bool open();

    SharedLibrary library_;
    CURLcode (*globalInit_)(long) = nullptr;
    void (*globalCleanup_)() = nullptr;
    std::string error_;
};

}  // namespace engine
