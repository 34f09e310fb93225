/*
 * Runs a test body in a forked child that has dropped root and brings its result string back
 * through a pipe. A caller that is not root gets the body run in place, and handing files over
 * does nothing.
 */
#include "support/Unprivileged.h"

#include <filesystem>
#include <system_error>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

std::string runUnprivileged(const std::function<std::string()>& body) {
    if (geteuid() != 0) {
        return body();
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return "pipe failed";
    }
    pid_t child = fork();
    if (child < 0) {
        return "fork failed";
    }
    if (child == 0) {
        close(pipeFds[0]);
        alarm(60);
        std::string result;
        // The order matters: setgroups and setgid need root, so setuid, which gives it up, comes
        // last.
        if (setgroups(0, nullptr) != 0 || setgid(kUnprivilegedId) != 0 || setuid(kUnprivilegedId) != 0) {
            result = "could not give up root";
        } else {
            result = body();
        }
        const char* data = result.data();
        size_t left = result.size();
        while (left > 0) {
            ssize_t wrote = write(pipeFds[1], data, left);
            if (wrote <= 0) break;
            data += wrote;
            left -= static_cast<size_t>(wrote);
        }
        // _exit skips the exit handlers and stdio buffers the child copied from the parent, which
        // would otherwise run or be flushed twice.
        _exit(0);
    }
    // While the parent holds a write end, read never reports end of file.
    close(pipeFds[1]);
    std::string result;
    char buffer[512];
    ssize_t got = 0;
    // The pipe is drained before waitpid, since a child with a long result would block on a full
    // pipe and never exit.
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        result.append(buffer, static_cast<size_t>(got));
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal, such as alarm's after 60 seconds, turns even an empty result
    // into a failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        result += " (the unprivileged child ended with status " + std::to_string(status) + ")";
    }
    return result;
}

void giveToUnprivileged(const std::string& path) {
    if (geteuid() != 0) {
        return;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    if (lchown(path.c_str(), kUnprivilegedId, kUnprivilegedId) != 0) {
        return;
    }
    if (fs::is_directory(path, ec)) {
        for (const auto& entry : fs::recursive_directory_iterator(path, ec)) {
            if (lchown(entry.path().c_str(), kUnprivilegedId, kUnprivilegedId) != 0) {
                return;
            }
        }
    }
}

}  // namespace testing_support
