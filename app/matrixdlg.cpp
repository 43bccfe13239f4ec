#include "app/matrixdlg.h"

#include "framework/dataexchange.h"
#include "framework/paintdc.h"
#include "res/dialogtemplate.h"
#include "res/resource.h"

CMatrixDlg::CMatrixDlg(CWnd *parent)
    : CDialog(kMatrixDialogTemplate, parent)
    , m_hIcon(LoadIcon(IDR_MAINFRAME))
{
}

const MessageMap *CMatrixDlg::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        WindowMessage(Message::Paint, &CMatrixDlg::OnPaint),
        WindowMessage(Message::QueryDragIcon, &CMatrixDlg::OnQueryDragIcon),
        ButtonClicked(IDC_MAKE_DETERMINANT_1, &CMatrixDlg::OnMakeDeterminant1),
        ButtonClicked(IDC_CALCULATE, &CMatrixDlg::OnCalculate),
        ButtonClicked(IDC_MAKE_DETERMINANT_2, &CMatrixDlg::OnMakeDeterminant2),
        ButtonClicked(IDC_MAKE_DETERMINANT_MINUS1, &CMatrixDlg::OnMakeDeterminantMinus1),
        ButtonClicked(IDC_MAKE_DETERMINANT_MINUS2, &CMatrixDlg::OnMakeDeterminantMinus2),
    };
    static const MessageMap map{CDialog::GetMessageMap(), std::begin(entries), std::end(entries)};
    return &map;
}

void CMatrixDlg::DoDataExchange(CDataExchange *pDX)
{
    // The lists attach on the first exchange; the entry texts belong to no control.
    DDX_Control(pDX, IDC_COMBO_C, m_comboC);
    DDX_Control(pDX, IDC_COMBO_D, m_comboD);
    DDX_Control(pDX, IDC_COMBO_B, m_comboB);
    DDX_Control(pDX, IDC_COMBO_A, m_comboA);
    DDX_Text(pDX, IDC_POWER1, m_strPower1);
    DDX_Text(pDX, IDC_POWER2, m_strPower2);
    DDX_Text(pDX, IDC_POWER3, m_strPower3);
    DDX_Text(pDX, IDC_POWER4, m_strPower4);
    DDX_Text(pDX, IDC_POWER5, m_strPower5);
    DDX_Text(pDX, IDC_ACTION1, m_strAction1);
    DDX_Text(pDX, IDC_ACTION2, m_strAction2);
    DDX_Text(pDX, IDC_ACTION3, m_strAction3);
    DDX_Text(pDX, IDC_ACTION4, m_strAction4);
    DDX_Text(pDX, IDC_ACTION5, m_strAction5);
    DDX_Text(pDX, IDC_ACTION6, m_strAction6);
    DDX_Text(pDX, IDC_POWER6, m_strPower6);
}

bool CMatrixDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, ICON_BIG);
    SetIcon(m_hIcon, ICON_SMALL);
    // The bottom lists start on their empty item, an entry not given; the top lists start
    // with no selection at all.
    m_comboC.SetCurSel(0);
    m_comboD.SetCurSel(0);
    return true;
}

void CMatrixDlg::OnPaint()
{
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    EraseIconBackground(dc);
    const int cx = GetSystemMetrics(SM_CXICON);
    const int cy = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    // Integer division truncates toward zero: a client narrower than the icon puts it at 0.
    const int x = (rect.Width() - cx + 1) / 2;
    const int y = (rect.Height() - cy + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HICON CMatrixDlg::OnQueryDragIcon() { return m_hIcon; }

void CMatrixDlg::OnMakeDeterminant1() { }

void CMatrixDlg::OnMakeDeterminant2() { }

void CMatrixDlg::OnMakeDeterminantMinus1() { }

void CMatrixDlg::OnMakeDeterminantMinus2() { }

void CMatrixDlg::OnCalculate() { }
