// What an X11 window manager is told about a window beyond what Qt's window flags can say.
#pragma once

class QWidget;

// Offers the window manager to minimise the top-level window, from its taskbar entry or its
// keys, while the title bar keeps showing neither a minimise nor a maximise button. Qt writes
// these hints whenever the window's flags change, so this follows the last change of flags,
// after the native window exists and before it is shown. Elsewhere than on X11 it does nothing.
void OfferMinimiseWithoutButton(QWidget &window);
