/*
 * Checks, case by case, what connectionStateOf is expected to report: connected only when some
 * interface is both up and running, is not loopback, and carries an IPv4 or IPv6 address, with
 * exactly the LAN flag set then and no flags otherwise.
 */
#include "http/connection.h"

#include <gtest/gtest.h>
#include <net/if.h>
#include <sys/socket.h>

TEST(Connection, AnInterfaceThatCarriesTrafficConnects) {
    const unsigned live = IFF_UP | IFF_RUNNING;
    struct Case {
        const char* what;
        std::vector<http::NetworkInterface> interfaces;
        bool connected;
    } cases[] = {
        {"none", {}, false},
        {"loopback only", {{"lo", live | IFF_LOOPBACK, AF_INET}, {"lo", live | IFF_LOOPBACK, AF_INET6}}, false},
        {"wired IPv4", {{"lo", live | IFF_LOOPBACK, AF_INET}, {"eth0", live, AF_INET}}, true},
        {"IPv6 only", {{"wlan0", live, AF_INET6}}, true},
        {"down", {{"eth0", IFF_UP, AF_INET}}, false},
        {"link without address", {{"eth0", live, AF_PACKET}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const http::ConnectionState s = http::connectionStateOf(c.interfaces);
        EXPECT_EQ(s.connected, c.connected);
        EXPECT_EQ(s.flags, c.connected ? http::kConnectionLan : 0);
    }
}
