#include "framework/dialog.h"

#include "framework/combobox.h"
#include "framework/dataexchange.h"
#include "framework/dialogtemplate.h"
#include "framework/dialogwindow.h"

#include <QComboBox>

CDialog::CDialog(const DialogTemplate &form, CWnd *parent)
    : m_form(form)
    , m_parent(parent)
{
}

const MessageMap *CDialog::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        ButtonClicked(IDOK, &CDialog::OnOK),
        ButtonClicked(IDCANCEL, &CDialog::OnCancel),
    };
    static const MessageMap map{CWnd::GetMessageMap(), std::begin(entries), std::end(entries)};
    return &map;
}

int CDialog::DoModal()
{
    DialogWindow window(m_form, *this);
    if (m_parent && m_parent->Widget())
        window.setParent(m_parent->Widget(), window.windowFlags());
    m_widget = &window;
    if (OnInitDialog())
        window.FocusFirstTabStop();
    window.CentreOnScreen();
    return window.exec();
}

void CDialog::EndDialog(int result)
{
    if (DialogWindow *window = Window())
        window->done(result);
}

void CDialog::UpdateData(bool saveAndValidate)
{
    if (!m_widget)
        return;
    CDataExchange exchange(Window(), saveAndValidate);
    DoDataExchange(&exchange);
}

void CDialog::DoDataExchange(CDataExchange *)
{
}

bool CDialog::OnInitDialog()
{
    for (const ListItem &item : m_form.listItems) {
        CComboBox list;
        list.Attach(Window()->Control<QComboBox>(item.listId));
        list.AddString(item.text);
    }
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    UpdateData(true);
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

DialogWindow *CDialog::Window() const
{
    // The only widget a dialog ever shows is the window DoModal made for it.
    return static_cast<DialogWindow *>(m_widget.data());
}
