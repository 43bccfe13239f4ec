/*
 * Asks the client library of the platform Qt runs on, xcb or libwayland, whether its connection
 * has failed.
 */
#include "framework/displayconnection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <wayland-client-core.h>
#include <xcb/xcb.h>

bool DisplayConnectionBroken()
{
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return xcb_connection_has_error(x11->connection()) != 0;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // Compiled out before Qt 6.5, so a Wayland session there falls through to false.
    if (auto *wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>())
        return wl_display_get_error(wayland->display()) != 0;
#endif
    return false;
}
