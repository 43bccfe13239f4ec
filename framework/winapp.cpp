#include "framework/winapp.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The one application object. The entry point lives in the framework and cannot name the
// program's class, so the object makes itself known when it is built.
CWinApp *currentApp = nullptr;

} // namespace

CWinApp::CWinApp()
{
    currentApp = this;
}

CWinApp::~CWinApp()
{
    if (currentApp == this)
        currentApp = nullptr;
}

int CWinApp::ExitInstance()
{
    return 0;
}

void CWinApp::OnHelp()
{
}

CWinApp *AfxGetApp()
{
    return currentApp;
}

CString AfxGetAppName()
{
    // The running file itself, not the name it was started by: a renamed copy shows its name.
    return FromQString(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}
