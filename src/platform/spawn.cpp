#include "platform/spawn.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/unique_fd.h"

extern char** environ;

namespace {

bool IsRunnableFile(const std::string& path, bool& exists) {
    struct stat st {};
    exists = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    return exists && ::access(path.c_str(), X_OK) == 0;
}

// In the grandchild, between fork and execve: async-signal-safe calls only, since other threads of
// this process may have held locks at the fork.
[[noreturn]] void ExecInGrandchild(const char* path, char* const* argv, int reportFd) {
    ::setsid();
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(path, argv, environ);
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(reportFd, &error, sizeof error);
    ::_exit(127);
}

}  // namespace

std::string ResolveProgram(const std::string& program, const std::string& searchPath, int& error) {
    error = ENOENT;
    if (program.empty()) {
        return {};
    }
    if (program.find('/') != std::string::npos) {
        bool exists = false;
        if (IsRunnableFile(program, exists) || !exists) {
            // execve itself tells why a named file cannot run.
            error = 0;
            return program;
        }
        error = EACCES;
        return {};
    }
    bool sawDenied = false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = searchPath.find(':', start);
        std::string dir =
            searchPath.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // An empty entry means the current directory, as for execvp.
        const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
        bool exists = false;
        if (IsRunnableFile(candidate, exists)) {
            error = 0;
            return candidate;
        }
        sawDenied = sawDenied || exists;
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    error = sawDenied ? EACCES : ENOENT;
    return {};
}

int SpawnDetached(const std::vector<std::string>& argv, const std::string& searchPath) {
    if (argv.empty()) {
        return ENOENT;
    }
    int error = 0;
    const std::string path = ResolveProgram(argv[0], searchPath, error);
    if (error != 0) {
        return error;
    }
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);

    // The grandchild reports a failed execve through this pipe; a successful one closes it (CLOEXEC).
    UniqueFd reportRead, reportWrite;
    if (!MakePipe(reportRead, reportWrite, O_CLOEXEC)) {
        return errno;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return errno;
    }
    if (child == 0) {
        // The intermediate child ends at once, so the program is adopted by init (or the subreaper).
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ExecInGrandchild(path.c_str(), args.data(), reportWrite.Get());
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    reportWrite.Close();
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int reported = 0;
    ssize_t got;
    while ((got = ::read(reportRead.Get(), &reported, sizeof reported)) < 0 && errno == EINTR) {
    }
    if (got == sizeof reported) {
        return reported;
    }
    // Nothing reported: the execve happened, unless the intermediate child could not fork.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : EAGAIN;
}
