#pragma once
// A forked child for tests that need a process of their own: killed mid-save, limited in file size, or
// changing process-wide state the other tests must not see.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace engine::testing {

// Runs body in a child process; the child ends with body's exit code, 100 when body threw.
inline pid_t runChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        int code = 100;
        try {
            code = body();
        } catch (...) {
        }
        _exit(code);
    }
    return pid;
}

// The child's wait status, once it has ended.
inline int waitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Runs body in a child to its end: its exit code, or -1 when it did not exit (a signal ended it).
inline int exitCodeInChild(const std::function<int()>& body) {
    const int status = waitFor(runChild(body));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace engine::testing
