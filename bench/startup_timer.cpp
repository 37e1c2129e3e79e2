// Times a program's start from the outside: launches it and waits until the X server maps a
// top-level window with the given title, then prints "mapped_ms=N" (milliseconds from launch) and
// stops the program. Needs an X server without a window manager (Xvfb), where top-level windows
// are the root window's children. The program gets STARTUP_TIMER_LAUNCHED_NS, the launch time on
// CLOCK_MONOTONIC, so a program of ours can time itself from the same instant; with --let-exit
// the program is left to end by itself after the mapping (the floor does, once it has timed itself).
// Usage: startup_timer [--let-exit] TITLE PROGRAM [ARGS...]
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
constexpr double TimeoutMilliseconds = 60000;

double NowMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::string TextProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                         xcb_atom_t type) {
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       size_t(xcb_get_property_value_length(reply.get())));
}

class TitleReader {
public:
    explicit TitleReader(xcb_connection_t* connection)
        : m_connection(connection), m_netWmName(Atom(connection, "_NET_WM_NAME")),
          m_utf8(Atom(connection, "UTF8_STRING")) {}

    std::string TitleOf(xcb_window_t window) const {
        const std::string title = TextProperty(m_connection, window, m_netWmName, m_utf8);
        return title.empty() ? TextProperty(m_connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : title;
    }

private:
    xcb_connection_t* m_connection;
    xcb_atom_t m_netWmName;
    xcb_atom_t m_utf8;
};

// Milliseconds from launch to the mapping, or a negative value when the program ended or the
// wait timed out first.
double WaitForMappedTitle(xcb_connection_t* connection, const TitleReader& titles, const std::string& title,
                          pid_t child, double launched, bool& reaped) {
    pollfd events{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (NowMilliseconds() - launched < TimeoutMilliseconds) {
        while (const XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(connection)}) {
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const double mapped = NowMilliseconds();
            if (titles.TitleOf(reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window) == title)
                return mapped - launched;
        }
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "startup_timer: lost the X connection\n");
            return -1;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            reaped = true;
            std::fprintf(stderr, "startup_timer: the program ended before its window was mapped\n");
            return -1;
        }
        poll(&events, 1, 20);
    }
    std::fprintf(stderr, "startup_timer: no window \"%s\" within %.0f s\n", title.c_str(),
                 TimeoutMilliseconds / 1e3);
    return -1;
}

bool EndedWithin(pid_t child, int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 20) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return true;
        usleep(20000);
    }
    return false;
}

void Stop(pid_t child, bool letExit) {
    if (letExit && EndedWithin(child, int(TimeoutMilliseconds)))
        return;
    kill(child, SIGTERM);
    if (EndedWithin(child, 2000))
        return;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}
} // namespace

int main(int argc, char** argv) {
    const bool letExit = argc > 1 && std::strcmp(argv[1], "--let-exit") == 0;
    if (letExit) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_timer [--let-exit] TITLE PROGRAM [ARGS...]\n");
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_timer: cannot connect to the X server (DISPLAY)\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int n = 0; n < screenNumber; ++n)
        xcb_screen_next(&screens);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const XcbReply<xcb_generic_error_t> selectError(
        xcb_request_check(connection, xcb_change_window_attributes_checked(connection, screens.data->root,
                                                                           XCB_CW_EVENT_MASK, &mask)));
    if (selectError) {
        std::fprintf(stderr, "startup_timer: cannot watch the root window\n");
        return 2;
    }
    const TitleReader titles(connection);

    const double launched = NowMilliseconds();
    setenv("STARTUP_TIMER_LAUNCHED_NS", std::to_string(static_cast<long long>(launched * 1e6)).c_str(), 1);
    pid_t child = 0;
    if (const int error = posix_spawn(&child, argv[2], nullptr, nullptr, argv + 2, environ); error != 0) {
        std::fprintf(stderr, "startup_timer: cannot start %s: %s\n", argv[2], std::strerror(error));
        return 2;
    }
    bool reaped = false;
    const double elapsed = WaitForMappedTitle(connection, titles, argv[1], child, launched, reaped);
    if (!reaped)
        Stop(child, letExit);
    xcb_disconnect(connection);
    if (elapsed < 0)
        return 1;
    std::printf("mapped_ms=%.1f\n", elapsed);
    return 0;
}
