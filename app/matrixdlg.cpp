#include "app/matrixdlg.h"

#include "framework/dataexchange.h"
#include "framework/messagebox.h"
#include "framework/paintdc.h"
#include "res/matrixdialogform.h"
#include "res/resource.h"

namespace {

// The two messages of the determinant commands, translated where they are shown.
//: Message box text when both top entries of A are 0, so that no bottom row gives a nonzero
//: determinant. The box grows to fit it.
constexpr char kNoNonzeroTopEntry[]
    = QT_TRANSLATE_NOOP("CMatrixDlg", "There must be a nonzero entry in the top row");
//: Message box text when a top entry of A is 0 and the bottom entry on its diagonal (bottom right
//: for top left, bottom left for top right) was not picked. The box grows to fit it.
constexpr char kZeroNeedsItsDiagonal[]
    = QT_TRANSLATE_NOOP("CMatrixDlg", "You must specify the entry on the same diagonal as a zero");

} // namespace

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

HICON CMatrixDlg::OnQueryDragIcon()
{
    return m_hIcon;
}

void CMatrixDlg::OnMakeDeterminant1()
{
    MakeDeterminant("1");
}

void CMatrixDlg::OnMakeDeterminant2()
{
    MakeDeterminant("2");
}

void CMatrixDlg::OnMakeDeterminantMinus1()
{
    MakeDeterminant("-1");
}

void CMatrixDlg::OnMakeDeterminantMinus2()
{
    MakeDeterminant("-2");
}

void CMatrixDlg::MakeDeterminant(const CString &determinant)
{
    // Only the selections are read: a list without one keeps the entry last read from it, so
    // neither a completed entry shown in a bottom list nor text typed there becomes an entry.
    m_comboA.GetLBText(m_comboA.GetCurSel(), m_strA);
    m_comboB.GetLBText(m_comboB.GetCurSel(), m_strB);
    m_comboC.GetLBText(m_comboC.GetCurSel(), m_strC);
    m_comboD.GetLBText(m_comboD.GetCurSel(), m_strD);

    if (m_strA == "0" && m_strB == "0") {
        AfxMessageBox(AfxTranslate("CMatrixDlg", kNoNonzeroTopEntry));
        return;
    }
    // The completion divides by the top entry that is not "0", and needs the bottom entry on
    // the zero's diagonal to do so.
    if ((m_strA == "0" && m_strD.empty()) || (m_strB == "0" && m_strC.empty())) {
        AfxMessageBox(AfxTranslate("CMatrixDlg", kZeroNeedsItsDiagonal));
        return;
    }

    m_matrix = CMatrix(m_strA, m_strB, m_strC, m_strD, determinant);
    m_comboC.SetWindowText(m_matrix.m_c);
    m_comboD.SetWindowText(m_matrix.m_d);
    m_strPower1 = m_matrix.Format();
    UpdateData(false);
}

void CMatrixDlg::OnCalculate()
{
    // Reads the matrix of the last determinant command, never the lists.
    CMatrix power = m_matrix.Product(m_matrix);
    m_strPower2 = power.Format();
    for (CString *text : {&m_strPower3, &m_strPower4, &m_strPower5, &m_strPower6}) {
        power = power.Product(m_matrix);
        *text = power.Format();
    }
    // The six points of the projective line modulo 5, in the normal form of the reduced image.
    m_strAction1 = ActionOnVector("1", "0");
    m_strAction2 = ActionOnVector("0", "1");
    m_strAction3 = ActionOnVector("1", "1");
    m_strAction4 = ActionOnVector("1", "2");
    m_strAction5 = ActionOnVector("1", "-2");
    m_strAction6 = ActionOnVector("1", "-1");
    UpdateData(false);
}

CString CMatrixDlg::ActionOnVector(CString x, CString y)
{
    // The vector is the right column of a matrix; the left column only fills it.
    const CMatrix image = m_matrix.Product(CMatrix("1", x, "1", y, ""));
    const CString &u = image.m_b;
    const CString &w = image.m_d;
    // The point [u : w] as (1, w / u), or as (0, 1) when u is "0"; only u is compared.
    const bool topIsZero = u == "0";
    const CString p = topIsZero ? "0" : "1";
    const CString q = topIsZero ? "1" : CMatrix::Divide(w, u);
    return ArrowColumn(x) + ArrowColumn(u) + p + "\r\n" + ArrowColumn(y) + ArrowColumn(w) + q;
}

CString CMatrixDlg::ArrowColumn(CString s)
{
    // Every residue column is six characters wide, so the arrows of both lines line up.
    return s + (s.size() == 1 ? "  -> " : " -> ");
}
