// Where a command from a window's button or key goes: to the window's message map and, if no
// handler there takes it, to the application's.
#pragma once

class CWnd;

void RouteCommand(CWnd &window, int id);
