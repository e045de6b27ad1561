#include "process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "native_name.h"

extern char** environ;

namespace os {

namespace {

// What posix_spawn needs, made before the fork: the child of a fork may
// only make system calls, not allocate.
class SpawnSetup {
public:
    SpawnSetup(std::string_view program, const std::vector<std::string>& args) {
        strings_.push_back(toNative(program));
        for (const std::string& a : args) strings_.push_back(toNative(a));
        for (std::string& s : strings_) argv_.push_back(s.data());
        argv_.push_back(nullptr);

        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
        posix_spawnattr_init(&attr_);
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attr_, &none);
        posix_spawnattr_setsigdefault(&attr_, &all);
        posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attr_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    int spawn() const {
        pid_t pid;
        return posix_spawnp(&pid, argv_[0], &actions_, &attr_, argv_.data(), environ);
    }

private:
    std::vector<std::string> strings_;
    std::vector<char*> argv_;
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attr_;
};

}  // namespace

// The program is started from a short-lived intermediate child, which ends
// at once; the program is then nobody's child but the system's, which reaps
// it. The intermediate hands posix_spawn's answer back as its exit code.
int startProgram(std::string_view program, const std::vector<std::string>& args) {
    const SpawnSetup setup(program, args);
    pid_t middle = fork();
    if (middle < 0) return errno;
    if (middle == 0) _exit(setup.spawn());
    int status = 0;
    while (waitpid(middle, &status, 0) < 0)
        if (errno != EINTR) return errno;
    return WIFEXITED(status) ? WEXITSTATUS(status) : ECHILD;
}

}  // namespace os
