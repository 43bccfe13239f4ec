// The program's entry point: starts Qt and hands over to the application object.
#include "framework/startup/displayconnection.h"
#include "framework/startup/translations.h"
#include "framework/winapp.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

// What Qt says while its window system starts, held back so that, when it cannot start, the
// program's own line comes first; debug output, which the user turned on, goes out at once. A
// message handler is a plain function, so what it keeps has to live outside it, and Qt may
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

// The desktop's language, found before Qt starts: the start may fail inside Qt's application
// object, before translate() can be asked.
const Translations *startupLanguage = nullptr;

QString Say(const char *text)
{
    return startupLanguage ? startupLanguage->Translate("FailedStart", text)
                           : QString::fromUtf8(text);
}

// By the time this is asked, Qt has tried the platform the variables name, Wayland before X,
// and failed; so they tell the user what did not work.
QString WhyNoWindowSystem()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        //: Why the program could not start, after "... could not open a window on the desktop:".
        //: %1 is the value of the variable QT_QPA_PLATFORM, such as xcb.
        return Say(QT_TRANSLATE_NOOP(
                       "FailedStart", "the platform \"%1\" named by QT_QPA_PLATFORM did not start"))
            .arg(platform);
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString x = qEnvironmentVariable("DISPLAY");
    if (!wayland.isEmpty() && !x.isEmpty())
        //: Why the program could not start. %1 is a Wayland display such as wayland-0, %2 an X
        //: display such as :0.
        return Say(
            QT_TRANSLATE_NOOP("FailedStart",
                "neither the Wayland display \"%1\" nor the X display \"%2\" can be reached"))
            .arg(wayland, x);
    if (!wayland.isEmpty())
        //: Why the program could not start. %1 is a Wayland display such as wayland-0.
        return Say(QT_TRANSLATE_NOOP("FailedStart", "the Wayland display \"%1\" cannot be reached"))
            .arg(wayland);
    if (!x.isEmpty())
        //: Why the program could not start. %1 is an X display such as :0.
        return Say(QT_TRANSLATE_NOOP("FailedStart", "the X display \"%1\" cannot be reached"))
            .arg(x);
    //: Why the program could not start: neither DISPLAY nor WAYLAND_DISPLAY is set. Keep
    //: "ssh -X", a command.
    return Say(QT_TRANSLATE_NOOP("FailedStart", "no display is set (over SSH, use ssh -X)"));
}

[[noreturn]] void EndWithoutAWindowSystem()
{
    //: The one line the program says on standard error when it cannot start. %1 is the
    //: program's name, %2 why, one of the other texts here; keep the full stop at the end.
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

// Qt reports that no window system could start as a fatal message, and aborts once the handler
// returns: before any platform is set, or from a platform that loaded and then found no device,
// as eglfs does without a DRM device. Its message may be its only reason.
void HoldBackStartupMessages(
    QtMsgType type, const QMessageLogContext &context, const QString &message)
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

// The window system has started: what Qt said meanwhile goes out now, and anything later at
// once.
QStringList ReleaseStartupMessages()
{
    const std::lock_guard guard(startupMessages.lock);
    startupMessages.holding = false;
    return std::exchange(startupMessages.held, {});
}

// Once the window system runs, Qt says in one line that the display went away, then ends the
// program by a way of its version's choosing: exit() or _exit() with a status of its own (255 on
// Wayland from Qt 6.8), or, on X11 from Qt 6.11, by ending the event loops, so that the dialog
// returns as if the user closed it. Each message therefore goes on to the handler that was
// there before and is then followed by a look at the connection: once it has broken, the
// program ends at once with status 1, running no destructor over the dead connection. The lock
// stays taken, so that no other thread of Qt's that noticed the loss too adds its own line. Qt
// 6.4 hands out no Wayland connection but ends by exit(): an exit handler takes the same way
// out, and a message that only repeats the one before it, as the second thread's would, is left
// out.
struct DisplayMessages
{
    std::recursive_mutex lock;
    QtMessageHandler next = nullptr;
    QString last;
};
DisplayMessages displayMessages;

void EndWhenTheDisplayIsLost(
    QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    displayMessages.lock.lock();
    if (message != std::exchange(displayMessages.last, message))
        displayMessages.next(type, context, message);
    if (DisplayConnectionBroken())
        std::_Exit(1);
    displayMessages.lock.unlock();
}

bool returningFromMain = false;

void EndUnlessReturningFromMain()
{
    if (returningFromMain)
        return;
    displayMessages.lock.lock();
    std::_Exit(1);
}

} // namespace

int main(int, char *argv[])
{
    // Qt gets the program's name only, so that no command-line argument changes what it does.
    int toolkitArgc = 1;
    char *toolkitArgv[] = {argv[0], nullptr};
    CWinApp *app = AfxGetApp();
    // The desktop's language is found before Qt starts, so that a start that fails can say why in
    // it; once the application object is there, every text speaks it.
    Translations translations(app ? ToQString(app->m_translations) : QString());
    startupLanguage = &translations;
    // Qt itself decides whether a window system can start; the handler only turns its failure
    // into one line and status 1. Afterwards the handler it replaced takes over again, behind
    // the watch for a lost display.
    const QtMessageHandler replaced = qInstallMessageHandler(HoldBackStartupMessages);
    QApplication toolkit(toolkitArgc, toolkitArgv);
    // A platform may start without a screen, as linuxfb does without a framebuffer device; Qt
    // would abort at the first window.
    if (QGuiApplication::screens().isEmpty())
        EndWithoutAWindowSystem();
    translations.Install();
    displayMessages.next = replaced;
    qInstallMessageHandler(EndWhenTheDisplayIsLost);
    for (const QString &held : ReleaseStartupMessages())
        PrintMessage(held);
    std::atexit(EndUnlessReturningFromMain);

    QGuiApplication::setDesktopFileName(ToQString(app->AppID()));
    if (app->InitInstance())
        QApplication::exec();
    const int status = app->ExitInstance();
    // Qt may still speak as it ends, when there is no connection left to look at.
    qInstallMessageHandler(displayMessages.next);
    returningFromMain = true;
    return status;
}
