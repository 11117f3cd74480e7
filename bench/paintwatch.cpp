// SPDX-License-Identifier: GPL-3.0-or-later

// Times what a user sees, from outside the program: sends one input event through XTest (or
// starts a program) and reports when the X server's screen changed in answer, from its DAMAGE
// events on the root window.
//
// Usage: paintwatch [--quiet MS] [--timeout MS] [--ignore-below Y] [--area X,Y,W,H] ACTION
//   ACTION: move X Y | click X Y BUTTON COUNT | key KEYSYM (hex) | start PROGRAM [ARGUMENT...]
// With --area, only changes that touch that rectangle of the screen count.
// Prints "first=MS last=MS" (milliseconds from the input to the first and the last change before
// the screen stayed unchanged for the quiet time; -1 when nothing changed), and for start "pid=N".

#include "platform/XcbKeyCode.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <typename T> struct FreeDeleter {
    void operator()(T *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter<T>>;

// Waits until the server has handled every request sent so far.
void sync(xcb_connection_t *connection)
{
    Reply<xcb_get_input_focus_reply_t>(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

void fake(xcb_connection_t *connection, uint8_t type, uint8_t detail, xcb_window_t root = XCB_NONE, int16_t x = 0,
          int16_t y = 0)
{
    xcb_test_fake_input(connection, type, detail, XCB_CURRENT_TIME, root, x, y, 0);
}

int usage()
{
    std::fprintf(stderr, "usage: paintwatch [--quiet MS] [--timeout MS] [--ignore-below Y] [--area X,Y,W,H] "
                         "move X Y | click X Y BUTTON COUNT | key KEYSYM | start PROGRAM [ARGUMENT...]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    double quiet = 300;
    double timeout = 30000;
    int ignoreBelow = 1 << 30; // damage wholly below this row (a taskbar's clock) does not count
    int area[4] = {0, 0, 1 << 30, 1 << 30};
    int arg = 1;
    for (; arg + 1 < argc && std::strncmp(argv[arg], "--", 2) == 0; arg += 2) {
        if (std::strcmp(argv[arg], "--quiet") == 0)
            quiet = std::atof(argv[arg + 1]);
        else if (std::strcmp(argv[arg], "--timeout") == 0)
            timeout = std::atof(argv[arg + 1]);
        else if (std::strcmp(argv[arg], "--ignore-below") == 0)
            ignoreBelow = std::atoi(argv[arg + 1]);
        else if (std::strcmp(argv[arg], "--area") != 0 ||
                 std::sscanf(argv[arg + 1], "%d,%d,%d,%d", &area[0], &area[1], &area[2], &area[3]) != 4)
            return usage();
    }
    if (arg >= argc)
        return usage();
    const std::string action = argv[arg];
    const std::vector<std::string> values(argv + arg + 1, argv + argc);

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection))
        return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const Reply<xcb_damage_query_version_reply_t> version(
        xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    if (!version)
        return 1;
    const xcb_damage_damage_t damage = xcb_generate_id(connection);
    xcb_damage_create(connection, damage, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    sync(connection);
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
        std::free(event);
    const uint8_t damageNotify = xcb_get_extension_data(connection, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (action == "move" && values.size() == 2) {
        fake(connection, XCB_MOTION_NOTIFY, 0, root, int16_t(std::stoi(values[0])), int16_t(std::stoi(values[1])));
    } else if (action == "click" && values.size() == 4) {
        fake(connection, XCB_MOTION_NOTIFY, 0, root, int16_t(std::stoi(values[0])), int16_t(std::stoi(values[1])));
        for (int i = 0; i < std::stoi(values[3]); ++i) {
            fake(connection, XCB_BUTTON_PRESS, uint8_t(std::stoi(values[2])));
            fake(connection, XCB_BUTTON_RELEASE, uint8_t(std::stoi(values[2])));
        }
    } else if (action == "key" && values.size() == 1) {
        const xcb_keycode_t key = xcbKeyCode(connection, xcb_keysym_t(std::stoul(values[0], nullptr, 16)));
        fake(connection, XCB_KEY_PRESS, key);
        fake(connection, XCB_KEY_RELEASE, key);
    } else if (action == "start" && !values.empty()) {
        std::vector<char *> command;
        for (int i = arg + 1; i < argc; ++i)
            command.push_back(argv[i]);
        command.push_back(nullptr);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        // The program outlives this one: it must not hold the pipe that the caller reads to its end.
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&child, command[0], &files, &attributes, command.data(), environ) != 0)
            return 1;
    } else {
        return usage();
    }
    sync(connection);

    double first = -1;
    double last = -1;
    const int fd = xcb_get_file_descriptor(connection);
    while (millisecondsSince(start) < timeout) {
        const double sinceChange = last < 0 ? millisecondsSince(start) : millisecondsSince(start) - last;
        if (last >= 0 && sinceChange >= quiet)
            break;
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, 5);
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7F) == damageNotify) {
                const auto *notify = reinterpret_cast<const xcb_damage_notify_event_t *>(event);
                const xcb_rectangle_t &r = notify->area;
                const bool touches = r.x < area[0] + area[2] && area[0] < r.x + r.width && r.y < area[1] + area[3] &&
                                     area[1] < r.y + r.height;
                if (r.y < ignoreBelow && touches) {
                    last = millisecondsSince(start);
                    if (first < 0)
                        first = last;
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            return 1;
    }
    if (child)
        std::printf("pid=%d ", int(child));
    std::printf("first=%.1f last=%.1f\n", first, last);
    xcb_disconnect(connection);
    return 0;
}
