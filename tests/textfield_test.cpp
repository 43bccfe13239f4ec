#include "app/matrixdlg.h"

#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

constexpr char kUntouched[] = "what the clipboard held before";

QString Selected(const QPlainTextEdit *field)
{
    return field->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
}

// What Ctrl+C on the focused control puts on the clipboard; the old content if nothing.
QString CopiedByCtrlC(DialogUser &user)
{
    QApplication::clipboard()->setText(kUntouched);
    user.Press(Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
}

// Where a click at the left edge of the character at this offset lands, in viewport terms.
QPoint PointAt(const QPlainTextEdit *field, int offset)
{
    QTextCursor at(field->document());
    at.setPosition(offset);
    const QRect caret = field->cursorRect(at);
    return {caret.left() + 1, caret.center().y()};
}

TEST(TextFields, TabAndShiftTabIntoAFieldSelectItAllForCtrlC)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        MakeTheTypicalMatrix(user);
        user.Click(IDC_CALCULATE);
        const QSet<int> fields(std::begin(kOutputFields), std::end(kOutputFields));
        const int kTabStops = 22;
        const std::pair<Qt::Key, Qt::KeyboardModifiers> directions[] = {
            {Qt::Key_Tab,     Qt::NoModifier   },
            {Qt::Key_Backtab, Qt::ShiftModifier},
        };
        for (const auto &[key, modifiers] : directions) {
            QSet<int> selected;
            for (int press = 0; press < kTabStops; ++press) {
                user.Press(key, modifiers);
                const int id = user.FocusedId();
                if (!fields.contains(id))
                    continue;
                SCOPED_TRACE(testing::Message()
                    << "field " << id << (key == Qt::Key_Tab ? " by Tab" : " by Shift+Tab"));
                const QPlainTextEdit *field = user.Control<QPlainTextEdit>(id);
                ASSERT_FALSE(field->toPlainText().isEmpty());
                EXPECT_EQ(Selected(field), field->toPlainText());
                // The caret, and with it the line a screen reader reads, is on the top row.
                EXPECT_EQ(field->textCursor().position(), 0);
                EXPECT_EQ(CopiedByCtrlC(user), field->toPlainText());
                selected.insert(id);
            }
            EXPECT_EQ(selected, fields);
        }
    });
}

TEST(TextFields, AClickPlacesTheCaretWhereItFallsAndSelectsNothing)
{
    const struct
    {
        const char *how;
        bool tabbedInFirst; // Tab from Calculate selected the whole field before the click
    } cases[] = {
        {"from a button", false},
        {"after Tab",     true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        CMatrixDlg dlg;
        DialogUser::Run(dlg, [&c](DialogUser &user) {
            MakeTheTypicalMatrix(user);
            user.Click(IDC_CALCULATE); // the focus is on Calculate, next to the field A
            QPlainTextEdit *field = user.Control<QPlainTextEdit>(IDC_POWER1);
            if (c.tabbedInFirst) {
                user.Press(Qt::Key_Tab);
                ASSERT_EQ(user.FocusedId(), IDC_POWER1);
                ASSERT_TRUE(field->textCursor().hasSelection());
            }
            const int offset = field->document()->findBlockByNumber(1).position() + 1;
            QTest::mouseClick(field->viewport(), Qt::LeftButton, {}, PointAt(field, offset));
            EXPECT_EQ(user.FocusedId(), IDC_POWER1);
            EXPECT_FALSE(field->textCursor().hasSelection());
            EXPECT_EQ(field->textCursor().position(), offset);
            EXPECT_EQ(CopiedByCtrlC(user), kUntouched);
        });
    }
}

TEST(TextFields, ANewTextPutsTheCaretAtItsStart)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        MakeTheTypicalMatrix(user);
        user.Click(IDC_CALCULATE);
        for (int id : kOutputFields) {
            const QPlainTextEdit *field = user.Control<QPlainTextEdit>(id);
            EXPECT_EQ(field->textCursor().position(), 0) << id;
            EXPECT_FALSE(field->textCursor().hasSelection()) << id;
        }
        // The user leaves the caret at the end of a field; the next result starts it afresh.
        QPlainTextEdit *field = user.Control<QPlainTextEdit>(IDC_POWER2);
        const QString before = field->toPlainText();
        const int end = int(before.size());
        QTest::mouseClick(field->viewport(), Qt::LeftButton, {}, PointAt(field, end));
        ASSERT_EQ(field->textCursor().position(), end);
        user.Pick(IDC_COMBO_A, "1");
        user.Click(IDC_MAKE_DETERMINANT_1);
        user.Click(IDC_CALCULATE);
        ASSERT_NE(field->toPlainText(), before);
        EXPECT_EQ(field->textCursor().position(), 0);
    });
}

} // namespace
