/*
 * Carries Unix signals into Qt's event loop through a socket pair: the handler writes a byte to
 * one end, and the notifier on the other end emits endRequested() from the loop. The pair is
 * global because a handler takes no object, so only one EndSignals may exist at a time.
 */
#include "app/EndSignals.h"

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler may only write a byte: the window's thread reads it from the other end.
std::array<int, 2> g_pair{-1, -1};

void onEndSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_pair[0], &byte, 1);
}

} // namespace

EndSignals::EndSignals(QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pair.data()) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Takes up to 16 waiting bytes at once, so signals in quick succession may give a single
        // endRequested().
        [[maybe_unused]] const ssize_t read = ::read(g_pair[1], bytes, sizeof bytes);
        emit endRequested();
    });
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

EndSignals::~EndSignals()
{
    if (!m_notifier)
        return;
    // The handlers go first, so that no signal writes to a closed descriptor.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    delete m_notifier;
    ::close(g_pair[0]);
    ::close(g_pair[1]);
    g_pair = {-1, -1};
}
