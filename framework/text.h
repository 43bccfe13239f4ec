// Texts as the application holds them, and the one place where they cross to Qt.
#pragma once

#include <QtGlobal> // QT_TRANSLATE_NOOP, which marks a text for AfxTranslate

#include <string>

class QString;

using CString = std::string;

// The application's texts are UTF-8 and break lines with "\r\n"; Qt's break them with "\n".
QString ToQString(const CString &text);
CString FromQString(const QString &text);

// The user's language's version of a text marked with QT_TRANSLATE_NOOP(context, text), where
// the context is the class or form the text belongs to; without a translation, the text itself.
CString AfxTranslate(const char *context, const char *text);
