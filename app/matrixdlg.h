// The main dialog: the matrix A, its entry lists, its powers and its action on the projective line.
#pragma once

#include "core/matrix.h"
#include "framework/combobox.h"
#include "framework/dialog.h"
#include "framework/icon.h"
#include "framework/text.h"

#include <QPointer>
#include <QString>

#include <array>

class CActionWindow;

class CMatrixDlg : public CDialog
{
public:
    explicit CMatrixDlg(CWnd *parent = nullptr);

    const MessageMap *GetMessageMap() const override;

protected:
    void DoDataExchange(CDataExchange *pDX) override;
    bool OnInitDialog() override;

private:
    void OnPaint();
    HICON OnQueryDragIcon();
    void OnMakeDeterminant1();
    void OnMakeDeterminant2();
    void OnMakeDeterminantMinus1();
    void OnMakeDeterminantMinus2();
    void OnCalculate();
    void OnShowActionPicture();

    // The one command behind the four determinant buttons.
    void MakeDeterminant(const CString &determinant);
    CString ActionOnVector(CString x, CString y);
    static CString ArrowColumn(CString s);
    // The six action texts as their fields show them.
    std::array<QString, 6> ActionTexts() const;

    // The entries as last read from the lists, by the determinant commands only.
    CString m_strA;
    CString m_strB;
    CString m_strC;
    CString m_strD;
    CMatrix m_matrix;
    CComboBox m_comboC;
    CComboBox m_comboD;
    CComboBox m_comboB;
    CComboBox m_comboA;
    CString m_strPower1;
    CString m_strPower2;
    CString m_strPower3;
    CString m_strPower4;
    CString m_strPower5;
    CString m_strAction1;
    CString m_strAction2;
    CString m_strAction3;
    CString m_strAction4;
    CString m_strAction5;
    CString m_strAction6;
    CString m_strPower6;
    HICON m_hIcon;
    // Made when first asked for; it goes with the dialog's window.
    QPointer<CActionWindow> m_actionPicture;
};
