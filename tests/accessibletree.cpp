// What a screen reader finds of the programs on the desktop: on the accessibility bus, each
// program's accessible objects, one a line, indented by depth, as their role, their name and
// any text they hold, shown ones only. Ends with status 1 when there is no bus to read.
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
#include <QString>

#include <cstdio>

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
        const QList<QVariant> children = Call(object, "GetChildren");
        if (children.isEmpty())
            return;
        QList<ObjectReference> list;
        children.constFirst().value<QDBusArgument>() >> list;
        for (const ObjectReference &child : list)
            Print(child, depth + 1);
    }

private:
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
    Reader(bus).Print({QStringLiteral("org.a11y.atspi.Registry"),
                          QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))},
        0);
    return 0;
}
