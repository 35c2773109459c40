#include "engine/platform/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace engine {
namespace {

// The library is the process's, as the transfers' worker threads are; once opened it stays open.
struct Loaded {
    std::once_flag once;
    CurlLibrary* library = nullptr;
    bool usable = false;
};

Loaded& loaded() {
    static Loaded l;
    return l;
}

template <class F>
bool find(void* handle, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(handle, name));
    return out != nullptr;
}

}  // namespace

bool CurlLibrary::open() {
    handle_ = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = std::string("could not open libcurl: ") + (why ? why : "unknown reason");
        return false;
    }
    if (!find(handle_, "curl_global_init", globalInit_) || !find(handle_, "curl_global_cleanup", globalCleanup_) ||
        !find(handle_, "curl_easy_init", easyInit) || !find(handle_, "curl_easy_setopt", easySetopt) ||
        !find(handle_, "curl_easy_perform", easyPerform) || !find(handle_, "curl_easy_getinfo", easyGetinfo) ||
        !find(handle_, "curl_easy_cleanup", easyCleanup) || !find(handle_, "curl_easy_strerror", easyStrerror)) {
        error_ = "libcurl lacks a function the game needs";
        return false;
    }
    if (globalInit_(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error_ = "libcurl could not be initialised";
        globalCleanup_ = nullptr;
        return false;
    }
    return true;
}

const CurlLibrary* CurlLibrary::get() {
    Loaded& l = loaded();
    std::call_once(l.once, [&l] {
        l.library = new CurlLibrary();  // never freed: the library stays mapped to the end
        l.usable = l.library->open();
    });
    return l.usable ? l.library : nullptr;
}

void CurlLibrary::cleanUp() {
    Loaded& l = loaded();
    if (l.usable && l.library->globalCleanup_) {
        l.library->globalCleanup_();
        l.library->globalCleanup_ = nullptr;
        l.usable = false;
    }
}

std::string CurlLibrary::error() {
    Loaded& l = loaded();
    return l.library ? l.library->error_ : std::string();
}

}  // namespace engine
