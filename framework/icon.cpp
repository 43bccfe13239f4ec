#include "framework/icon.h"

#include <QDir>

HICON LoadIcon(int resourceId)
{
    const QDir images(QStringLiteral(":/icon/%1").arg(resourceId));
    HICON icon;
    for (const QString &name : images.entryList(QDir::Files))
        icon.addFile(images.filePath(name));
    return icon;
}
