/*
 * Reopens the window on Wayland; elsewhere shows, raises and activates it.
 */
#include "framework/widgets/bringtofront.h"

#include <QGuiApplication>
#include <QWidget>

void BringToFront(QWidget *window)
{
    // The prefix also matches platform names such as "wayland-egl".
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window->hide();
        window->show();
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}
