#include "framework/winapp.h"

#include "framework/startup/translations.h"
#include "framework/widgets/bringtofront.h"
#include "framework/wnd.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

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
    if (!m_helpWindow) {
        QFile help(FileInInstalledLanguage(ToQString(m_helpFile.path)));
        if (!help.open(QIODevice::ReadOnly))
            return;
        // A child of the dialog, so that the window manager keeps it above the dialog, a modal
        // dialog's modality does not block it, and it closes with the dialog.
        m_helpWindow = new QDialog(AfxGetSafeOwner());
        m_helpWindow->setWindowTitle(ToQString(AfxGetAppName()));
        auto *text = new QTextBrowser(m_helpWindow);
        text->setHtml(QString::fromUtf8(help.readAll()));
        auto *layout = new QVBoxLayout(m_helpWindow);
        layout->addWidget(text);
        m_helpWindow->resize(m_helpFile.width, m_helpFile.height);
        QObject::connect(m_helpWindow, &QDialog::finished, m_helpWindow, &QObject::deleteLater);
    }
    BringToFront(m_helpWindow);
}

CWinApp *AfxGetApp()
{
    return currentApp;
}

QWidget *AfxGetSafeOwner()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return currentApp && currentApp->m_pMainWnd ? currentApp->m_pMainWnd->Widget() : nullptr;
}

CString AfxGetAppName()
{
    // The running file itself, not the name it was started by: a renamed copy shows its name.
    return FromQString(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}
