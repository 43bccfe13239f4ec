// Saves the picture of every case of the picture tests, for the README and docs/:
// mirel-action-pictures FOLDER, which gets action-NAME.png for each.
#include "app/picture/actionwindow.h"

#include "tests/actioncases.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool saved = true;
    for (const ActionCase &c : kActionCases) {
        // Over a window in the dialog's font, as the program opens it.
        QWidget owner;
        owner.setFont(FieldFont());
        CActionWindow window(&owner);
        window.ShowAction(FieldTextsOf(c));
        window.Open();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        const QString file = folder.filePath(QStringLiteral("action-%1.png").arg(c.name));
        saved = window.grab().save(file) && saved;
    }
    return saved ? 0 : 1;
}
