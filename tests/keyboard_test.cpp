/*
 * Selects all and copies in a result field by keyboard, then checks that the clipboard holds the
 * field's own text, line break and padding included.
 */
#include "app/matrixdlg.h"

#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

TEST(Keyboard, CtrlCInAFieldCopiesExactlyWhatItShows)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        CalculateTheTypicalMatrix(user);
        QPlainTextEdit *field = user.Control<QPlainTextEdit>(IDC_ACTION5);
        // Emptied first, so that a text left by an earlier copy cannot make the check pass.
        QApplication::clipboard()->clear();
        field->setFocus(Qt::TabFocusReason);
        user.Press(Qt::Key_A, Qt::ControlModifier);
        user.Press(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "1  -> 0  -> 0\n-2 -> -1 -> 1");
        EXPECT_EQ(field->toPlainText(), "1  -> 0  -> 0\n-2 -> -1 -> 1"); // copying changes nothing
    });
}

} // namespace
