#include "framework/messagebox.h"

#include "framework/winapp.h"
#include "framework/wnd.h"

#include <QMessageBox>

void AfxMessageBox(const CString &text)
{
    AfxMessageBox(CWnd::GetSafeOwner(), text);
}

void AfxMessageBox(QWidget *owner, const CString &text)
{
    QMessageBox box(
        QMessageBox::Warning, ToQString(AfxGetAppName()), ToQString(text), QMessageBox::Ok, owner);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The screen readers beside Qt 6.8 and later read a box's message from its description or
    // its labels, and the newest skip the label, which takes the focus; those beside older Qt
    // read both, and would say the message twice.
    box.setAccessibleDescription(box.text());
#endif
    box.exec();
    // The window the box stood over gets the keyboard back, whether or not a window manager
    // hands it back.
    if (owner)
        owner->activateWindow();
}
