#include "framework/messagebox.h"

#include "framework/qtfeatures.h"
#include "framework/winapp.h"

#include <QMessageBox>

void AfxMessageBox(const CString &text)
{
    QWidget *owner = AfxGetSafeOwner();
    QMessageBox box(
        QMessageBox::Warning, ToQString(AfxGetAppName()), ToQString(text), QMessageBox::Ok, owner);
#if QT_HAS(accessible_announcement)
    // The screen readers beside a Qt that announces read a box's message from its description
    // or its labels, and the newest skip the label, which takes the focus; those beside older
    // Qt read both, and would say the message twice.
    box.setAccessibleDescription(box.text());
#endif
    box.exec();
    // The window the box stood over gets the keyboard back, whether or not a window manager
    // hands it back.
    if (owner)
        owner->activateWindow();
}
