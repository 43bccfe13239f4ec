// Drawing on a window while it paints itself.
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
    // Fills the whole window with its background.
    void EraseBackground();

private:
    QWidget *m_window;
    QPainter m_painter;
};
