#include "framework/messagebox.h"

#include "framework/winapp.h"

#include <QApplication>
#include <QMessageBox>

void AfxMessageBox(const CString &text)
{
    QMessageBox box(QMessageBox::Warning, ToQString(AfxGetAppName()), ToQString(text),
        QMessageBox::Ok, QApplication::activeModalWidget());
    box.exec();
}
