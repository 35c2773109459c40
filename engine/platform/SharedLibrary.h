#pragma once
// A system library opened by its file name when the game first needs it, rather than mapped at start-up,
// and the one loaded instance of a wrapper over it. Opened libraries stay mapped to the end of the process,
// as the devices and threads that use them do, so the instance is the process's (a platform fact).
//   SharedLibrary lib;
//   if (!lib.open("libcurl.so.4", error) || !lib.find("curl_easy_init", easyInit)) ...
#include <dlfcn.h>

#include <mutex>
#include <string>

namespace engine {

class SharedLibrary {
public:
    // False, with the loader's reason in error, when the file cannot be opened.
    bool open(const char* file, std::string& error) {
        handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (handle_) return true;
        const char* why = dlerror();
        error = std::string("cannot open ") + file + ": " + (why ? why : "unknown reason");
        return false;
    }
    // Stores the function of that name into out; false when the library lacks it.
    template <class F>
    bool find(const char* name, F& out) const {
        out = reinterpret_cast<F>(dlsym(handle_, name));
        return out != nullptr;
    }

private:
    void* handle_ = nullptr;
};

// The one instance of the wrapper T, made and opened by the first get(); T declares it a friend and has a
// private default constructor, a bool open() and a std::string error_.
template <class T>
struct LoadedLibrary {
    std::once_flag once;
    T* library = nullptr;
    bool usable = false;

    static LoadedLibrary& instance() {
        static LoadedLibrary loaded;
        return loaded;
    }
    static const T* get() {
        LoadedLibrary& l = instance();
        std::call_once(l.once, [&l] {
            l.library = new T();  // never freed: the library stays mapped to the end
            l.usable = l.library->open();
        });
        return l.usable ? l.library : nullptr;
    }
    static std::string error() {
        LoadedLibrary& l = instance();
        return l.library ? l.library->error_ : std::string();
    }
};

}  // namespace engine
