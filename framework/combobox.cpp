/*
 * Forwards each call to the attached list through a guard; while that is null, calls change
 * nothing and those returning an index give CB_ERR.
 */
#include "framework/combobox.h"

bool CComboBox::IsAttached() const
{
    return m_list.get();
}

void CComboBox::Attach(DropDownList *list)
{
    m_list = list ? DropDownList::Guard(list) : DropDownList::Guard();
}

int CComboBox::AddString(const CString &text)
{
    DropDownList *list = m_list.get();
    return list ? list->AddItem(ToQString(text)) : CB_ERR;
}

void CComboBox::SetCurSel(int index)
{
    if (DropDownList *list = m_list.get())
        list->setCurrentIndex(index);
}

int CComboBox::GetCurSel() const
{
    const DropDownList *list = m_list.get();
    // Qt's currentIndex is -1 with no selection, which equals CB_ERR.
    return list ? list->currentIndex() : CB_ERR;
}

void CComboBox::GetLBText(int index, CString &text) const
{
    const DropDownList *list = m_list.get();
    // CB_ERR from GetCurSel fails the lower bound, so callers may pass it on unchecked.
    if (list && index >= 0 && index < list->count())
        text = FromQString(list->itemText(index));
}

void CComboBox::SetWindowText(const CString &text)
{
    // A list without an edit field has nowhere to show a text of its own.
    DropDownList *list = m_list.get();
    if (list && list->isEditable())
        list->setEditText(ToQString(text));
}
