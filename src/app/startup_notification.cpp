#include "app/startup_notification.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstddef>

#include "app/xcb_reply.h"

std::string StartupRemoveMessage(std::string_view id) {
    std::string message = "remove: ID=";
    for (const char c : id) {
        if (c == ' ' || c == '"' || c == '\\') {
            message += '\\';
        }
        message += c;
    }
    return message;
}

void EndStartupNotification(QWidget& window, const std::string& id) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || id.empty()) {
        return;
    }
    xcb_connection_t* const connection = x11->connection();
    // The root of the window's own screen: the launcher listens on the screen it launched on.
    const auto target = static_cast<xcb_window_t>(window.winId());
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, target), nullptr));
    const xcb_atom_t begin = InternAtom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = InternAtom(connection, "_NET_STARTUP_INFO");
    if (!geometry || begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE) {
        return;
    }
    // Listeners put the parts of a message together by the window they name: one made for this message
    // alone, never mapped, and destroyed once the parts are sent.
    const xcb_window_t messageWindow = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, messageWindow, geometry->root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const std::string message = StartupRemoveMessage(id);
    // The message ends with a NUL byte, in the last part: the parts cover its size + 1 bytes.
    for (std::size_t sent = 0; sent <= message.size(); sent += kStartupPartSize) {
        xcb_client_message_event_t part{};
        part.response_type = XCB_CLIENT_MESSAGE;
        part.format = 8;
        part.window = messageWindow;
        part.type = sent == 0 ? begin : more;
        message.copy(reinterpret_cast<char*>(part.data.data8), kStartupPartSize, sent);
        // The protocol sends with the property-change mask: that is what its listeners select on the root.
        xcb_send_event(connection, 0, geometry->root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&part));
    }
    xcb_destroy_window(connection, messageWindow);
    xcb_flush(connection);
}
