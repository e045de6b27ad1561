// The listening side of a test server: a socket on 127.0.0.1 at a port the
// system picks, and a bounded loop that serves one connection at a time,
// so that a test that goes wrong cannot hang on its server.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>

class LoopbackListener {
public:
    LoopbackListener() {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(fd_, 8);
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackListener() { close(fd_); }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    int port() const { return port_; }

    // Hands each connection to `answer` and closes it afterwards, until
    // `stop` is set, `limit` connections were served or `lifetime` passed.
    void serve(const std::atomic<bool>& stop, int limit, std::chrono::seconds lifetime,
               const std::function<void(int client)>& answer) const {
        const auto end = std::chrono::steady_clock::now() + lifetime;
        for (int served = 0; served < limit && !stop && std::chrono::steady_clock::now() < end;) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            const int client = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            answer(client);
            close(client);
            ++served;
        }
    }

private:
    int fd_ = -1;
    int port_ = 0;
};
