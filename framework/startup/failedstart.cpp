#include "framework/startup/failedstart.h"

#include "framework/startup/translations.h"
#include "framework/winapp.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

// A message handler is a plain function, so what it keeps has to live outside it, and Qt may
// already log from threads of its own while it starts.
struct StartupMessages
{
    std::mutex lock;
    bool holding = true;
    QStringList held;
};
StartupMessages startupMessages;

void PrintMessage(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// The desktop's language, found before Qt starts: the start fails inside Qt's application
// object, before QCoreApplication::translate can be asked.
const Translations *startupLanguage = nullptr;

QString Say(const char *text)
{
    return startupLanguage ? startupLanguage->Translate("FailedStart", text)
                           : QString::fromUtf8(text);
}

// By the time this is asked, Qt has tried the platform the variables name, Wayland before X,
// and failed; so they tell the user what did not work, in the desktop's language.
QString WhyNoWindowSystem()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) {
        //: Why no window can open; %1 is the value of the variable QT_QPA_PLATFORM, which
        //: stays as it is.
        return Say(QT_TRANSLATE_NOOP(
                       "FailedStart", "the platform \"%1\" named by QT_QPA_PLATFORM did not start"))
            .arg(platform);
    }
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString x = qEnvironmentVariable("DISPLAY");
    if (!wayland.isEmpty() && !x.isEmpty()) {
        //: Why no window can open; %1 is a Wayland display's name, %2 an X display's.
        return Say(QT_TRANSLATE_NOOP("FailedStart",
                       "neither the Wayland display \"%1\" nor the X display \"%2\" can be "
                       "reached"))
            .arg(wayland, x);
    }
    if (!wayland.isEmpty()) {
        //: Why no window can open; %1 is a Wayland display's name, such as wayland-0.
        return Say(QT_TRANSLATE_NOOP("FailedStart", "the Wayland display \"%1\" cannot be reached"))
            .arg(wayland);
    }
    if (!x.isEmpty()) {
        //: Why no window can open; %1 is an X display's name, such as :0.
        return Say(QT_TRANSLATE_NOOP("FailedStart", "the X display \"%1\" cannot be reached"))
            .arg(x);
    }
    //: Why no window can open; "ssh -X" is a command and stays as it is.
    return Say(QT_TRANSLATE_NOOP("FailedStart", "no display is set (over SSH, use ssh -X)"));
}

// Qt reports that no window system could start as a fatal message, and aborts once the handler
// returns: before any platform is set, or from a platform that loaded and then found no device,
// as eglfs does without a DRM device. Its message may be its only reason.
void HoldBack(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString text = qFormatLogMessage(type, context, message);
    {
        const std::lock_guard guard(startupMessages.lock);
        if (type == QtDebugMsg || !startupMessages.holding) {
            PrintMessage(text);
            return;
        }
        startupMessages.held.append(text);
    }
    if (type == QtFatalMsg)
        EndWithoutAWindowSystem();
}

} // namespace

void SayTheStartIn(const Translations &language)
{
    startupLanguage = &language;
}

QtMessageHandler HoldBackStartupMessages()
{
    return qInstallMessageHandler(HoldBack);
}

void EndWithoutAWindowSystem()
{
    //: The line a program that cannot start prints; %1 is the program's name, %2 one of the
    //: reasons, which follow the colon as the language writes a sentence there.
    PrintMessage(
        Say(QT_TRANSLATE_NOOP("FailedStart", "%1 could not open a window on the desktop: %2."))
            .arg(ToQString(AfxGetAppName()), WhyNoWindowSystem()));
    // Qt's first complaint is its own reason, such as the display it could not connect to.
    const std::lock_guard guard(startupMessages.lock);
    if (!startupMessages.held.isEmpty())
        PrintMessage(startupMessages.held.first().section(QLatin1Char('\n'), 0, 0).trimmed());
    // Qt would abort next, from inside the half-built application object. Ending here runs no
    // destructor or exit handler over it; standard error is unbuffered, so the lines are out.
    std::_Exit(1);
}

void ReleaseStartupMessages()
{
    QStringList held;
    {
        const std::lock_guard guard(startupMessages.lock);
        startupMessages.holding = false;
        held = std::exchange(startupMessages.held, {});
    }
    for (const QString &text : held)
        PrintMessage(text);
}
