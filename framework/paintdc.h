// Drawing on a window while it paints itself, and the system sizes that drawing uses.
#pragma once

#include "framework/icon.h"

#include <QPainter>

class CWnd;

class CPaintDC
{
public:
    // Valid only while the window handles its paint message.
    explicit CPaintDC(CWnd *wnd);
    CPaintDC(const CPaintDC &) = delete;
    CPaintDC &operator=(const CPaintDC &) = delete;

    void DrawIcon(int x, int y, const HICON &icon);

private:
    friend class CWnd;
    QPainter m_painter;
};

enum SystemMetric {
    SM_CXICON,
    SM_CYICON,
};

// The size of a window's icon, as the style draws it.
int GetSystemMetrics(SystemMetric metric);
