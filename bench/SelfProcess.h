// This benchmark program started again beside the running one, as a second
// instance of the system runs beside the first: spawned without a shell and
// without copying this process, talked to through its standard input and
// output. It ends once its input ends.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

class SelfProcess {
public:
    SelfProcess() = default;
    SelfProcess(const SelfProcess&) = delete;
    SelfProcess& operator=(const SelfProcess&) = delete;
    ~SelfProcess() { end(); }

    // Started with these arguments after the program's name.
    bool start(const std::vector<std::string>& args) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
        std::vector<std::string> all{"/proc/self/exe"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : all) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const bool spawned = posix_spawn(&child_, "/proc/self/exe", &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
        return spawned && to_ && from_;
    }
    bool started() const { return to_ || from_; }
    FILE* to() { return to_; }
    FILE* from() { return from_; }
    // A line sent and a line of answer read; false when it could not be.
    bool ask(const std::string& line, std::string& answer) {
        if (!to_ || std::fprintf(to_, "%s\n", line.c_str()) < 0 || std::fflush(to_) != 0) return false;
        char buffer[256] = {};
        if (!std::fgets(buffer, sizeof buffer, from_)) return false;
        answer = buffer;
        return true;
    }
    void inputEnd() {
        if (to_) std::fclose(to_);
        to_ = nullptr;
    }
    // Its exit code, once its input is closed; -1 when it did not end well.
    int end() {
        inputEnd();
        if (from_) std::fclose(from_);
        from_ = nullptr;
        int status = 0;
        const bool ended = child_ > 0 && waitpid(child_, &status, 0) == child_;
        child_ = 0;
        return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t child_ = 0;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

}  // namespace bench
