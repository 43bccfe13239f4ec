#include "framework/combobox.h"

#include <QCollator>
#include <QComboBox>
#include <QLocale>

namespace {

// Word sort: punctuation such as a minus sign is passed over, and only between texts that are
// otherwise equal does the one with the sign come second, so "-1" follows "1".
bool CollatesBefore(const QString &x, const QString &y)
{
    static const QCollator collator = [] {
        // The C locale collates by code points alone; English stands in for "no language".
        QLocale locale;
        if (locale.language() == QLocale::C)
            locale = QLocale(QLocale::English);
        QCollator wordSort(locale);
        wordSort.setIgnorePunctuation(true);
        return wordSort;
    }();
    const int order = collator.compare(x, y);
    if (order != 0)
        return order < 0;
    return x.count(QLatin1Char('-')) < y.count(QLatin1Char('-'));
}

} // namespace

bool CComboBox::IsAttached() const
{
    return m_list;
}

void CComboBox::Attach(QComboBox *list)
{
    m_list = list;
}

int CComboBox::AddString(const CString &text)
{
    if (!m_list)
        return CB_ERR;
    const QString item = ToQString(text);
    int index = m_list->count();
    if (m_list->property(kSortedProperty).toBool()) {
        index = 0;
        while (index < m_list->count() && !CollatesBefore(item, m_list->itemText(index)))
            ++index;
    }
    // Qt selects the first item added to an empty list; adding an item selects nothing.
    const int selected = m_list->currentIndex();
    m_list->insertItem(index, item);
    if (selected == -1)
        m_list->setCurrentIndex(-1);
    return index;
}

void CComboBox::SetCurSel(int index)
{
    if (m_list)
        m_list->setCurrentIndex(index);
}

int CComboBox::GetCurSel() const
{
    return m_list ? m_list->currentIndex() : CB_ERR;
}

void CComboBox::GetLBText(int index, CString &text) const
{
    if (m_list && index >= 0 && index < m_list->count())
        text = FromQString(m_list->itemText(index));
}

void CComboBox::SetWindowText(const CString &text)
{
    // A list without an edit field has nowhere to show a text of its own.
    if (m_list && m_list->isEditable())
        m_list->setEditText(ToQString(text));
}
