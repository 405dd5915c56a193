/*
 * Relays TCP bytes between test clients and a local server on a background thread that the
 * constructor starts. The thread polls the listening socket and, while not frozen, both sockets of
 * each pair, copying whatever arrives to the other side. Freezing leaves the pairs out of the
 * poll, so bytes wait unread while the connections stay open. The mutex guards the pair list that
 * the thread and cut() share, and the destructor stops and joins the thread before closing the
 * sockets.
 */
#include "FreezingProxy.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {
sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}
} // namespace

FreezingProxy::FreezingProxy(int serverPort, int safetySeconds)
    : serverPort_(serverPort), safetySeconds_(safetySeconds) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port; getsockname then reads which one was given.
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 8) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the relay cannot listen on the loopback");
    port_ = ntohs(address.sin_port);
    // Started only once the listener is ready, since run() polls it.
    thread_ = std::thread([this] { run(); });
}

FreezingProxy::~FreezingProxy() {
    // The loop checks stop_ at least once per 20 ms poll timeout, so the join returns soon.
    stop_ = true;
    thread_.join();
    // After the join only this thread uses pairs_, so no lock is needed.
    closeAll();
    close(listener_);
}

QString FreezingProxy::through(const QString& location) const {
    QString path = location;
    path.remove(0, path.indexOf(QLatin1Char(':')) + 1);
    return QStringLiteral("127.0.0.1/%1:%2").arg(port_).arg(path);
}

void FreezingProxy::freeze() {
    frozen_ = true;
}

void FreezingProxy::thaw() {
    frozen_ = false;
}

int FreezingProxy::cut() {
    std::lock_guard lock(mutex_);
    const int count = int(pairs_.size());
    closeAll();
    return count;
}

void FreezingProxy::closeAll() {
    for (const auto& [client, server] : pairs_) {
        close(client);
        close(server);
    }
    pairs_.clear();
}

void FreezingProxy::accept() {
    const int client = ::accept(listener_, nullptr, nullptr);
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(serverPort_);
    // On any failure both descriptors are closed and the client gets no pair.
    if (client < 0 || server < 0 || connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(client);
        close(server);
        return;
    }
    pairs_.emplace_back(client, server);
}

bool FreezingProxy::pass(int from, int to) {
    char buffer[65536];
    const ssize_t got = read(from, buffer, sizeof buffer);
    // Loops because write may send only part of the buffer.
    for (ssize_t sent = 0; got > 0 && sent < got;) {
        const ssize_t written = write(to, buffer + sent, std::size_t(got - sent));
        if (written <= 0)
            return false;
        sent += written;
    }
    // End of stream (0) or a read error reports the pair as closed.
    return got > 0;
}

void FreezingProxy::run() {
    using Clock = std::chrono::steady_clock;
    // frozenSince is set only on the change into the frozen state, so the safety time counts from
    // the freeze itself.
    Clock::time_point frozenSince;
    bool wasFrozen = false;
    while (!stop_) {
        std::unique_lock lock(mutex_);
        const bool frozen = frozen_;
        if (frozen && !wasFrozen)
            frozenSince = Clock::now();
        wasFrozen = frozen;
        // With the default of 15 s, a freeze held longer than 15 s closes every pair, and the
        // client sees a dropped connection.
        if (frozen && Clock::now() - frozenSince > std::chrono::seconds(safetySeconds_))
            closeAll();
        std::vector<pollfd> watched{{listener_, POLLIN, 0}};
        if (!frozen)
            for (const auto& [client, server] : pairs_) {
                watched.push_back({client, POLLIN, 0});
                watched.push_back({server, POLLIN, 0});
            }
        // Unlocked during poll so cut() is not kept waiting for up to 20 ms.
        lock.unlock();
        if (poll(watched.data(), nfds_t(watched.size()), 20) <= 0)
            continue;
        lock.lock();
        // watched was built before the unlock; if cut() emptied pairs_ meanwhile, the indexes no
        // longer match, so this round is skipped.
        if (watched.size() > 1 && watched.size() != 1 + 2 * pairs_.size())
            continue; // cut meanwhile
        if (watched[0].revents & POLLIN)
            accept();
        for (std::size_t i = 1; i < watched.size(); i += 2) {
            auto& [client, server] = pairs_[(i - 1) / 2];
            // POLLHUP also goes through pass, whose zero-byte read then marks the pair closed; the
            // server side is read only if the client side stayed open.
            const bool open = (!(watched[i].revents & (POLLIN | POLLHUP)) || pass(client, server)) &&
                              (!(watched[i + 1].revents & (POLLIN | POLLHUP)) || pass(server, client));
            if (!open) {
                close(client);
                close(server);
                // Marked -1 and erased after the loop, so the remaining pairs keep their places in
                // step with watched during it.
                client = server = -1;
            }
        }
        std::erase_if(pairs_, [](const auto& pair) { return pair.first < 0; });
    }
}
