// What an X11 window manager is told about a window beyond what Qt's window flags can say.
#pragma once

class QWidget;

// Offers the window manager to minimise the top-level window, from its taskbar entry or its
// keys, and asks it for neither a minimise nor a maximise button. Qt's flags cannot say so:
// with Qt::WindowMinimizeButtonHint, Qt offers resizing as well and asks for the button.
// xfwm4 and openbox draw their buttons after the functions a window offers, so they show a
// minimise button all the same. Qt writes these hints whenever the window's flags change, so
// this follows the last change of flags, after the native window exists and before it is
// shown. Elsewhere than X11, nothing.
void OfferMinimising(QWidget &window);
