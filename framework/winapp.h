// The application object: the program's entry into the framework.
#pragma once

#include "framework/cmdtarget.h"
#include "framework/text.h"

#include <QPointer>

class CWnd;
class QDialog;

constexpr int ID_HELP = 57670;

class CWinApp : public CCmdTarget
{
public:
    // The application object registers itself here; the entry point finds it through
    // AfxGetApp.
    CWinApp();
    ~CWinApp() override;

    // Runs the program; returning false ends it without a message loop.
    virtual bool InitInstance() = 0;
    virtual int ExitInstance();

    // Shows the program's help, the resource ":/help/help.html", in a window of its own over
    // the window that asked for it; asked again, it brings that window to the front.
    void OnHelp();

    CWnd *m_pMainWnd = nullptr;

private:
    QPointer<QDialog> m_helpWindow;
};

CWinApp *AfxGetApp();
// The base name of the program's own file, without directory and extension.
CString AfxGetAppName();
