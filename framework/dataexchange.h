// Moving texts between a dialog's members and its controls, in the direction the exchange carries.
#pragma once

#include "framework/text.h"

class CComboBox;
class DialogWindow;
class DropDownList;
class QPlainTextEdit;

class CDataExchange
{
public:
    CDataExchange(const DialogWindow *window, bool fromControls);

    bool FromControls() const { return m_fromControls; }
    DropDownList *ComboBox(int id) const;
    QPlainTextEdit *TextField(int id) const;

private:
    const DialogWindow *m_window;
    bool m_fromControls;
};

// Attaches the list object to its control on the first exchange only.
void DDX_Control(CDataExchange *pDX, int id, CComboBox &control);
void DDX_Text(CDataExchange *pDX, int id, CString &value);
