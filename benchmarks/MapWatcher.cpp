// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports the milliseconds from its start to the mapping of its window
// titled TITLE, to the first frame drawn into that window (the first X DAMAGE report on it:
// what the user waits for), and the program's peak memory up to then (after a short settling
// time):
//   vorn_map_watcher TITLE PROGRAM [ARGS...]   prints "MAP_MS FRAME_MS KIB"
// Needs an X server without a window manager (Xvfb), where top-level windows map on the root.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

std::string windowName(xcb_connection_t* connection, xcb_window_t window) {
    const auto cookie =
        xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::string name;
    if (reply) {
        name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
    }
    return name;
}

long millisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// The first event of the damage extension's base type after `window` is watched.
bool damageAvailable(xcb_connection_t* connection, std::uint8_t& damageEvent) {
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection, &xcb_damage_id);
    if (!extension || !extension->present)
        return false;
    damageEvent = extension->first_event + XCB_DAMAGE_NOTIFY;
    auto* version = xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr);
    std::free(version);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: vorn_map_watcher TITLE PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "vorn_map_watcher: no X server\n");
        return 2;
    }
    std::uint8_t damageEvent = 0;
    if (!damageAvailable(connection, damageEvent)) {
        std::fprintf(stderr, "vorn_map_watcher: the X server has no DAMAGE extension\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    long mapped = -1;
    long frame = -1;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const auto type = event->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY && mapped < 0) {
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            if (windowName(connection, window).find(argv[1]) != std::string::npos) {
                mapped = millisecondsSince(start);
                xcb_damage_create(connection, xcb_generate_id(connection), window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection);
            }
        } else if (type == damageEvent && mapped >= 0) {
            frame = millisecondsSince(start);
        }
        std::free(event);
        if (frame >= 0)
            break;
    }
    usleep(300000); // the memory of the first frame's work
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    xcb_disconnect(connection);
    std::printf("%ld %ld %ld\n", mapped, frame, usage.ru_maxrss);
    return frame < 0 ? 1 : 0;
}
