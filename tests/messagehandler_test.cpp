// A program on the framework's entry point with a message handler of its own, installed before
// main as a library's static initialiser may install one: what the program logs once it runs
// must still reach that handler. The program ends with status 0 when it does.
#include "framework/winapp.h"

#include <QString>
#include <QtGlobal>

namespace {

constexpr char kMessage[] = "logged after start-up";
int heard = 0; // a message handler is a plain function, so what it counts lives outside it

void Listen(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message == QLatin1String(kMessage))
        ++heard;
}

[[maybe_unused]] const QtMessageHandler replaced = qInstallMessageHandler(Listen);

class CListeningApp : public CWinApp
{
public:
    bool InitInstance() override
    {
        qWarning("%s", kMessage);
        return false;
    }
    int ExitInstance() override { return heard == 1 ? 0 : 1; }
};

CListeningApp theApp;

} // namespace
