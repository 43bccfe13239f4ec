// The framework's modal message box.
#pragma once

#include "framework/text.h"

// Shows text with an OK button and the exclamation icon, captioned with the application's
// name, and returns when the user dismisses it.
void AfxMessageBox(const CString &text);
