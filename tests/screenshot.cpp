// Saves a picture of the dialog after the typical use, for the README: mirel-screenshot FILE.png
#include "app/matrixdlg.h"

#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"

#include <QApplication>
#include <QDialog>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    CMatrixDlg dlg;
    bool saved = false;
    DialogUser::Run(dlg, [&](DialogUser &user) {
        CalculateTheTypicalMatrix(user);
        saved = user.Window()->grab().save(QString::fromLocal8Bit(argv[1]));
    });
    return saved ? 0 : 1;
}
