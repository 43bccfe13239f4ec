// A drop-down list of the dialog, as the application reads and shows its entries.
#pragma once

#include "framework/text.h"
#include "framework/widgets/dropdownlist.h"

constexpr int CB_ERR = -1;

class CComboBox
{
public:
    CComboBox() = default;
    CComboBox(const CComboBox &) = delete;
    CComboBox &operator=(const CComboBox &) = delete;

    bool IsAttached() const;
    void Attach(DropDownList *list);

    // A sorted list puts the text at its collated place; returns that place.
    int AddString(const CString &text);
    void SetCurSel(int index);
    // CB_ERR when no item is selected.
    int GetCurSel() const;
    // Leaves text as it was when index names no item.
    void GetLBText(int index, CString &text) const;
    // Shows text in the edit field of a list that has one; the items stay as they are.
    void SetWindowText(const CString &text);

private:
    DropDownList::Guard m_list;
};
