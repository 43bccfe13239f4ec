// The accessibility bus of the desktop's session, reached as a screen reader reaches it: by the
// address the session bus gives for it.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QString>

#include <cstdio>

// Connected, or else not, after saying why on standard error.
inline QDBusConnection ConnectToAccessibilityBus()
{
    const QDBusReply<QString> address
        = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    if (!address.isValid()) {
        std::fprintf(stderr, "no accessibility bus: %s\n", qPrintable(address.error().message()));
        return QDBusConnection(QStringLiteral("none"));
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y"));
    if (!bus.isConnected())
        std::fprintf(stderr, "cannot reach the accessibility bus\n");
    return bus;
}
