#include "platform/ui/TerminationSignals.h"

#include <QCoreApplication>

#if defined(Q_OS_WIN)
#include <QGuiApplication>
#include <QSessionManager>
#include <windows.h>

namespace {
std::function<void()>& closeRequest() {
    static std::function<void()> handler;
    return handler;
}

// Windows calls this on a thread of its own and ends the process once it returns (a closed console, a
// logout, a shutdown): the close runs on the user-interface thread, and this waits for it.
BOOL WINAPI onConsoleEvent(DWORD) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), closeRequest(), Qt::BlockingQueuedConnection);
    return TRUE;
}
} // namespace

// Windows has no signal a library could take over: console events go to the handler below only.
void TerminationSignals::block() {}

void TerminationSignals::onSignal(std::function<void()> handler) {
    closeRequest() = std::move(handler);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    // A program without a console hears of a logout or a shutdown through its windows instead.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QObject::connect(application, &QGuiApplication::commitDataRequest, application,
                         [](QSessionManager&) { closeRequest()(); });
}
#elif defined(Q_OS_LINUX)
#include <QSocketNotifier>
#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {
sigset_t terminationSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}
} // namespace

void TerminationSignals::block() {
    const sigset_t set = terminationSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void TerminationSignals::onSignal(std::function<void()> handler) {
    const sigset_t set = terminationSet();
    const int descriptor = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (descriptor < 0)
        return;
    auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [descriptor, handler = std::move(handler)] {
        signalfd_siginfo info;
        while (read(descriptor, &info, sizeof info) == sizeof info) {
        }
        handler();
    });
}
#else
#error "TerminationSignals has no branch for this platform"
#endif
