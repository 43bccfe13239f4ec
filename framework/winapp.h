// The application object: the program's entry into the framework.
#pragma once

#include "framework/cmdtarget.h"
#include "framework/text.h"

#include <QPointer>

class CWnd;
class QDialog;
class QWidget;

// The program's help: a page of HTML, such as one among its resources, and the size of the
// window that shows it.
struct HelpFile
{
    CString path;
    int width, height;
};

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

    // The id by which desktops match the program's windows to its desktop entry, and so to
    // its name and icon: the entry's file name without ".desktop". The entry point hands it to
    // the window system before any window exists.
    void SetAppID(const CString &id) { m_appID = id; }
    const CString &AppID() const { return m_appID; }

    // Shows the help file in a window of its own over the window that asked for it; asked
    // again, it brings that window to the front. Without a help file, nothing.
    void OnHelp();

    CWnd *m_pMainWnd = nullptr;
    // In the language the program speaks where there is one beside it: "help.html" is
    // "help_de.html" in German.
    HelpFile m_helpFile{};
    // The program's translations, without language and suffix, such as ":/i18n/mirel" for
    // ":/i18n/mirel_de.qm"; the entry point loads the one for the desktop's language.
    CString m_translations;

private:
    CString m_appID;
    QPointer<QDialog> m_helpWindow;
};

CWinApp *AfxGetApp();
// The window a message box or the help stands over: the modal window running, else the active
// window, else the application's main window; null when the program shows no window.
QWidget *AfxGetSafeOwner();
// The base name of the program's own file, without directory and extension.
CString AfxGetAppName();
