#include "framework/icon.h"

#include <QApplication>
#include <QDir>
#include <QStyle>

HICON LoadIcon(int resourceId)
{
    const QDir images(QStringLiteral(":/icon/%1").arg(resourceId));
    HICON icon;
    for (const QString &name : images.entryList(QDir::Files))
        icon.addFile(images.filePath(name));
    return icon;
}

int GetSystemMetrics(SystemMetric)
{
    // Icons are square: one size serves for both the width and the height.
    return QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
}
