/*
 * Checks what a screen reader gets from the main dialog by asking Qt's accessibility interfaces
 * and comparing the answers with the form's names and with the widgets' own text and items. Each
 * test builds its own dialog and makes its checks inside the function handed to DialogUser::Run. A
 * failed ASSERT there leaves that function, not the test body around it.
 */
#include "app/matrixdlg.h"

#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// The interface belongs to Qt's accessibility cache, so callers must not delete it.
QAccessibleInterface *Accessible(const DialogUser &user, int id)
{
    return QAccessible::queryAccessibleInterface(user.Control<QWidget>(id));
}

// Reads the line the caret stands on, without its line break. The field must have a text
// interface, as nothing here checks for null.
QString CurrentLine(QAccessibleInterface *field)
{
    QAccessibleTextInterface *text = field->textInterface();
    int start = 0, end = 0;
    return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
        .remove(QLatin1Char('\n'));
}

TEST(Accessibility, EveryControlHasANameAScreenReaderCanSpeak)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        std::map<int, QString> names; // by control id
        QStringList spoken;
        // Direct children leave out the inner parts of a control, such as a list's edit field,
        // which would upset the count below.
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
                EXPECT_TRUE(accessible->state().readOnly) << name.toStdString();
            }
            // Object names that give the same number overwrite each other here, so the count and
            // the check for duplicates use the list instead.
            names[control->objectName().toInt()] = name;
            spoken << name;
        }
        // One name for each entry of the form's control table, group boxes included.
        EXPECT_EQ(spoken.size(), 25);
        // The set drops repeats: 25 names with one used twice would leave 24.
        EXPECT_EQ(spoken.size(), QSet<QString>(spoken.begin(), spoken.end()).size())
            << "two controls share a name";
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
        CalculateTheTypicalMatrix(user);
        QAccessibleInterface *field
            = QAccessible::queryAccessibleInterface(user.Control<QPlainTextEdit>(IDC_POWER2));
        ASSERT_NE(field, nullptr);
        ASSERT_NE(field->textInterface(), nullptr);
        const QAccessibleTextInterface *text = field->textInterface();
        // Blanks count too: the leading one puts the 0 above the digit of -2.
        EXPECT_EQ(text->text(0, text->characterCount()), " 0  -2\n-2  2");
    });
}

// What is expected of one list. The editable flag decides whether its text is looked for in an
// edit field or among its items.
struct ListCase
{
    int id;
    const char *label;
    bool editable;
};

const ListCase kListLabels[] = {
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
            // The blank pass must come first, since both passes share one dialog and the entries
            // stay filled in.
            if (picked)
                MakeTheTypicalMatrix(user);
            for (const ListCase &c : kListLabels) {
                SCOPED_TRACE(testing::Message() << c.label << (picked ? ", picked" : ", blank"));
                QAccessibleInterface *list = Accessible(user, c.id);
                ASSERT_NE(list, nullptr);
                const QString shown = Shown(user, c.id);
                // Guards the comparisons below: in the second pass an empty list would otherwise
                // agree with an empty value.
                EXPECT_EQ(shown.isEmpty(), !picked);
                EXPECT_EQ(list->role(), QAccessible::ComboBox);
                EXPECT_EQ(list->text(QAccessible::Name), c.label);
                EXPECT_EQ(list->text(QAccessible::Value), shown);
                EXPECT_EQ(list->state().editable, c.editable);
                if (c.editable) {
                    // The edit field holds the text, and the screen reader finds it there.
                    ASSERT_EQ(list->childCount(), 1);
                    // Compares the objects themselves, so another edit field with the same text
                    // would not pass.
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
                // Compares the order as well as the items, so the reader hears the list as it is
                // sorted on screen.
                EXPECT_EQ(items, user.Items(c.id));
                // Exactly one item may be selected after a pick, and none while the list is blank.
                EXPECT_EQ(selected, picked ? QStringList{shown} : QStringList{});
            }
        }
    });
}

TEST(Accessibility, AResultFieldIsReadFromItsTopRowThenItsSecond)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        CalculateTheTypicalMatrix(user);
        // Tab from Calculate runs through the five powers and the first five actions.
        for (int id : {IDC_POWER1, IDC_POWER2, IDC_POWER3, IDC_POWER4, IDC_POWER5, IDC_ACTION1,
                 IDC_ACTION2, IDC_ACTION3, IDC_ACTION4, IDC_ACTION5}) {
            SCOPED_TRACE(id);
            // Each pass starts from the focus the last one left, so the ids above must follow the
            // tab order.
            user.Press(Qt::Key_Tab);
            // Stops at the first wrong field, because the later ones would then be off as well.
            ASSERT_EQ(user.FocusedId(), id);
            QAccessibleInterface *field = Accessible(user, id);
            const QStringList rows = user.FieldText(id).split(QLatin1Char('\n'));
            ASSERT_EQ(rows.size(), 2);
            // The caret must be on the top row although the whole text is selected, which holds
            // because the field selects from the end back to the start. It does so from a zero
            // timer, so events must have run since the Tab.
            EXPECT_EQ(CurrentLine(field), rows[0]);
            int start = -1, end = -1;
            // The start values of -1 keep an unanswered call from passing as a selection that
            // begins at 0.
            field->textInterface()->selection(0, &start, &end);
            EXPECT_EQ(std::pair(start, end), std::pair(0, int(user.FieldText(id).size())));
            // One Down reaches the second row because the caret stands on the first.
            user.Press(Qt::Key_Down);
            EXPECT_EQ(CurrentLine(field), rows[1]);
        }
    });
}

} // namespace
