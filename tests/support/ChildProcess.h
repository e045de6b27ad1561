// Runs code in a real second process (a fork of the test), for what must
// hold between processes: file sharing, concurrent appends.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

// Starts body() in a child process; the child exits with its result.
template <typename Body>
pid_t startChild(Body body) {
    pid_t pid = fork();
    if (pid == 0) _exit(body());
    return pid;
}

// The exit code of a child, or -1 when it did not end normally.
inline int waitChild(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

template <typename Body>
int runInChild(Body body) {
    return waitChild(startChild(body));
}
