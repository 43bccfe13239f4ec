// Texts as the application holds them, and the one place where they cross to Qt.
#pragma once

#include <string>

class QString;

using CString = std::string;

// The application's texts are UTF-8 and break lines with "\r\n"; Qt's break them with "\n".
QString ToQString(const CString &text);
CString FromQString(const QString &text);
