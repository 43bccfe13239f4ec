// A screen reader that is slow with the keyboard: on the accessibility bus it asks for every
// key, as a screen reader does to catch its own commands, and answers each one only after
// longer than Qt waits for the answer. It says "listening" once the bus knows it, and runs
// until it is ended.
#include "tests/accessibilitybus.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVirtualObject>
#include <QList>
#include <QString>
#include <QTimer>

#include <cstdio>

namespace {

// Qt waits 100 ms for the bus to say whether a screen reader took a key.
constexpr int kAnswerAfterMs = 150;
constexpr char kListenerPath[] = "/io/github/mirel/SlowScreenReader";

// A key the listener asks for; it asks for none in particular, which means every key.
struct KeyDefinition
{
    int keycode = 0;
    int keysym = 0;
    QString keystring;
    int unused = 0;
};

struct ListenerMode
{
    bool synchronous = true; // the key waits for the listener's answer
    bool preemptive = true; // the listener may take the key
    bool global = false;
};

} // namespace

Q_DECLARE_METATYPE(KeyDefinition)
Q_DECLARE_METATYPE(ListenerMode)

namespace {

QDBusArgument &operator<<(QDBusArgument &argument, const KeyDefinition &key)
{
    argument.beginStructure();
    argument << key.keycode << key.keysym << key.keystring << key.unused;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, KeyDefinition &key)
{
    argument.beginStructure();
    argument >> key.keycode >> key.keysym >> key.keystring >> key.unused;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const ListenerMode &mode)
{
    argument.beginStructure();
    argument << mode.synchronous << mode.preemptive << mode.global;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, ListenerMode &mode)
{
    argument.beginStructure();
    argument >> mode.synchronous >> mode.preemptive >> mode.global;
    argument.endStructure();
    return argument;
}

// Answers every key the registry passes on, "not taken", late.
class SlowKeyListener : public QDBusVirtualObject
{
public:
    explicit SlowKeyListener(const QDBusConnection &bus)
        : m_bus(bus)
    {
    }

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        if (message.member() != QLatin1String("NotifyEvent"))
            return false;
        message.setDelayedReply(true);
        QTimer::singleShot(kAnswerAfterMs, this,
            [bus = m_bus, reply = message.createReply(false)]() mutable { bus.send(reply); });
        return true;
    }

private:
    QDBusConnection m_bus;
};

QDBusMessage RegistryCall(const char *path, const char *interface, const char *method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.a11y.atspi.Registry"),
        QLatin1String(path), QLatin1String(interface), QLatin1String(method));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<KeyDefinition>();
    qDBusRegisterMetaType<QList<KeyDefinition>>();
    qDBusRegisterMetaType<ListenerMode>();

    QDBusConnection bus = ConnectToAccessibilityBus();
    SlowKeyListener listener(bus);
    if (!bus.isConnected() || !bus.registerVirtualObject(QLatin1String(kListenerPath), &listener)) {
        std::fprintf(stderr, "cannot listen on the accessibility bus\n");
        return 1;
    }

    // Qt sends keys to the bus only while some listener of events is registered.
    QDBusMessage events
        = RegistryCall("/org/a11y/atspi/registry", "org.a11y.atspi.Registry", "RegisterEvent");
    events << QStringLiteral("object:");
    QDBusMessage keys = RegistryCall("/org/a11y/atspi/registry/deviceeventcontroller",
        "org.a11y.atspi.DeviceEventController", "RegisterKeystrokeListener");
    // Every key, without modifiers, pressed and released (bits 0 and 1).
    keys << QVariant::fromValue(QDBusObjectPath(QLatin1String(kListenerPath)))
         << QVariant::fromValue(QList<KeyDefinition>()) << 0u << 3u
         << QVariant::fromValue(ListenerMode());
    for (const QDBusMessage &call : {events, keys}) {
        const QDBusMessage reply = bus.call(call);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            std::fprintf(
                stderr, "%s: %s\n", qPrintable(call.member()), qPrintable(reply.errorMessage()));
            return 1;
        }
    }
    std::printf("listening\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
