/*
 * Converts encoding and line breaks together in both directions; translations leave Qt by the same
 * path.
 */
#include "framework/text.h"

#include <QCoreApplication>
#include <QString>

QString ToQString(const CString &text)
{
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

CString FromQString(const QString &text)
{
    // replace() edits in place, hence the copy; a "\r\n" already present would become "\r\r\n".
    return QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
}

CString AfxTranslate(const char *context, const char *text)
{
    return FromQString(QCoreApplication::translate(context, text));
}
