// Whether the computer has a network connection, as the update service asks
// before it opens a URL. Linux has no such system query, so the answer is
// read from the network interfaces: a connection is an interface other than
// loopback that is up and running with an address.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace http {

// The flag bits reported with the answer, in the meaning the update
// service's log shows them.
inline constexpr std::uint8_t kConnectionLan = 0x02;

struct ConnectionState {
    bool connected = false;
    std::uint8_t flags = 0;
};

using ConnectionCheck = std::function<ConnectionState()>;

struct NetworkInterface {
    std::string name;
    unsigned flags = 0;  // IFF_UP, IFF_RUNNING, IFF_LOOPBACK ...
    int family = 0;      // AF_INET, AF_INET6, or another (AF_PACKET)
};

ConnectionState connectionStateOf(const std::vector<NetworkInterface>& interfaces);

// The state of this machine's interfaces now; the default check.
ConnectionState systemConnectionState();

}  // namespace http
