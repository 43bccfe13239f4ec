/*
 * Checks the matrix dialog as a desktop window: its help on F1, what it tells a screen reader,
 * copying from its fields and its colours under a dark palette. Each test opens its own dialog and
 * acts in DialogUser::Run, inside the modal loop. The clipboard and the application palette are
 * shared by the whole process, so one is cleared before use and the other is put back afterwards.
 */
#include "app/matrixapp.h"
#include "app/matrixdlg.h"

#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <map>

namespace {

// Finds the help by its text browser, since a message box is a QDialog as well. A closed help may
// live on as a hidden child, so only a visible one counts; nullptr means that none is open.
QDialog *HelpWindow(const DialogUser &user)
{
    for (QDialog *window : user.Window()->findChildren<QDialog *>(Qt::FindDirectChildrenOnly)) {
        if (window->isVisible() && window->findChild<QTextBrowser *>())
            return window;
    }
    return nullptr;
}

TEST(Help, F1OpensTheProgramsOwnHelpAndEscClosesIt)
{
    // Declared before the dialog, so it is destroyed after it.
    CMatrixApp app; // the real application object, with its binding of the Help command
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        user.Press(Qt::Key_F1);
        QDialog *help = HelpWindow(user);
        // Leaves the lambda before help is used as a pointer; Run then closes the dialog with Esc.
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->windowTitle(), "dialog_test"); // the application's name
        const QString text = help->findChild<QTextBrowser *>()->toPlainText();
        // The two refusal messages come from the shared constants, so the help has to quote them
        // word for word.
        for (const char *topic : {"Make Determinant", "Calculate", kNoNonzeroTopEntry,
                 kZeroNeedsItsDiagonal, "Error", "normal form"})
            EXPECT_TRUE(text.contains(QLatin1String(topic))) << topic;
        user.Press(Qt::Key_F1); // asked again: the same window, not a second one
        EXPECT_EQ(HelpWindow(user), help);
        // This search covers all descendants, hidden ones too, so a second help window that was
        // merely hidden would also be counted.
        EXPECT_EQ(user.Window()->findChildren<QTextBrowser *>().size(), 1);

        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        // Esc goes to the browser, where a reader's focus would be, so closing has to work from
        // inside the help's content.
        QTest::keyClick(help->findChild<QTextBrowser *>(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(HelpWindow(user), nullptr);
        EXPECT_TRUE(user.Window()->isVisible()); // Esc closed the help only
    });
}

TEST(Accessibility, EveryControlHasANameAScreenReaderCanSpeak)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        std::map<int, QString> names; // by control id
        QStringList spoken;
        // Direct children are the dialog's own controls; the inner parts of lists and fields, such
        // as edit fields and viewports, stay out of the count.
        for (QWidget *control :
            user.Window()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr);
            const QString name = accessible->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
            if (auto *button = qobject_cast<QPushButton *>(control)) {
                EXPECT_EQ(name, button->text());
            }
            if (auto *group = qobject_cast<QGroupBox *>(control)) {
                EXPECT_EQ(name, group->title());
            }
            if (qobject_cast<QPlainTextEdit *>(control)) {
                // A screen reader can then announce the field as output that can't be edited.
                EXPECT_TRUE(accessible->state().readOnly) << name.toStdString();
            }
            // The object name holds the control's id as a number. Ids could collide in the map, so
            // the names are also kept in a list, where duplicates remain countable.
            names[control->objectName().toInt()] = name;
            spoken << name;
        }
        EXPECT_EQ(spoken.size(), 25);
        EXPECT_EQ(spoken.size(), QSet<QString>(spoken.begin(), spoken.end()).size())
            << "two controls share a name";
        // An id that is absent gets an empty name from the map's operator[], so the comparison
        // fails without a crash.
        EXPECT_EQ(names[IDC_COMBO_A], "A, top left");
        EXPECT_EQ(names[IDC_COMBO_D], "A, bottom right"); // list 1002, against reading order
        EXPECT_EQ(names[IDC_POWER2], "A squared");
        EXPECT_EQ(names[IDC_POWER6], "A to the sixth");
        EXPECT_EQ(names[IDC_ACTION5], "Action on (1, -2)");
    });
}

TEST(Accessibility, AFieldSpeaksItsTwoLines)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        MakeTheTypicalMatrix(user);
        user.Click(IDC_CALCULATE);
        QAccessibleInterface *field
            = QAccessible::queryAccessibleInterface(user.Control<QPlainTextEdit>(IDC_POWER2));
        ASSERT_NE(field, nullptr);
        ASSERT_NE(field->textInterface(), nullptr);
        const QAccessibleTextInterface *text = field->textInterface();
        // Reads the full range through the accessibility interface, so the break between the two
        // rows must arrive as "\n" as well.
        EXPECT_EQ(text->text(0, text->characterCount()), " 0  -2\n-2  2");
    });
}

TEST(Keyboard, CtrlCInAFieldCopiesExactlyWhatItShows)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        MakeTheTypicalMatrix(user);
        user.Click(IDC_CALCULATE);
        QPlainTextEdit *field = user.Control<QPlainTextEdit>(IDC_ACTION5);
        // Text left from before could otherwise make the comparison pass without any copying.
        QApplication::clipboard()->clear();
        // Press sends its keys to the widget with the focus, so the field must have it first.
        field->setFocus(Qt::TabFocusReason);
        user.Press(Qt::Key_A, Qt::ControlModifier);
        user.Press(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "1  -> 0  -> 0\n-2 -> -1 -> 1");
        EXPECT_EQ(field->toPlainText(), "1  -> 0  -> 0\n-2 -> -1 -> 1"); // copying changes nothing
    });
}

TEST(Themes, ADarkPaletteReachesEveryControl)
{
    const QPalette light = QApplication::palette();
    // The constructor takes the button colour, then the window colour, and derives the others,
    // Base among them; the checks therefore ask the palette for its colours.
    QPalette dark(QColor(0x20, 0x20, 0x20), QColor(0x30, 0x30, 0x30));
    // Set before the dialog opens, so its window is created under the dark palette.
    QApplication::setPalette(dark);
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&dark](DialogUser &user) {
        MakeTheTypicalMatrix(user);
        const QImage shown = user.Window()->grab().toImage();
        // Inside a field, away from its text: the dark palette's base colour, not a fixed one.
        const QWidget *field = user.Control<QPlainTextEdit>(IDC_POWER6);
        // The field is a direct child of the window, so its geometry is already in the window's
        // coordinates. Six pixels in from the corner clears the frame.
        const QPoint inside = field->geometry().bottomRight() - QPoint(6, 6);
        // The grabbed image counts device pixels: at a ratio of 2, point (100, 50) is pixel (200,
        // 100).
        EXPECT_EQ(shown.pixelColor(inside * shown.devicePixelRatio()), dark.color(QPalette::Base));
        // Just outside the OK button's corner the window's own background shows.
        const QPoint background
            = user.Control<QPushButton>(IDOK)->geometry().topLeft() - QPoint(4, 4);
        EXPECT_EQ(
            shown.pixelColor(background * shown.devicePixelRatio()), dark.color(QPalette::Window));
    });
    // Later tests in the same process would otherwise run with the dark palette.
    QApplication::setPalette(light);
}

} // namespace
