#include "framework/wnd.h"

#include "framework/paintdc.h"

bool CWnd::IsIconic() const
{
    return m_widget && m_widget->isMinimized();
}

void CWnd::GetClientRect(CRect *rect) const
{
    const QRect client = m_widget ? m_widget->rect() : QRect();
    *rect = {0, 0, client.width(), client.height()};
}

void CWnd::SetIcon(const HICON &icon, IconKind)
{
    // Qt keeps one icon per window and picks the size it needs from it, so the big and the
    // small icon are one and the same.
    if (m_widget)
        m_widget->setWindowIcon(icon);
}

void CWnd::EraseIconBackground(CPaintDC &dc)
{
    if (m_widget)
        dc.EraseBackground();
}

HICON CWnd::QueryDragIcon()
{
    const MessageMapEntry *entry = FindEntry(Message::QueryDragIcon, 0);
    const IconHandler *handler = entry ? std::get_if<IconHandler>(&entry->handler) : nullptr;
    return handler ? (this->*(*handler))() : HICON();
}
