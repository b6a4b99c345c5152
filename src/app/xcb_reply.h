// What both ends of an X11 client-message exchange need from libxcb: replies that free themselves and
// atoms by name. Header-only, so that a test's listener takes it without the application's library.
#pragma once

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

// xcb hands each reply (and each event and error) over to be freed with free().
struct FreeXcbReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeXcbReply>;

// The atom named `name` on `connection`, made if the server has none yet; XCB_ATOM_NONE when the server
// does not answer.
inline xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name) {
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The start-up notification protocol's message part: 20 bytes of a client message in format 8.
constexpr std::size_t kStartupPartSize = 20;
