#include "framework/messagebox.h"

#include "framework/winapp.h"
#include "framework/wnd.h"

#include <QMessageBox>

void AfxMessageBox(const CString &text)
{
    QWidget *owner = CWnd::GetSafeOwner();
    QMessageBox box(
        QMessageBox::Warning, ToQString(AfxGetAppName()), ToQString(text), QMessageBox::Ok, owner);
    // A screen reader reads the message as the box's description; newer ones no longer find
    // it among the box's labels.
    box.setAccessibleDescription(box.text());
    box.exec();
    // The window the box stood over gets the keyboard back, whether or not a window manager
    // hands it back.
    if (owner)
        owner->activateWindow();
}
