// The features of Qt that the framework and its tests choose by at build time, each named once
// with the release that brought it. As with Qt's own QT_CONFIG, a feature is asked for by name,
// #if QT_HAS(name), and a name that is not here stops the build.
#pragma once

#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
// A list's accessible selection, which Qt exports as AT-SPI Selection.
#define MIREL_QT_FEATURE_accessible_selection 1
// The Wayland connection, handed out through QNativeInterface::QWaylandApplication.
#define MIREL_QT_FEATURE_wayland_native_interface 1
#else
#define MIREL_QT_FEATURE_accessible_selection -1
#define MIREL_QT_FEATURE_wayland_native_interface -1
#endif

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Accessible attributes, which Qt exports as AT-SPI attributes such as a list's value text.
#define MIREL_QT_FEATURE_accessible_attributes 1
// Announcements, which a screen reader speaks from the control that makes them.
#define MIREL_QT_FEATURE_accessible_announcement 1
#else
#define MIREL_QT_FEATURE_accessible_attributes -1
#define MIREL_QT_FEATURE_accessible_announcement -1
#endif

#define QT_HAS(feature) (1 / MIREL_QT_FEATURE_##feature == 1)
