#pragma once

#include <QString>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// A TCP relay on the loopback between the client and the local server, which can stop passing bytes on while
// keeping every connection open: the server then seems to hang, as when a network drops without a word.
// A connection frozen longer than the safety time is cut, so that a client that waits for good still ends.
class FreezingProxy {
public:
    explicit FreezingProxy(int serverPort = 3050, int safetySeconds = 15);
    ~FreezingProxy();
    FreezingProxy(const FreezingProxy&) = delete;
    FreezingProxy& operator=(const FreezingProxy&) = delete;

    // "localhost:/path" becomes "127.0.0.1/<port>:/path".
    QString through(const QString& location) const;
    void freeze();
    void thaw();
    // Closes every connection through it, as a network that drops; returns how many it closed.
    int cut();

private:
    void run();
    void accept();
    bool pass(int from, int to);
    void closeAll();

    int serverPort_;
    int safetySeconds_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> frozen_{false};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;                       // over the connections, between the relay's thread and cut()
    std::vector<std::pair<int, int>> pairs_; // client side, server side
    std::thread thread_;
};
