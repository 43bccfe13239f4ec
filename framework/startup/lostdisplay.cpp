#include "framework/startup/lostdisplay.h"

#include "framework/startup/displayconnection.h"

#include <QString>

#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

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
    bool returningFromMain = false;
};
DisplayMessages displayMessages;

void LookAtTheDisplay(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    displayMessages.lock.lock();
    if (message != std::exchange(displayMessages.last, message))
        displayMessages.next(type, context, message);
    if (DisplayConnectionBroken())
        std::_Exit(1);
    displayMessages.lock.unlock();
}

void EndUnlessReturningFromMain()
{
    if (displayMessages.returningFromMain)
        return;
    displayMessages.lock.lock();
    std::_Exit(1);
}

} // namespace

void EndWhenTheDisplayIsLost(QtMessageHandler next)
{
    displayMessages.next = next;
    qInstallMessageHandler(LookAtTheDisplay);
    std::atexit(EndUnlessReturningFromMain);
}

void StopWatchingTheDisplay()
{
    qInstallMessageHandler(displayMessages.next);
    displayMessages.returningFromMain = true;
}
