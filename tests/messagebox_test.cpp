#include "framework/messagebox.h"

#include "app/matrixdlg.h"
#include "tests/dialoguser.h"

#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(MessageBox, ShowsTheTextWithOkAndTheExclamationCaptionedWithTheProgramFile)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        AfxMessageBox("Something to say");
        ASSERT_EQ(user.Messages().size(), 1u);
        const MessageSeen &seen = user.Messages()[0];
        EXPECT_EQ(seen.text, "Something to say");
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        EXPECT_EQ(seen.buttons, QStringList{"OK"});
        // The application's name is the base name of the running file: this test program.
        EXPECT_EQ(seen.caption, "dialog_test");
        EXPECT_TRUE(user.Window()->isVisible()); // dismissing the box leaves the dialog open
        // ...and with the keyboard: Esc ends it at once.
        EXPECT_TRUE(QTest::qWaitForWindowActive(user.Window()));
        user.Press(Qt::Key_Escape);
        EXPECT_FALSE(user.Window()->isVisible());
    });
}

} // namespace
