// The program's entry point: starts Qt and hands over to the application object.
#include "framework/winapp.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts when it finds no window system; saying so in one line is kinder.
bool CanReachADesktop()
{
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char *value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace

int main(int, char *argv[])
{
    if (!CanReachADesktop()) {
        const QByteArray name
            = QFileInfo(QString::fromLocal8Bit(argv[0])).completeBaseName().toLocal8Bit();
        std::fprintf(stderr,
            "%s needs a graphical desktop (X11 or Wayland; over SSH, use ssh -X).\n",
            name.constData());
        return 1;
    }
    // Qt gets the program's name only, so that no command-line argument changes what it does.
    int toolkitArgc = 1;
    char *toolkitArgv[] = {argv[0], nullptr};
    QApplication toolkit(toolkitArgc, toolkitArgv);

    CWinApp *app = AfxGetApp();
    QGuiApplication::setDesktopFileName(ToQString(app->AppID()));
    if (app->InitInstance())
        QApplication::exec();
    return app->ExitInstance();
}
