/*
 * Draws on a window's widget through one painter that lives as long as the object.
 */
#include "framework/paintdc.h"

#include "framework/wnd.h"

// The painter opens on m_window, so m_window must stay declared before it.
CPaintDC::CPaintDC(CWnd *wnd)
    : m_window(wnd->Widget())
    , m_painter(m_window)
{
}

void CPaintDC::EraseBackground()
{
    m_painter.fillRect(m_window->rect(), m_window->palette().window());
}

void CPaintDC::DrawIcon(int x, int y, const HICON &icon)
{
    const int width = GetSystemMetrics(SM_CXICON), height = GetSystemMetrics(SM_CYICON);
    icon.paint(&m_painter, x, y, width, height);
}
