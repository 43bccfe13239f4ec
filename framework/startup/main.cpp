// The program's entry point: starts Qt and hands over to the application object.
#include "framework/startup/failedstart.h"
#include "framework/startup/lostdisplay.h"
#include "framework/startup/translations.h"
#include "framework/winapp.h"

#include <QApplication>

int main(int, char *argv[])
{
    // Qt gets the program's name only, so that no command-line argument changes what it does.
    int toolkitArgc = 1;
    char *toolkitArgv[] = {argv[0], nullptr};
    CWinApp *app = AfxGetApp();
    // The desktop's language is found before Qt starts, so that a start that fails can say why in
    // it; once the application object is there, every text speaks it.
    Translations translations(app ? ToQString(app->m_translations) : QString());
    SayTheStartIn(translations);
    // Qt itself decides whether a window system can start; the program only turns its failure
    // into one line and status 1. Afterwards the handler replaced here takes over again, behind
    // the watch for a lost display.
    const QtMessageHandler replaced = HoldBackStartupMessages();
    QApplication toolkit(toolkitArgc, toolkitArgv);
    // A platform may start without a screen, as linuxfb does without a framebuffer device; Qt
    // would abort at the first window.
    if (QGuiApplication::screens().isEmpty())
        EndWithoutAWindowSystem();
    translations.Install();
    EndWhenTheDisplayIsLost(replaced);
    ReleaseStartupMessages();

    QGuiApplication::setDesktopFileName(ToQString(app->AppID()));
    if (app->InitInstance())
        QApplication::exec();
    const int status = app->ExitInstance();
    StopWatchingTheDisplay();
    return status;
}
