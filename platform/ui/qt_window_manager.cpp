// Qt backend: where an X window manager overrules what a window asks of its
// frame. Openbox draws minimise and maximise on every normal and dialog
// window whatever its Motif hints say (a maximise that then does nothing);
// only its helper windows go without them. A window that offers neither
// takes the toolbar type there, which Openbox frames with a title and a
// close box alone; under other window managers the hints suffice.
#include "qt_private.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace ui::qt {

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* x11() {
    auto* x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x ? x->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, std::string_view name) {
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(name.size()), name.data()), nullptr), &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property's bytes, empty when the window has none.
std::string property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type) {
    Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 256), nullptr),
                                      &std::free);
    if (!r) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                       std::size_t(xcb_get_property_value_length(r.get())));
}

// The name the running window manager gives itself (EWMH), or empty.
std::string windowManagerName(xcb_connection_t* c) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::string check = property(c, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() < sizeof(xcb_window_t)) return {};
    xcb_window_t wm = 0;
    std::memcpy(&wm, check.data(), sizeof wm);
    return property(c, wm, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"));
}

bool openboxFrames(xcb_connection_t* c) {
    static const bool openbox = windowManagerName(c) == "Openbox";
    return openbox;
}

}  // namespace

void closeOnlyFrameKeep(QWidget& window) {
    xcb_connection_t* c = x11();
    if (!c || !openboxFrames(c)) return;
    // Set on the created window before it is mapped, after Qt has written
    // its own type (Qt writes it again only when the window flags change).
    const xcb_atom_t toolbar = atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), atom(c, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &toolbar);
    xcb_flush(c);
}

}  // namespace ui::qt
