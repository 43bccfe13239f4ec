#include "framework/icon.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QStyle>

#include <cstdio>
#include <vector>

namespace {

// The picture of an XPM file, read without Qt's image readers: the first of them to read looks
// through every image format plugin installed, which before the window shows costs as much as
// all its lists. An XPM file is C source, its strings whatever stands between each pair of
// double quotes, and Qt reads such strings from memory. A null image where the file is not one.
QImage ReadXpm(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    std::vector<QByteArray> strings;
    for (qsizetype open = text.indexOf('"'); open != -1; open = text.indexOf('"', open + 1)) {
        const qsizetype close = text.indexOf('"', open + 1);
        if (close == -1)
            break;
        strings.push_back(text.mid(open + 1, close - open - 1));
        open = close;
    }
    // Qt takes as many strings as the first announces, a colour each and then a row each.
    int width = 0, height = 0, colours = 0, charsPerPixel = 0;
    if (strings.empty()
        || std::sscanf(strings.front().constData(), "%d %d %d %d", &width, &height, &colours,
               &charsPerPixel)
            != 4
        || colours < 0 || height < 0 || strings.size() < size_t(1) + colours + height)
        return {};
    std::vector<const char *> lines;
    for (const QByteArray &string : strings)
        lines.push_back(string.constData());
    return QImage(lines.data());
}

} // namespace

HICON LoadIcon(int resourceId)
{
    const QDir images(QStringLiteral(":/icon/%1").arg(resourceId));
    HICON icon;
    // A name filter would bring in the regular expression engine, whose pages add some 400 KiB
    // to the start's memory.
    for (const QString &name : images.entryList(QDir::Files)) {
        const QImage picture
            = name.endsWith(QLatin1String(".xpm")) ? ReadXpm(images.filePath(name)) : QImage();
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

int GetSystemMetrics(SystemMetric)
{
    // Icons are square: one size serves for both the width and the height.
    return QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
}
