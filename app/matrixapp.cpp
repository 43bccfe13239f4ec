#include "app/matrixapp.h"

#include "app/matrixdlg.h"

CMatrixApp::CMatrixApp()
{
    // Desktops find the program's entry, res/io.github.mirel.mirel.desktop, by this id.
    SetAppID("io.github.mirel.mirel");
    // A resource of the program (app/CMakeLists.txt).
    m_helpFile = {":/help/help.html", 560, 480};
    // Resources of the program too, made from translations/ (app/CMakeLists.txt).
    m_translations = ":/i18n/mirel";
}

const MessageMap *CMatrixApp::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        Command(ID_HELP, &CWinApp::OnHelp),
    };
    static const MessageMap map{CWinApp::GetMessageMap(), std::begin(entries), std::end(entries)};
    return &map;
}

bool CMatrixApp::InitInstance()
{
    CMatrixDlg dlg;
    m_pMainWnd = &dlg;
    // However the dialog ends, the program ends with it.
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return false;
}
