// A window of the framework: the Qt widget behind it and the messages it answers.
#pragma once

#include "framework/cmdtarget.h"
#include "framework/icon.h"

#include <QPointer>
#include <QWidget>

class CPaintDC;

struct CRect
{
    int left, top, right, bottom;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

enum IconKind {
    ICON_BIG,
    ICON_SMALL,
};

class CWnd : public CCmdTarget
{
public:
    bool IsIconic() const;
    void GetClientRect(CRect *rect) const;
    void SetIcon(const HICON &icon, IconKind kind);
    // Erases the background behind the window's icon while it is minimised.
    void EraseIconBackground(CPaintDC &dc);
    // The icon the window shows while its minimised form is dragged: its handler's, if any.
    HICON QueryDragIcon();

    QWidget *Widget() const { return m_widget; }

protected:
    // The window's own painting: Qt has already drawn the background and the controls.
    void OnPaint() { }

    QPointer<QWidget> m_widget; // null while the window does not exist
};
