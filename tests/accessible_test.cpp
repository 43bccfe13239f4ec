/*
 * Asks Qt's accessibility interfaces, inside the test process, what a screen reader would ask of
 * the matrix dialog's lists and result fields. Each test drives a fresh dialog through a
 * DialogUser and compares the answers with what that user reads from the same control. The list
 * test looks at one dialog twice, blank and then filled. The field test is a single walk by
 * keyboard, so each step starts from the focus the last one left.
 */
#include "app/matrixdlg.h"

#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Qt owns the interface and keeps one per object, so callers don't delete it, and pointers to the
// same list can be compared.
QAccessibleInterface *Accessible(const DialogUser &user, int id)
{
    return QAccessible::queryAccessibleInterface(user.Control<QWidget>(id));
}

// The line the caret is in. The field must have a text interface. A line that isn't the last can
// come with its line break, which is removed so that the result equals a row split from the text.
QString CurrentLine(QAccessibleInterface *field)
{
    QAccessibleTextInterface *text = field->textInterface();
    int start = 0, end = 0;
    return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
        .remove(QLatin1Char('\n'));
}

struct ListCase
{
    int id;
    const char *label;
    bool editable;
};

const ListCase kLists[] = {
    {IDC_COMBO_A, "A, top left",     false},
    {IDC_COMBO_B, "A, top right",    false},
    {IDC_COMBO_C, "A, bottom left",  true },
    {IDC_COMBO_D, "A, bottom right", true },
};

TEST(Accessibility, AListKeepsItsLabelAndOffersItsItemAsItsValue)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        // Blank, and after the typical use, which fills in the bottom right.
        for (bool picked : {false, true}) {
            // Blank has to come first: both passes share the dialog, and nothing empties the
            // entries again.
            if (picked)
                MakeTheTypicalMatrix(user);
            for (const ListCase &c : kLists) {
                SCOPED_TRACE(testing::Message() << c.label << (picked ? ", picked" : ", blank"));
                QAccessibleInterface *list = Accessible(user, c.id);
                ASSERT_NE(list, nullptr);
                const QString shown = Shown(user, c.id);
                // Keeps the comparisons below from passing on two empty strings once entries are
                // picked.
                EXPECT_EQ(shown.isEmpty(), !picked);
                EXPECT_EQ(list->role(), QAccessible::ComboBox);
                EXPECT_EQ(list->text(QAccessible::Name), c.label);
                EXPECT_EQ(list->text(QAccessible::Value), shown);
                EXPECT_EQ(list->state().editable, c.editable);
                if (c.editable) {
                    // The edit field holds the text, and the screen reader finds it there.
                    ASSERT_EQ(list->childCount(), 1);
                    EXPECT_EQ(list->child(0)->object(), user.Control<QComboBox>(c.id)->lineEdit());
                    continue;
                }
                ASSERT_NE(list->textInterface(), nullptr);
                QAccessibleTextInterface *text = list->textInterface();
                EXPECT_EQ(text->text(0, text->characterCount()), shown);
                EXPECT_EQ(text->selectionCount(), 0);
                // Its items are its children, the one shown selected.
                QStringList items, selected;
                for (int index = 0; index < list->childCount(); ++index) {
                    QAccessibleInterface *item = list->child(index);
                    ASSERT_NE(item, nullptr);
                    EXPECT_EQ(item->role(), QAccessible::ListItem);
                    EXPECT_EQ(item->parent(), list);
                    EXPECT_EQ(list->indexOfChild(item), index);
                    items << item->text(QAccessible::Name);
                    if (item->state().selected)
                        selected << item->text(QAccessible::Name);
                }
                EXPECT_EQ(items, user.Items(c.id));
                EXPECT_EQ(selected, picked ? QStringList{shown} : QStringList{});
            }
        }
    });
}

TEST(Accessibility, AResultFieldIsReadFromItsTopRowThenItsSecond)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        MakeTheTypicalMatrix(user);
        user.Click(IDC_CALCULATE);
        // Tab from Calculate runs through the five powers and the first five actions.
        for (int id : {IDC_POWER1, IDC_POWER2, IDC_POWER3, IDC_POWER4, IDC_POWER5, IDC_ACTION1,
                 IDC_ACTION2, IDC_ACTION3, IDC_ACTION4, IDC_ACTION5}) {
            SCOPED_TRACE(id);
            user.Press(Qt::Key_Tab);
            // A wrong focus ends the walk here, since every later Tab would be off too.
            ASSERT_EQ(user.FocusedId(), id);
            QAccessibleInterface *field = Accessible(user, id);
            const QStringList rows = user.FieldText(id).split(QLatin1Char('\n'));
            ASSERT_EQ(rows.size(), 2);
            EXPECT_EQ(CurrentLine(field), rows[0]);
            int start = -1, end = -1;
            field->textInterface()->selection(0, &start, &end);
            // Tab selects the whole text, yet the caret is in the top row, so it stands at the
            // selection's start. For "1  -> 2  -> 1\n0  -> 1  -> -2" the pair is (0, 28): 13
            // characters, the break, then 14.
            EXPECT_EQ(std::pair(start, end), std::pair(0, int(user.FieldText(id).size())));
            user.Press(Qt::Key_Down);
            EXPECT_EQ(CurrentLine(field), rows[1]);
        }
    });
}

} // namespace
