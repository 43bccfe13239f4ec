// Starts a program and reports how long its first top-level window took to be mapped by the X
// server, and its peak resident memory once that window has shown for half a second; then
// asks the window to close, as its close box would. Prints: milliseconds peak-KiB exit-status.
#include <xcb/xcb.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    // Passing 0 makes the server create the atom if it does not exist yet. Waiting for the reply
    // is a round trip, and the reply is the caller's to free.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Reads the kernel's high-water mark, not the current use, so the process must still be running.
// stol skips the blanks after the colon and stops before the unit; -1 means the line was not
// found.
long PeakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot reach the X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Asks for the map events of the root's children. It is sent before the fork so that the
    // program's first window is not missed. Any client's window counts, so nothing else should
    // open one meanwhile.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    // Taken before the fork, so creating the process and loading the program are part of the time.
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // execv searches no PATH, so PROGRAM must be a path. If it fails, _exit leaves without
        // running the parent's exit handlers in the child.
        execv(argv[1], argv + 1);
        _exit(127);
    }

    xcb_window_t window = XCB_WINDOW_NONE;
    pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
    // The 30 seconds apply to each wait, not to the whole loop. The inner loop must empty the
    // queue, because poll sees only the socket and not events xcb has already read from it.
    while (window == XCB_WINDOW_NONE && poll(&wait, 1, 30000) > 0) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            // The mask drops the top bit, which marks events sent by another client; the second
            // test keeps the first window mapped.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && window == XCB_WINDOW_NONE)
                window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            std::free(event);
        }
    }
    const double milliseconds
        = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
    if (window == XCB_WINDOW_NONE) {
        std::fprintf(stderr, "no window was mapped\n");
        kill(pid, SIGKILL);
        return 1;
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long peak = PeakResidentKiB(pid);

    xcb_client_message_event_t close{};
    close.response_type = XCB_CLIENT_MESSAGE;
    close.format = 32;
    close.window = window;
    close.type = Atom(connection, "WM_PROTOCOLS");
    close.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    close.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window, which can then close normally and give its own exit status.
    xcb_send_event(
        connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&close));
    xcb_flush(connection);

    int status = 0;
    waitpid(pid, &status, 0);
    xcb_disconnect(connection);
    // A program ended by a signal is reported as shells do it: signal 11 prints 139.
    std::printf("%.1f %ld %d\n", milliseconds, peak,
        WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}
