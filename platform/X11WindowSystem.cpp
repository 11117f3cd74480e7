#include "platform/X11WindowSystem.h"

#include <QGuiApplication>
#include <QList>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, true, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window that window's _NET_SUPPORTING_WM_CHECK names, or none.
xcb_window_t supportingWindow(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t check)
{
    const std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(reply.get()) != 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

} // namespace

// A window manager names a window of its own on the root window, and that window names itself
// (EWMH's check), so that a manager that ended leaves no false trace.
bool X11WindowSystem::hasWindowManager() const
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return true;
    xcb_connection_t *connection = x11->connection();
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t manager = supportingWindow(connection, root, check);
    return manager != XCB_WINDOW_NONE && supportingWindow(connection, manager, check) == manager;
}

// EWMH's _NET_WM_MOVERESIZE request, in its keyboard form.
void X11WindowSystem::startKeyboardMoveResize(quintptr window, bool resize) const
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    constexpr uint32_t kSizeKeyboard = 9;
    constexpr uint32_t kMoveKeyboard = 10;
    constexpr uint32_t kFromApplication = 1;
    xcb_connection_t *connection = x11->connection();
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = xcb_window_t(window);
    request.type = atom(connection, "_NET_WM_MOVERESIZE");
    request.data.data32[2] = resize ? kSizeKeyboard : kMoveKeyboard;
    request.data.data32[4] = kFromApplication;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(connection);
}

namespace {

bool isMapped(xcb_connection_t *connection, xcb_window_t window)
{
    const std::unique_ptr<xcb_get_window_attributes_reply_t, FreeDeleter> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    return attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
}

// The window's own _NET_WM_STATE property with state added or taken out, for a window the window
// manager reads it from when it maps the window.
void changeStateProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t state,
                         bool add)
{
    const std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, property, XCB_ATOM_ATOM, 0, 64), nullptr));
    QList<xcb_atom_t> states;
    if (reply && reply->type == XCB_ATOM_ATOM) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        states = QList<xcb_atom_t>(atoms, atoms + xcb_get_property_value_length(reply.get()) / 4);
    }
    states.removeAll(state);
    if (add)
        states.append(state);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                        states.constData());
}

} // namespace

// A mapped window's state is the window manager's to change, on request; an unmapped one's is a
// property that the window manager reads when it maps the window.
void X11WindowSystem::keepAbove(quintptr window, bool above) const
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_atom_t property = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE_ABOVE");
    if (isMapped(connection, xcb_window_t(window)) && hasWindowManager()) {
        constexpr uint32_t kRemove = 0;
        constexpr uint32_t kAdd = 1;
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = xcb_window_t(window);
        request.type = property;
        request.data.data32[0] = above ? kAdd : kRemove;
        request.data.data32[1] = state;
        request.data.data32[3] = 1; // from an application
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_send_event(connection, false, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&request));
    } else {
        changeStateProperty(connection, xcb_window_t(window), property, state, above);
    }
    xcb_flush(connection);
}
