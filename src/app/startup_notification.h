// The end of a desktop launcher's start-up notification (the freedesktop start-up notification protocol)
// that a later start handed over with its files: on X11 the launcher shows a busy cursor, or a busy
// entry in a task bar, until a program says "remove" for the id it set in DESKTOP_STARTUP_ID. Qt says it
// only for the id of the program's own start, when its first window is shown; the id of a later start
// that only hands over its files is said here, by the program that took them.
#pragma once

#include <string>
#include <string_view>

class QWidget;

// The message that ends the start-up notification `id`: "remove: ID=" and the id, each space, double
// quote and backslash in it preceded by a backslash (the protocol's key-value rules, which end a value
// at a space and take a backslash as an escape).
std::string StartupRemoveMessage(std::string_view id);

// Broadcasts StartupRemoveMessage(id) to the root window of `window`'s screen when the application runs
// on Qt's xcb platform (X11): client messages of 20 bytes, _NET_STARTUP_INFO_BEGIN and then
// _NET_STARTUP_INFO, that name a window made for the message alone. Does nothing on other platforms
// (Wayland, offscreen) or for an empty id. `id`: printable ASCII, as ParseHandOver takes it. GUI thread.
void EndStartupNotification(QWidget& window, const std::string& id);
