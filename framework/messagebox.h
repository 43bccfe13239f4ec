// The framework's modal message box.
#pragma once

#include "framework/text.h"

class QWidget;

// Shows text with an OK button and the exclamation icon, captioned with the application's
// name, and returns when the user dismisses it.
void AfxMessageBox(const CString &text);
// The same over a window of the program's own choosing, which gets the keyboard back after.
void AfxMessageBox(QWidget *owner, const CString &text);
