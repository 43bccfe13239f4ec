#include "framework/messagebox.h"

#include "framework/qtfeatures.h"
#include "framework/widgets/bringtofront.h"
#include "framework/winapp.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QWindow>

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
    // A window manager keeps the box above the windows it blocks; sway raises whichever the
    // user clicks, and the box buried under it would leave the program looking frozen. So
    // whenever one of the blocked windows takes the keyboard, the box comes back to the front.
    QObject::connect(
        qApp, &QGuiApplication::focusWindowChanged, &box,
        [&box] {
            const QWindow *focused = QGuiApplication::focusWindow();
            if (focused && focused != box.windowHandle()
                && QApplication::activeModalWidget() == &box)
                BringToFront(&box);
        },
        Qt::QueuedConnection);
    // The box runs its own loop: QDialog::exec would end when the box is shown afresh.
    box.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec(QEventLoop::DialogExec);
    // The window the box stood over gets the keyboard back, whether or not a window manager
    // hands it back.
    if (owner)
        owner->activateWindow();
}
