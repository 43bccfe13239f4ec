#include "framework/paintdc.h"

#include "framework/wnd.h"

#include <QApplication>
#include <QStyle>

CPaintDC::CPaintDC(CWnd *wnd)
    : m_painter(wnd->Widget())
{
}

void CPaintDC::DrawIcon(int x, int y, const HICON &icon)
{
    const int width = GetSystemMetrics(SM_CXICON), height = GetSystemMetrics(SM_CYICON);
    icon.paint(&m_painter, x, y, width, height);
}

int GetSystemMetrics(SystemMetric)
{
    // Icons are square: one size serves for both the width and the height.
    return QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
}
