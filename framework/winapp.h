// The application object: the program's entry into the framework.
#pragma once

#include "framework/cmdtarget.h"
#include "framework/text.h"

class CWnd;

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

    void OnHelp();

    CWnd *m_pMainWnd = nullptr;
};

CWinApp *AfxGetApp();
// The base name of the program's own file, without directory and extension.
CString AfxGetAppName();
