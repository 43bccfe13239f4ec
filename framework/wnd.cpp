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

void CWnd::SetIcon(const HICON &icon, IconKind kind)
{
    if (!m_widget)
        return;
    // Qt keeps one icon per window and picks the size it needs, so the big and the small
    // icon become its 32- and 16-pixel images.
    const int side = kind == ICON_BIG ? 32 : 16;
    QIcon windowIcon = m_widget->windowIcon();
    windowIcon.addPixmap(icon.pixmap(side));
    m_widget->setWindowIcon(windowIcon);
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
