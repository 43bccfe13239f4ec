#include "app/matrixapp.h"
#include "app/matrixdlg.h"

#include "tests/dialoguser.h"
#include "tests/matrixentries.h"

#include <QDialog>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

TEST(Help, F1OpensTheProgramsOwnHelpAndEscClosesIt)
{
    CMatrixApp app; // the real application object, with its binding of the Help command
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        user.Press(Qt::Key_F1);
        QDialog *help = HelpWindow(user);
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->windowTitle(), "dialog_test"); // the application's name
        const QString text = help->findChild<QTextBrowser *>()->toPlainText();
        for (const char *topic : {"Make Determinant", "Calculate", kNoNonzeroTopEntry,
                 kZeroNeedsItsDiagonal, "Error", "normal form"})
            EXPECT_TRUE(text.contains(QLatin1String(topic))) << topic;
        user.Press(Qt::Key_F1); // asked again: the same window, not a second one
        EXPECT_EQ(HelpWindow(user), help);
        EXPECT_EQ(user.Window()->findChildren<QTextBrowser *>().size(), 1);

        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help->findChild<QTextBrowser *>(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(HelpWindow(user), nullptr);
        EXPECT_TRUE(user.Window()->isVisible()); // Esc closed the help only
    });
}

} // namespace
