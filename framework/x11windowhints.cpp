/*
 * Writes the Motif hints property onto a window's native X11 window, over the xcb connection Qt
 * itself uses. The steps depend on each other: the platform must be xcb, the connection comes from
 * Qt, and the atom must be known before the property can be set. If one of the first three fails,
 * the window stays as it was.
 */
#include "framework/x11windowhints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The Motif window manager hints, which X11 window managers still read for the functions a
// window offers and the decorations its frame shows.
struct MotifWmHints
{
    // Says which of the fields below count. Order and width matter, since the struct is sent as it
    // lies in memory.
    std::uint32_t flags;
    std::uint32_t functions;
    std::uint32_t decorations;
    std::int32_t inputMode;
    std::uint32_t status;
};

constexpr char kMotifWmHintsAtom[] = "_MOTIF_WM_HINTS";
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kFunctionMinimise = 1u << 3;
constexpr std::uint32_t kFunctionClose = 1u << 5;
constexpr std::uint32_t kDecorationBorder = 1u << 1;
constexpr std::uint32_t kDecorationTitle = 1u << 3;
constexpr std::uint32_t kDecorationMenu = 1u << 4;

} // namespace

void OfferMinimising(QWidget &window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t *connection = x11->connection();
    // Waits for the server's reply, which the caller must release with free. The length leaves out
    // the closing zero: 16 - 1 = 15 characters.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection,
            xcb_intern_atom(connection, false, sizeof kMotifWmHintsAtom - 1, kMotifWmHintsAtom),
            nullptr),
        &std::free);
    if (!atom)
        return;
    // Neither resizing nor maximising is offered: the window keeps its size.
    const MotifWmHints hints{kHintsFunctions | kHintsDecorations,
        kFunctionMove | kFunctionMinimise | kFunctionClose,
        kDecorationBorder | kDecorationTitle | kDecorationMenu, 0, 0};
    // Format 32 counts in 32-bit items, so 20 bytes / 4 = 5.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), atom->atom,
        atom->atom, 32, sizeof hints / sizeof(std::uint32_t), &hints);
    // xcb queues requests, so without this the hints could still be waiting when the window is
    // shown.
    xcb_flush(connection);
}
