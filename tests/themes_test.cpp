/*
 * Builds the dialog under a dark application palette and compares two pixels of its grabbed image
 * with that palette, one inside a text field and one on the window's background beside a button.
 */
#include "app/matrixdlg.h"

#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(Themes, ADarkPaletteReachesEveryControl)
{
    // The palette is shared by the whole application, so it is kept here and put back at the end;
    // later tests in the same process would otherwise run dark.
    const QPalette light = QApplication::palette();
    QPalette dark(QColor(0x20, 0x20, 0x20), QColor(0x30, 0x30, 0x30));
    QApplication::setPalette(dark);
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&dark](DialogUser &user) {
        MakeTheTypicalMatrix(user);
        const QImage shown = user.Window()->grab().toImage();
        // Inside a field, away from its text: the dark palette's base colour, not a fixed one.
        const QWidget *field = user.Control<QPlainTextEdit>(IDC_POWER6);
        const QPoint inside = field->geometry().bottomRight() - QPoint(6, 6);
        // Widget geometry is in logical pixels and the image in device pixels: at a ratio of 2,
        // the point (194, 74) is read at (388, 148).
        EXPECT_EQ(shown.pixelColor(inside * shown.devicePixelRatio()), dark.color(QPalette::Base));
        const QPoint background
            = user.Control<QPushButton>(IDOK)->geometry().topLeft() - QPoint(4, 4);
        EXPECT_EQ(
            shown.pixelColor(background * shown.devicePixelRatio()), dark.color(QPalette::Window));
    });
    QApplication::setPalette(light);
}

} // namespace
