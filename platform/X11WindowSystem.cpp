// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/X11WindowSystem.h"

#include "platform/XcbKeyCode.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// Qt's connection to the X server, or none under another platform.
xcb_connection_t *x11Connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// An atom stays the same for as long as the X server runs, so each is asked for once: every
// question is a round trip to the server that the GUI thread waits for, several of them each time
// the window opens. An atom that no program has made yet is asked for again the next time.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    static QHash<QByteArray, xcb_atom_t> known; // the GUI thread's, as Qt's connection is
    if (const auto found = known.constFind(name); found != known.cend())
        return *found;
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, true, uint16_t(std::strlen(name)), name), nullptr));
    if (!reply || reply->atom == XCB_ATOM_NONE)
        return XCB_ATOM_NONE;
    known.insert(name, reply->atom);
    return reply->atom;
}

// The 32-bit items of the property of the given type that was asked for; none when the property is
// missing or of another type.
QList<uint32_t> property32(xcb_connection_t *connection, xcb_get_property_cookie_t asked, xcb_atom_t type)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, asked, nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto *items = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return QList<uint32_t>(items, items + xcb_get_property_value_length(reply.get()) / 4);
}

// A window's property of the given type, at most maxItems of its 32-bit items.
QList<uint32_t> property32(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                           uint32_t maxItems)
{
    return property32(connection, xcb_get_property(connection, false, window, property, type, 0, maxItems), type);
}

// The window that window's _NET_SUPPORTING_WM_CHECK names, or none.
xcb_window_t supportingWindow(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t check)
{
    const QList<uint32_t> named = property32(connection, window, check, XCB_ATOM_WINDOW, 1);
    return named.isEmpty() ? xcb_window_t(XCB_WINDOW_NONE) : named.first();
}

// An EWMH request about window, a client message to the root window that the window manager takes.
void sendRequest(xcb_connection_t *connection, xcb_window_t window, const char *type,
                 const std::array<uint32_t, 5> &data)
{
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atom(connection, type);
    std::copy(data.begin(), data.end(), request.data.data32);
    xcb_send_event(connection, false, rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
}

constexpr uint32_t kFromApplication = 1;
constexpr uint32_t kFromPager = 2; // a request the user made through a tool, not a program's own wish

uint8_t mapState(xcb_connection_t *connection, xcb_get_window_attributes_cookie_t asked)
{
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, asked, nullptr));
    return attributes ? attributes->map_state : uint8_t(XCB_MAP_STATE_UNMAPPED);
}

uint8_t mapState(xcb_connection_t *connection, xcb_window_t window)
{
    return mapState(connection, xcb_get_window_attributes(connection, window));
}

// The window's own _NET_WM_STATE property with state added or taken out, for a window the window
// manager reads it from when it maps the window.
void changeStateProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, QList<uint32_t> states,
                         xcb_atom_t state, bool add)
{
    states.removeAll(state);
    if (add)
        states.append(state);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                        states.constData());
}

} // namespace

// A window manager names a window of its own on the root window, and that window names itself
// (EWMH's check), so that a manager that ended leaves no false trace.
bool X11WindowSystem::hasWindowManager() const
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return true;
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    const xcb_window_t manager = supportingWindow(connection, rootWindow(connection), check);
    return manager != XCB_WINDOW_NONE && supportingWindow(connection, manager, check) == manager;
}

// EWMH's _NET_WM_MOVERESIZE request, in its keyboard form.
void X11WindowSystem::startKeyboardMoveResize(quintptr window, bool resize) const
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    constexpr uint32_t kSizeKeyboard = 9;
    constexpr uint32_t kMoveKeyboard = 10;
    sendRequest(connection, xcb_window_t(window), "_NET_WM_MOVERESIZE",
                {0, 0, resize ? kSizeKeyboard : kMoveKeyboard, 0, kFromApplication});
    xcb_flush(connection);
}

// A mapped window's state is the window manager's to change, on request; an unmapped one's is a
// property that the window manager reads when it takes the window on. A window just shown may be
// being taken on at this moment, after the manager read the property: it gets the request too,
// which the manager handles once it has the window (a withdrawn window's request is ignored).
void X11WindowSystem::keepAbove(quintptr window, bool above) const
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const xcb_window_t native = xcb_window_t(window);
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE_ABOVE");
    const xcb_atom_t property = atom(connection, "_NET_WM_STATE");
    // The window's map state and its states are asked before the window manager is looked for, so
    // that their answers come with the manager's rather than after round trips of their own.
    const xcb_get_window_attributes_cookie_t attributes = xcb_get_window_attributes(connection, native);
    const xcb_get_property_cookie_t states =
        xcb_get_property(connection, false, native, property, XCB_ATOM_ATOM, 0, 64);
    const bool managed = hasWindowManager();
    if (mapState(connection, attributes) == XCB_MAP_STATE_UNMAPPED)
        changeStateProperty(connection, native, property, property32(connection, states, XCB_ATOM_ATOM), state, above);
    else
        xcb_discard_reply(connection, states.sequence);
    if (managed) {
        constexpr uint32_t kRemove = 0;
        constexpr uint32_t kAdd = 1;
        sendRequest(connection, xcb_window_t(window), "_NET_WM_STATE",
                    {above ? kAdd : kRemove, state, 0, kFromApplication, 0});
    }
    xcb_flush(connection);
}

// The window manager lists the windows it manages; without one, the top-level windows are the
// root window's children that are shown.
QList<quintptr> X11WindowSystem::topLevelWindows() const
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return {};
    const xcb_window_t root = rootWindow(connection);
    QList<quintptr> windows;
    if (hasWindowManager()) {
        const xcb_atom_t list = atom(connection, "_NET_CLIENT_LIST");
        for (uint32_t window : property32(connection, root, list, XCB_ATOM_WINDOW, 1u << 16))
            windows.append(window);
        return windows;
    }
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree)
        return {};
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (mapState(connection, children[i]) == XCB_MAP_STATE_VIEWABLE)
            windows.append(children[i]);
    }
    return windows;
}

// What the window's _NET_WM_PID says.
qint64 X11WindowSystem::windowProcess(quintptr window) const
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return 0;
    const QList<uint32_t> pid =
        property32(connection, xcb_window_t(window), atom(connection, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 1);
    return pid.isEmpty() ? 0 : pid.first();
}

quintptr X11WindowSystem::waitForWindowOf(qint64 processId, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        for (quintptr window : topLevelWindows()) {
            if (windowProcess(window) == processId)
                return window;
        }
        if (deadline.hasExpired())
            return 0;
        QThread::msleep(20);
    }
}

// Through the window manager when there is one; without one, the window is stacked on top and
// takes the keyboard focus directly.
void X11WindowSystem::activate(quintptr window) const
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    if (hasWindowManager()) {
        sendRequest(connection, xcb_window_t(window), "_NET_ACTIVE_WINDOW", {kFromPager, XCB_CURRENT_TIME, 0, 0, 0});
    } else {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(connection, xcb_window_t(window), XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, xcb_window_t(window), XCB_CURRENT_TIME);
    }
    xcb_flush(connection);
}

// The events go to the program that made the window, whatever window has the keyboard focus.
void X11WindowSystem::sendEnter(quintptr window) const
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    constexpr uint32_t kReturn = 0xff0d; // XK_Return
    const xcb_keycode_t code = xcbKeyCode(connection, kReturn);
    if (code == 0)
        return;
    for (uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
        xcb_key_press_event_t key{};
        key.response_type = type;
        key.detail = code;
        key.time = XCB_CURRENT_TIME;
        key.root = rootWindow(connection);
        key.event = xcb_window_t(window);
        key.child = XCB_WINDOW_NONE;
        key.same_screen = 1;
        xcb_send_event(connection, false, xcb_window_t(window), XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&key));
    }
    xcb_flush(connection);
}
