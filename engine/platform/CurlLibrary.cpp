/*
 * Binds libcurl at run time: open() loads the shared object, resolves the function pointers and
 * runs the global initialisation, in that order. LoadedLibrary holds the one instance that get()
 * and cleanUp() both work on.
 */
#include "engine/platform/CurlLibrary.h"

namespace engine {

bool CurlLibrary::open() {
    if (!library_.open("libcurl.so.4", error_)) return false;
    // The first missing name ends the chain, so later pointers may still be null when this fails.
    if (!library_.find("curl_global_init", globalInit_) || !library_.find("curl_global_cleanup", globalCleanup_) ||
        !library_.find("curl_easy_init", easyInit) || !library_.find("curl_easy_setopt", easySetopt) ||
        !library_.find("curl_easy_perform", easyPerform) || !library_.find("curl_easy_getinfo", easyGetinfo) ||
        !library_.find("curl_easy_cleanup", easyCleanup) || !library_.find("curl_easy_strerror", easyStrerror)) {
        error_ = "libcurl lacks a function the game needs";
        return false;
    }
    if (globalInit_(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error_ = "libcurl could not be initialised";
        // Leaves no cleanup to run for an initialisation that did not succeed.
        globalCleanup_ = nullptr;
        return false;
    }
    return true;
}

const CurlLibrary* CurlLibrary::get() { return LoadedLibrary<CurlLibrary>::get(); }

void CurlLibrary::cleanUp() {
    LoadedLibrary<CurlLibrary>& l = LoadedLibrary<CurlLibrary>::instance();
    // Clearing the pointer and the flag below makes a second call do nothing.
    if (l.usable && l.library->globalCleanup_) {
        l.library->globalCleanup_();
        l.library->globalCleanup_ = nullptr;
        l.usable = false;
    }
}

std::string CurlLibrary::error() { return LoadedLibrary<CurlLibrary>::error(); }

}  // namespace engine
