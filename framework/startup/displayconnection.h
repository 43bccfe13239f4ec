// Whether the program still reaches the display its windows are on.
#pragma once

// True once the connection to the X server or the Wayland compositor has broken. Qt before 6.5
// does not hand out its Wayland connection: there, on Wayland, false.
bool DisplayConnectionBroken();
