#include "framework/icon.h"

#include <QApplication>
#include <QDir>
#include <QStyle>
#include <QVariant>

HICON LoadIcon(int resourceId)
{
    // Icons are shared, as the window system shares its icon handles: each is loaded once and
    // kept by Qt's application object, so it lives exactly as long as the toolkit.
    const QByteArray key = "framework.icon." + QByteArray::number(resourceId);
    const QVariant loaded = qApp->property(key.constData());
    if (loaded.isValid())
        return loaded.value<QIcon>();
    const QDir images(QStringLiteral(":/icon/%1").arg(resourceId));
    HICON icon;
    for (const QString &name : images.entryList(QDir::Files))
        icon.addFile(images.filePath(name));
    qApp->setProperty(key.constData(), QVariant::fromValue(icon));
    return icon;
}

int GetSystemMetrics(SystemMetric)
{
    // Icons are square: one size serves for both the width and the height.
    return QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
}
