/*
 * Offers a command to the window, then to the application; with no application object it is
 * dropped.
 */
#include "framework/commandroute.h"

#include "framework/winapp.h"
#include "framework/wnd.h"

void RouteCommand(CWnd &window, int id)
{
    if (!window.OnCmdMsg(Message::Command, id)) {
        if (CWinApp *app = AfxGetApp())
            app->OnCmdMsg(Message::Command, id);
    }
}
