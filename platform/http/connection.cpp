/*
 * Decides whether the machine is online from its network interfaces. systemConnectionState copies
 * the entries from getifaddrs, and connectionStateOf reports a LAN connection at the first entry
 * that carries traffic.
 */
#include "connection.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace http {

namespace {

bool carriesTraffic(const NetworkInterface& i) {
    const bool hasAddress = i.family == AF_INET || i.family == AF_INET6;
    const bool live = (i.flags & IFF_UP) && (i.flags & IFF_RUNNING);
    // Loopback is excluded even when it is up, so a machine with only lo reads as offline.
    return hasAddress && live && !(i.flags & IFF_LOOPBACK);
}

}  // namespace

ConnectionState connectionStateOf(const std::vector<NetworkInterface>& interfaces) {
    for (const NetworkInterface& i : interfaces)
        if (carriesTraffic(i)) return {true, kConnectionLan};
    return {};
}

ConnectionState systemConnectionState() {
    ifaddrs* list = nullptr;
    // When the interfaces cannot be listed, the answer is not connected.
    if (getifaddrs(&list) != 0) return {};
    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* a = list; a; a = a->ifa_next)
        interfaces.push_back({a->ifa_name ? a->ifa_name : "", a->ifa_flags, a->ifa_addr ? a->ifa_addr->sa_family : 0});
    freeifaddrs(list);
    return connectionStateOf(interfaces);
}

}  // namespace http
