// What a screen reader finds of the programs on the desktop: on the accessibility bus, each
// program's accessible objects, one a line, indented by depth, as their role, their name and
// any text they hold, shown ones only. Given a name, where the shown object of that name is, as
// a screen magnifier finds it: "X Y WIDTH HEIGHT" in pixels of the screen. Ends with status 1
// when there is no bus to read or no such object.
#include "tests/accessibilitybus.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QList>
#include <QRect>
#include <QString>

#include <cstdio>
#include <optional>

namespace {

// How AT-SPI refers to an object: the bus name of its program and its path there.
struct ObjectReference
{
    QString service;
    QDBusObjectPath path;
};

} // namespace

Q_DECLARE_METATYPE(ObjectReference)

namespace {

const QDBusArgument &operator>>(const QDBusArgument &argument, ObjectReference &object)
{
    argument.beginStructure();
    argument >> object.service >> object.path;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const ObjectReference &object)
{
    argument.beginStructure();
    argument << object.service << object.path;
    argument.endStructure();
    return argument;
}

constexpr int kStateShowing = 25; // AT-SPI's state bit: on screen
constexpr uint kScreenCoordinates = 0; // AT-SPI's coordinate type: from the screen's corner

class Reader
{
public:
    explicit Reader(const QDBusConnection &bus)
        : m_bus(bus)
    {
    }

    void Print(const ObjectReference &object, int depth)
    {
        if (depth > 0) {
            if (!Showing(object))
                return;
            std::printf("%*s%s: %s%s\n", 2 * (depth - 1), "",
                qPrintable(Call(object, "GetRoleName").value(0).toString()),
                qPrintable(Name(object)), qPrintable(Text(object)));
        }
        for (const ObjectReference &child : Children(object))
            Print(child, depth + 1);
    }

    // The first shown object of this name below the object, in the order they are printed.
    std::optional<ObjectReference> Find(
        const ObjectReference &object, const QString &name, int depth)
    {
        if (depth > 0) {
            if (!Showing(object))
                return std::nullopt;
            if (Name(object) == name)
                return object;
        }
        for (const ObjectReference &child : Children(object)) {
            if (std::optional<ObjectReference> found = Find(child, name, depth + 1))
                return found;
        }
        return std::nullopt;
    }

    // Where the object is on the screen, or an empty rectangle if it has no place. Qt 6.4 gives
    // a wrong size in its window's coordinates, and the right one in the screen's.
    QRect Extents(const ObjectReference &object) const
    {
        QDBusMessage get = QDBusMessage::createMethodCall(object.service, object.path.path(),
            QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GetExtents"));
        get << kScreenCoordinates;
        const QList<QVariant> reply = m_bus.call(get).arguments();
        if (reply.isEmpty())
            return {};
        int x = 0, y = 0, width = 0, height = 0;
        const QDBusArgument extents = reply.constFirst().value<QDBusArgument>();
        extents.beginStructure();
        extents >> x >> y >> width >> height;
        extents.endStructure();
        return {x, y, width, height};
    }

private:
    QList<ObjectReference> Children(const ObjectReference &object) const
    {
        const QList<QVariant> children = Call(object, "GetChildren");
        QList<ObjectReference> list;
        if (!children.isEmpty())
            children.constFirst().value<QDBusArgument>() >> list;
        return list;
    }

    QList<QVariant> Call(const ObjectReference &object, const char *method) const
    {
        return m_bus
            .call(QDBusMessage::createMethodCall(object.service, object.path.path(),
                QStringLiteral("org.a11y.atspi.Accessible"), QLatin1String(method)))
            .arguments();
    }

    QString Name(const ObjectReference &object) const
    {
        QDBusMessage get = QDBusMessage::createMethodCall(object.service, object.path.path(),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QStringLiteral("org.a11y.atspi.Accessible") << QStringLiteral("Name");
        const QDBusReply<QDBusVariant> name = m_bus.call(get);
        return name.isValid() ? name.value().variant().toString() : QString();
    }

    // An object's text, such as a field's, after " = ", its line breaks as "\n"; none, if empty.
    QString Text(const ObjectReference &object) const
    {
        QDBusMessage get = QDBusMessage::createMethodCall(object.service, object.path.path(),
            QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"));
        get << 0 << -1;
        const QDBusReply<QString> text = m_bus.call(get);
        if (!text.isValid() || text.value().isEmpty())
            return {};
        return QStringLiteral(" = ")
            + QString(text.value()).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    }

    bool Showing(const ObjectReference &object) const
    {
        const QList<QVariant> reply = Call(object, "GetState");
        if (reply.isEmpty())
            return false;
        QList<uint> states;
        reply.constFirst().value<QDBusArgument>() >> states;
        return !states.isEmpty() && (states.constFirst() & (1u << kStateShowing));
    }

    QDBusConnection m_bus;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<ObjectReference>();
    qDBusRegisterMetaType<QList<ObjectReference>>();
    const QDBusConnection bus = ConnectToAccessibilityBus();
    if (!bus.isConnected())
        return 1;
    Reader reader(bus);
    const ObjectReference desktop{QStringLiteral("org.a11y.atspi.Registry"),
        QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    if (argc < 2) {
        reader.Print(desktop, 0);
        return 0;
    }
    const std::optional<ObjectReference> found
        = reader.Find(desktop, QString::fromLocal8Bit(argv[1]), 0);
    const QRect extents = found ? reader.Extents(*found) : QRect();
    if (extents.isEmpty())
        return 1;
    std::printf("%d %d %d %d\n", extents.x(), extents.y(), extents.width(), extents.height());
    return 0;
}
