// Not a test itself: a listener for the start-up notification messages that programs broadcast on the X
// display $DISPLAY, as a launcher listens for them (client messages of 20 bytes in format 8, the first of
// a message of type _NET_STARTUP_INFO_BEGIN and the rest _NET_STARTUP_INFO, sent to the root window with
// the property-change mask; the parts of one message name the same window, and a NUL byte ends it).
// Writes "listening" once the root's events reach it, then each whole message on a line of its own.
// Ends when the display goes, or after the seconds given as its argument (default 60).
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/xcb_reply.h"

namespace {

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// A message longer than this is not one a launcher would take: dropped, so that memory stays bounded.
constexpr std::size_t kMaxMessage = 65536;

}  // namespace

int main(int argc, char** argv) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(argc > 1 ? std::atoi(argv[1]) : 60);
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(nullptr, &screenNumber));
    if (xcb_connection_has_error(connection.get()) != 0) {
        std::fprintf(stderr, "startup_listener: cannot open the display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t begin = InternAtom(connection.get(), "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = InternAtom(connection.get(), "_NET_STARTUP_INFO");
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Checked: once the server has answered, every message sent after this reaches the listener.
    if (XcbReply<xcb_generic_error_t> error(xcb_request_check(
            connection.get(),
            xcb_change_window_attributes_checked(connection.get(), root, XCB_CW_EVENT_MASK, &mask)));
        error || begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE) {
        std::fprintf(stderr, "startup_listener: cannot listen on the root window\n");
        return 1;
    }
    std::printf("listening\n");
    std::fflush(stdout);

    std::map<xcb_window_t, std::string> partial;  // by the window a message names
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return 0;
        }
        pollfd ready{xcb_get_file_descriptor(connection.get()), POLLIN, 0};
        ::poll(&ready, 1, static_cast<int>(left.count()));
        while (XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(connection.get())}) {
            if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) {
                continue;
            }
            const auto* part = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (part->format != 8 || (part->type != begin && part->type != more)) {
                continue;
            }
            if (part->type == begin) {
                partial[part->window].clear();
            } else if (partial.find(part->window) == partial.end()) {
                continue;  // a part of a message whose beginning was not seen
            }
            std::string& message = partial[part->window];
            const auto* bytes = reinterpret_cast<const char*>(part->data.data8);
            const std::size_t length = strnlen(bytes, kStartupPartSize);
            message.append(bytes, length);
            if (length < kStartupPartSize) {
                std::printf("%s\n", message.c_str());
                std::fflush(stdout);
                partial.erase(part->window);
            } else if (message.size() > kMaxMessage) {
                partial.erase(part->window);
            }
        }
        if (xcb_connection_has_error(connection.get()) != 0) {
            return 0;
        }
    }
}
