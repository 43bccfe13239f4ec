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

// The ways a user comes to have text selected in the field A, with the focus on Calculate.
struct SelectionCase
{
    const char *name;
    void (*select)(DialogUser &user, QPlainTextEdit *field);
};

const SelectionCase kSelectionCases[] = {
    {"TabSelectsItAll",        [](DialogUser &user, QPlainTextEdit *) { user.Press(Qt::Key_Tab); }},
    {"ADragSelectsTheTopLine",
     [](DialogUser &user,                           QPlainTextEdit *field) {
            const int end = field->document()->firstBlock().length() - 1;
            user.Drag(field->viewport(), PointAt(field, 0), PointAt(field, end));
        }                                                                },
};

void PrintTo(const SelectionCase &selection, std::ostream *os)
{
    *os << selection.name;
}

class PressOnSelectedText : public testing::TestWithParam<SelectionCase>
{
};

// A press on selected text and a drag out of the field to the left: Qt would start dragging the
// text, and its scrolling timer could restart the drag once the button was up, holding the
// program where Esc no longer ends it. The drag selects anew from where the press fell.
TEST_P(PressOnSelectedText, ADragSelectsAnewAndEscStillEndsTheDialog)
{
    CMatrixDlg dlg;
    bool escEnded = false;
    const int result = DialogUser::Run(dlg, [&](DialogUser &user) {
        MakeTheTypicalMatrix(user);
        user.Click(IDC_CALCULATE);
        QPlainTextEdit *field = user.Control<QPlainTextEdit>(IDC_POWER1);
        GetParam().select(user, field);
        ASSERT_TRUE(field->textCursor().hasSelection());
        const int pressAt = 2;
        const QString topLine = field->document()->firstBlock().text();
        ASSERT_GT(topLine.size(), pressAt);
        const QPoint press = PointAt(field, pressAt);
        user.Drag(field->viewport(), press, {-20, press.y()});
        EXPECT_FALSE(user.DragStarted());
        EXPECT_EQ(Selected(field), topLine.left(pressAt));
        user.Press(Qt::Key_Escape);
        escEnded = !user.Window()->isVisible();
    });
    EXPECT_TRUE(escEnded);
    EXPECT_EQ(result, IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(TextFields, PressOnSelectedText, testing::ValuesIn(kSelectionCases),
    [](const testing::TestParamInfo<SelectionCase> &info) { return info.param.name; });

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

TEST(TextFields, AnUnchangedTextKeepsTheUsersSelection)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        MakeTheTypicalMatrix(user);
        user.Click(IDC_CALCULATE);
        // Part of A squared, dragged over as a user selects it to copy.
        QPlainTextEdit *field = user.Control<QPlainTextEdit>(IDC_POWER2);
        user.Drag(field->viewport(), PointAt(field, 1), PointAt(field, 4));
        const QString selected = Selected(field);
        ASSERT_FALSE(selected.isEmpty());
        // The same matrix again gives the same texts, which leave the selection where it was.
        user.Click(IDC_CALCULATE);
        EXPECT_EQ(Selected(field), selected);
        EXPECT_EQ(field->textCursor().position(), 4);
    });
}

} // namespace
