/*
 * Reads the error state that xcb or libwayland keeps for Qt's own connection; neither call sends
 * anything to the display.
 */
#include "framework/startup/displayconnection.h"

#include "framework/qtfeatures.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <wayland-client-core.h>
#include <xcb/xcb.h>

bool DisplayConnectionBroken()
{
    // The offscreen platform answers for X11 too, without a connection.
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return x11->connection() && xcb_connection_has_error(x11->connection()) != 0;
#if QT_HAS(wayland_native_interface)
    // A null display counts as not broken, like a null X11 connection above.
    if (auto *wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>())
        return wayland->display() && wl_display_get_error(wayland->display()) != 0;
#endif
    // Platforms with neither interface, such as linuxfb, also end here.
    return false;
}
