// Brings one of the program's windows to the front with the keyboard, on every desktop.
#pragma once

class QWidget;

// Shows the window over the program's others and gives it the keyboard. X11 window managers
// do so on the program's request; a Wayland compositor may only mark the window as wanting
// attention (sway) or refuse (mutter, after a click), but puts a window that opens in front
// with the keyboard, so there the window opens afresh.
void BringToFront(QWidget *window);
