#include "app/matrixdlg.h"

#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kLists[] = {IDC_COMBO_A, IDC_COMBO_B, IDC_COMBO_C, IDC_COMBO_D};
constexpr int kNotch = 120;
const QStringList kTopItems = {"0", "1", "-1", "2", "-2"};
const QStringList kBottomItems = {"", "0", "1", "-1", "2", "-2"};

bool IsTopList(int id)
{
    return id == IDC_COMBO_A || id == IDC_COMBO_B;
}

// What the four lists show and which of their items is selected.
QStringList ListsSeen(const DialogUser &user)
{
    QStringList seen;
    for (int id : kLists) {
        const QComboBox *list = user.Control<QComboBox>(id);
        seen << QStringLiteral("list %1 shows \"%2\", item %3")
                    .arg(id)
                    .arg(list->currentText())
                    .arg(list->currentIndex());
    }
    return seen;
}

// The lists, then what "Make Determinant 1" makes of them: its message or its completion.
QStringList WhatTheUserSees(DialogUser &user)
{
    QStringList seen = ListsSeen(user);
    const size_t messagesBefore = user.Messages().size();
    user.Click(IDC_MAKE_DETERMINANT_1);
    for (size_t i = messagesBefore; i < user.Messages().size(); ++i)
        seen << "message: " + user.Messages()[i].text;
    seen << ListsSeen(user) << "A: " + user.FieldText(IDC_POWER1);
    return seen;
}

// Where the pointer may stand over a list: its middle, which in a bottom list is its edit
// field, and its arrow.
std::vector<QPoint> PlacesOver(const DialogUser &user, int listId)
{
    return {user.Control<QComboBox>(listId)->rect().center(), user.ArrowOf(listId)};
}

void LeaveItFresh(DialogUser &)
{
}

void PickThreeEntries(DialogUser &user)
{
    PickEntries(user, "1", "2", nullptr, "1");
}

void PickTopRight(DialogUser &user)
{
    user.Pick(IDC_COMBO_B, "2");
}

void TypeIntoBottomRight(DialogUser &user)
{
    user.Type(IDC_COMBO_D, "3");
}

struct FocusCase
{
    const char *name;
    void (*setUp)(DialogUser &);
    int focused; // then reached with Tab
};

void PrintTo(const FocusCase &c, std::ostream *os)
{
    *os << c.name;
}

// Whoever holds the focus, a list under the pointer is only passed over; a list with the
// focus is passed over too when the pointer is over another one.
const FocusCase kFocusHolders[] = {
    {"DoneInAFreshDialog",          &LeaveItFresh,         IDOK         },
    {"AResultField",                &MakeTheTypicalMatrix, IDC_POWER1   },
    {"Calculate",                   &PickThreeEntries,     IDC_CALCULATE},
    {"TheTopRightList",             &PickTopRight,         IDC_COMBO_B  },
    {"TheBottomRightListTypedInto", &TypeIntoBottomRight,  IDC_COMBO_D  },
};

class WheelOverAnotherList : public testing::TestWithParam<FocusCase>
{
};

TEST_P(WheelOverAnotherList, ChangesNothing)
{
    const FocusCase &c = GetParam();
    // The same dialog where the wheel is never turned tells what the user should see.
    QStringList expected;
    CMatrixDlg untouched;
    DialogUser::Run(untouched, [&](DialogUser &user) {
        c.setUp(user);
        user.TabTo(c.focused);
        expected = WhatTheUserSees(user);
    });
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&](DialogUser &user) {
        c.setUp(user);
        user.TabTo(c.focused);
        for (int id : kLists) {
            if (id == c.focused)
                continue;
            for (const QPoint &at : PlacesOver(user, id)) {
                // Three notches down and one up picked "1" from no selection.
                for (int delta : {-kNotch, -kNotch, -kNotch, kNotch, kNotch, kNotch})
                    user.Wheel(user.Control<QComboBox>(id), at, delta);
            }
        }
        EXPECT_EQ(user.FocusedId(), c.focused); // the wheel takes no focus
        EXPECT_EQ(WhatTheUserSees(user), expected);
    });
}

INSTANTIATE_TEST_SUITE_P(MouseWheel, WheelOverAnotherList, testing::ValuesIn(kFocusHolders),
    [](const testing::TestParamInfo<FocusCase> &info) {
        return std::string("FocusOn") + info.param.name;
    });

struct StartCase
{
    int list;
    QString state; // a name of letters and digits
    std::function<void(DialogUser &)> setUp;
};

void PrintTo(const StartCase &c, std::ostream *os)
{
    *os << "list " << c.list << ", " << c.state.toStdString();
}

// An item as a name: "-1" is "Minus1", the empty item "Empty".
QString ItemName(const QString &item)
{
    if (item.isEmpty())
        return QStringLiteral("Empty");
    return QString(item).replace(QLatin1Char('-'), QStringLiteral("Minus"));
}

// Every list from every state a user can leave it in, with the focus on it.
std::vector<StartCase> FocusedListStarts()
{
    std::vector<StartCase> starts;
    for (int id : kLists) {
        if (IsTopList(id))
            starts.push_back({id, "NoSelection", [id](DialogUser &user) { user.TabTo(id); }});
        for (const QString &item : IsTopList(id) ? kTopItems : kBottomItems) {
            starts.push_back({id, ItemName(item) + "Picked",
                [id, item](DialogUser &user) { user.Pick(id, item); }});
        }
        if (!IsTopList(id)) {
            starts.push_back({id, "3Typed", [id](DialogUser &user) { user.Type(id, "3"); }});
            // "Make Determinant 1" writes its completion into the edit field.
            starts.push_back({id, "Completed", [id](DialogUser &user) {
                                  MakeTheTypicalMatrix(user);
                                  user.TabTo(id);
                              }});
        }
    }
    return starts;
}

// Up from the start, down past the last item, up past the first.
std::vector<Qt::Key> ArrowPresses()
{
    std::vector<Qt::Key> keys = {Qt::Key_Up};
    keys.insert(keys.end(), 7, Qt::Key_Down);
    keys.insert(keys.end(), 8, Qt::Key_Up);
    return keys;
}

class WheelOnTheFocusedList : public testing::TestWithParam<StartCase>
{
};

TEST_P(WheelOnTheFocusedList, TurnsItAsTheArrowKeysDo)
{
    const StartCase &start = GetParam();
    const auto stepAndSee = [&start](const std::function<void(DialogUser &, Qt::Key)> &step) {
        QStringList seen;
        CMatrixDlg dlg;
        DialogUser::Run(dlg, [&](DialogUser &user) {
            start.setUp(user);
            ASSERT_EQ(user.FocusedId(), start.list);
            for (Qt::Key arrow : ArrowPresses()) {
                step(user, arrow);
                seen << ListsSeen(user);
            }
            seen << WhatTheUserSees(user);
        });
        return seen;
    };
    const QStringList byKeys
        = stepAndSee([](DialogUser &user, Qt::Key arrow) { user.Press(arrow); });
    // A notch toward the user is Down.
    const QStringList byWheel = stepAndSee([&start](DialogUser &user, Qt::Key arrow) {
        QComboBox *list = user.Control<QComboBox>(start.list);
        user.Wheel(list, list->rect().center(), arrow == Qt::Key_Down ? -kNotch : kNotch);
    });
    EXPECT_EQ(byWheel, byKeys);
}

INSTANTIATE_TEST_SUITE_P(MouseWheel, WheelOnTheFocusedList, testing::ValuesIn(FocusedListStarts()),
    [](const testing::TestParamInfo<StartCase> &info) {
        return QStringLiteral("List%1From%2")
            .arg(info.param.list)
            .arg(info.param.state)
            .toStdString();
    });

TEST(MouseWheel, AFineWheelStepsOnceForEachWholeNotch)
{
    // The turns add up: a touchpad's many small turns step as far as the notches they make.
    const struct
    {
        int delta;
        const char *shown;
    } turns[] = {
        {-60, ""  },
        {-60, "0" },
        {-90, "0" },
        {-90, "1" }, // 60 of the next notch are left over
        {-60, "-1"},
        {120, "1" },
        {-1,  "1" },
    };
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&turns](DialogUser &user) {
        user.TabTo(IDC_COMBO_A);
        QComboBox *list = user.Control<QComboBox>(IDC_COMBO_A);
        for (const auto &turn : turns) {
            SCOPED_TRACE(turn.delta);
            user.Wheel(list, list->rect().center(), turn.delta);
            EXPECT_EQ(list->currentText(), turn.shown);
        }
    });
}

TEST(MouseWheel, PartOfANotchIsForgottenWhenTheFocusLeaves)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        user.TabTo(IDC_COMBO_A);
        QComboBox *list = user.Control<QComboBox>(IDC_COMBO_A);
        user.Wheel(list, list->rect().center(), -60);
        user.Press(Qt::Key_Tab);
        user.Press(Qt::Key_Backtab);
        ASSERT_EQ(user.FocusedId(), IDC_COMBO_A);
        user.Wheel(list, list->rect().center(), -60);
        EXPECT_EQ(list->currentText(), "");
        user.Wheel(list, list->rect().center(), -60);
        EXPECT_EQ(list->currentText(), "0");
    });
}

class WheelOverAnOpenList : public testing::TestWithParam<int>
{
};

TEST_P(WheelOverAnOpenList, PicksNothingAndKeepsItOpen)
{
    const int id = GetParam();
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [id](DialogUser &user) {
        if (id == IDC_COMBO_B || id == IDC_COMBO_D)
            user.Pick(id, "2");
        QComboBox *list = user.Control<QComboBox>(id);
        const QStringList before = ListsSeen(user);
        QTest::mouseClick(list, Qt::LeftButton, {}, user.ArrowOf(id));
        QAbstractItemView *view = list->view();
        ASSERT_TRUE(view->isVisible());
        const int highlighted = view->currentIndex().row();
        // The open list's view takes the wheel and would scroll, but all items fit in it.
        QWidget *items = view->viewport();
        for (int delta : {-kNotch, -kNotch, -kNotch, kNotch})
            user.Wheel(items, items->rect().center(), delta);
        // Over the list itself the wheel does not reach it while it is open.
        for (const QPoint &at : PlacesOver(user, id)) {
            for (int delta : {-kNotch, kNotch})
                user.Wheel(list, at, delta);
        }
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(view->currentIndex().row(), highlighted);
        EXPECT_EQ(ListsSeen(user), before);
        user.Press(Qt::Key_Escape);
        EXPECT_FALSE(view->isVisible());
        EXPECT_TRUE(user.Window()->isVisible());
        EXPECT_EQ(ListsSeen(user), before);
    });
}

// Lists without and with an edit field, with an item picked or none.
INSTANTIATE_TEST_SUITE_P(MouseWheel, WheelOverAnOpenList, testing::ValuesIn(kLists),
    [](const testing::TestParamInfo<int> &info) { return "List" + std::to_string(info.param); });

void OpenWithAltDown(DialogUser &user, int listId)
{
    user.TabTo(listId);
    user.Press(Qt::Key_Down, Qt::AltModifier);
}

void OpenWithF4(DialogUser &user, int listId)
{
    user.TabTo(listId);
    user.Press(Qt::Key_F4);
}

// A list without an edit field opens wherever it is clicked, the others at their arrow.
void OpenWithAClick(DialogUser &user, int listId)
{
    QComboBox *list = user.Control<QComboBox>(listId);
    QTest::mouseClick(list, Qt::LeftButton, {},
        list->isEditable() ? user.ArrowOf(listId) : list->rect().center());
}

struct OpeningCase
{
    const char *how; // as a name
    void (*open)(DialogUser &, int);
};

void PrintTo(const OpeningCase &c, std::ostream *os)
{
    *os << c.how;
}

const OpeningCase kOpenings[] = {
    {"AltDown", &OpenWithAltDown},
    {"F4",      &OpenWithF4     },
    {"AClick",  &OpenWithAClick },
};

class OpenedList : public testing::TestWithParam<std::tuple<OpeningCase, int>>
{
};

TEST_P(OpenedList, DropsItsItemsDownBelowItself)
{
    const auto &[opening, id] = GetParam();
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&](DialogUser &user) {
        // With an item picked, a menu would put that item over the list.
        user.Pick(id, "2");
        user.TabTo(IDOK);
        QComboBox *list = user.Control<QComboBox>(id);
        opening.open(user, id);
        QWidget *popup = list->view()->window();
        ASSERT_TRUE(popup->isVisible());
        const QRect shown = popup->geometry();
        const QPoint bottomLeft = list->mapToGlobal(list->rect().bottomLeft());
        EXPECT_GE(shown.top(), bottomLeft.y());
        EXPECT_EQ(shown.left(), bottomLeft.x());
        user.Press(Qt::Key_Escape);
        EXPECT_FALSE(popup->isVisible());
    });
}

std::string OpenedListName(const testing::TestParamInfo<OpenedList::ParamType> &info)
{
    return std::string("By") + std::get<0>(info.param).how + "List"
        + std::to_string(std::get<1>(info.param));
}

// Every list, by every way of opening it.
INSTANTIATE_TEST_SUITE_P(ListPopup, OpenedList,
    testing::Combine(testing::ValuesIn(kOpenings), testing::ValuesIn(kLists)), &OpenedListName);

struct KeyPickCase
{
    const char *name;
    int list;
    const char *before;
    std::vector<int> keys; // after the list is open
    const char *after;
};

void PrintTo(const KeyPickCase &c, std::ostream *os)
{
    *os << c.name;
}

// In the open list the arrows move the highlight, Enter picks it and Esc keeps what was picked.
const KeyPickCase kKeyPicks[] = {
    {"TwoDownAndReturn",          IDC_COMBO_A, "1",  {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "2" },
    {"DownAndReturn",             IDC_COMBO_B, "0",  {Qt::Key_Down, Qt::Key_Return},               "1" },
    {"DownPastTheLastAndReturn",  IDC_COMBO_A, "-2", {Qt::Key_Down, Qt::Key_Return},               "-2"},
    {"UpAndEsc",                  IDC_COMBO_B, "2",  {Qt::Key_Up, Qt::Key_Escape},                 "2" },
    {"TwoDownFromEmptyAndReturn", IDC_COMBO_C, "",   {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
     "1"                                                                                               },
    {"UpAndReturnInAnEditedList", IDC_COMBO_D, "-1", {Qt::Key_Up, Qt::Key_Return},                 "1" },
};

class KeysInTheOpenList : public testing::TestWithParam<std::tuple<KeyPickCase, OpeningCase>>
{
};

TEST_P(KeysInTheOpenList, Pick)
{
    const auto &[c, opening] = GetParam();
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&](DialogUser &user) {
        user.Pick(c.list, c.before);
        QComboBox *list = user.Control<QComboBox>(c.list);
        opening.open(user, c.list);
        ASSERT_TRUE(list->view()->isVisible());
        for (int key : c.keys)
            user.Press(key);
        EXPECT_FALSE(list->view()->isVisible());
        EXPECT_TRUE(user.Window()->isVisible());
        EXPECT_EQ(user.FocusedId(), c.list);
        EXPECT_EQ(list->currentText(), c.after);
        EXPECT_EQ(list->currentIndex(), list->findText(c.after));
    });
}

std::string KeyPickName(const testing::TestParamInfo<KeysInTheOpenList::ParamType> &info)
{
    return std::string(std::get<0>(info.param).name) + "OpenedBy" + std::get<1>(info.param).how;
}

INSTANTIATE_TEST_SUITE_P(ListPopup, KeysInTheOpenList,
    testing::Combine(testing::ValuesIn(kKeyPicks), testing::ValuesIn(kOpenings)), &KeyPickName);

struct ClosingKeyCase
{
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char *shown; // after the highlight moved from "1" to the next item; null where Qt's
                       // own rule for the key differs between its releases
};

// Each key closes only the open list, and never reaches the dialog: there Return would mean
// Done and Esc the end.
const ClosingKeyCase kClosingKeys[] = {
    {"Return",  Qt::Key_Return, Qt::NoModifier,     "-1"   },
    {"Enter",   Qt::Key_Enter,  Qt::KeypadModifier, "-1"   },
    {"Esc",     Qt::Key_Escape, Qt::NoModifier,     "1"    },
    {"F4",      Qt::Key_F4,     Qt::NoModifier,     nullptr},
    {"AltDown", Qt::Key_Down,   Qt::AltModifier,    nullptr},
    {"AltUp",   Qt::Key_Up,     Qt::AltModifier,    nullptr},
};

void PrintTo(const ClosingKeyCase &c, std::ostream *os)
{
    *os << c.name;
}

// Where a window system delivers a key while a list is open: X11 to the open list's own
// window, which holds the keyboard; Wayland compositors to the dialog's window, which keeps it.
enum class Delivery {
    ToTheOpenList,
    ToTheDialog,
};

// What the user sees once the list was opened with F4 from "1", Down pressed and the key
// delivered so.
QStringList AfterClosingKey(int listId, const ClosingKeyCase &c, Delivery delivery)
{
    QStringList seen;
    CMatrixDlg dlg;
    const int result = DialogUser::Run(dlg, [&](DialogUser &user) {
        user.Pick(listId, "1");
        QComboBox *list = user.Control<QComboBox>(listId);
        OpenWithF4(user, listId);
        QWidget *popup = list->view()->window();
        ASSERT_TRUE(popup->isVisible());
        user.Press(Qt::Key_Down);
        user.PressOn(delivery == Delivery::ToTheDialog ? user.Window() : popup, c.key, c.modifiers);
        seen << (popup->isVisible() ? "the list is open" : "the list is closed")
             << (user.Window()->isVisible() ? "the dialog is open" : "the dialog has ended")
             << QStringLiteral("the focus is on %1").arg(user.FocusedId())
             << QStringLiteral("the list shows \"%1\"").arg(list->currentText());
    });
    seen << QStringLiteral("the dialog ended with %1").arg(result);
    return seen;
}

class ClosingKeys : public testing::TestWithParam<std::tuple<ClosingKeyCase, int>>
{
};

TEST_P(ClosingKeys, CloseOnlyTheOpenListWhereverTheyAreDelivered)
{
    const auto &[c, listId] = GetParam();
    const QStringList toTheList = AfterClosingKey(listId, c, Delivery::ToTheOpenList);
    const QStringList toTheDialog = AfterClosingKey(listId, c, Delivery::ToTheDialog);
    EXPECT_EQ(toTheDialog, toTheList);
    QStringList expected = {"the list is closed", "the dialog is open",
        QStringLiteral("the focus is on %1").arg(listId)};
    if (c.shown)
        expected << QStringLiteral("the list shows \"%1\"").arg(c.shown);
    // Esc with the list closed then ends the dialog.
    for (const QStringList &seen : {toTheList, toTheDialog}) {
        EXPECT_EQ(seen.mid(0, expected.size()), expected);
        EXPECT_EQ(seen.last(), QStringLiteral("the dialog ended with %1").arg(IDCANCEL));
    }
}

std::string ClosingKeyName(const testing::TestParamInfo<ClosingKeys::ParamType> &info)
{
    const ClosingKeyCase &c = std::get<0>(info.param);
    return std::string(c.name)
        + (std::get<1>(info.param) == IDC_COMBO_A ? "InTopLeft" : "InBottomRight");
}

// A list without an edit field and one with.
INSTANTIATE_TEST_SUITE_P(OpenList, ClosingKeys,
    testing::Combine(testing::ValuesIn(kClosingKeys), testing::Values(IDC_COMBO_A, IDC_COMBO_D)),
    &ClosingKeyName);

struct UndoCase
{
    const char *name;
    std::vector<QKeyCombination> keys; // on the list, which has the focus
};

void PrintTo(const UndoCase &c, std::ostream *os)
{
    *os << c.name;
}

constexpr QKeyCombination kUndo = Qt::CTRL | Qt::Key_Z;
constexpr QKeyCombination kRedo = Qt::CTRL | Qt::SHIFT | Qt::Key_Z;

// Picks with the arrow keys, edits, undoes and redoes in a bottom list's edit field; each row
// edits the picked item the way a plain edit field records it differently.
const UndoCase kUndoCases[] = {
    {"TypedAfterThePick",
     {Qt::Key_Down, Qt::Key_Down, Qt::Key_2, Qt::Key_0, kUndo, kUndo, kRedo, kRedo}                             },
    {"TypedAgainAfterAnUndo",
     {Qt::Key_Down, Qt::Key_Down, Qt::Key_2, kUndo, Qt::Key_3, kUndo, kRedo, kUndo}                             },
    {"ABackspace",               {Qt::Key_Down, Qt::Key_Down, Qt::Key_Backspace, kUndo, kRedo, Qt::Key_4, kUndo}},
    {"ADeleteAtTheStart",        {Qt::Key_Down, Qt::Key_Down, Qt::Key_Home, Qt::Key_Delete, kUndo, kRedo}       },
    {"TypedOverTheSelectedItem",
     {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::CTRL | Qt::Key_A, Qt::Key_2, kUndo, kRedo}                  },
    {"TypedInTheMiddle",
     {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_2, kUndo, kRedo}                          },
    {"TypedOverTheEmptyItem",    {Qt::Key_1, Qt::Key_2, kUndo, kUndo, kRedo}                                    },
};

// What a plain editable list with the same items shows after each key, from its first item. As
// the dialog's, it completes nothing: a completion would pick an item.
QStringList PlainListAfterEachKey(
    const QStringList &items, const std::vector<QKeyCombination> &keys)
{
    QComboBox plain;
    plain.setEditable(true);
    plain.setCompleter(nullptr);
    plain.addItems(items);
    plain.setCurrentIndex(0);
    plain.show();
    plain.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&plain));
    plain.setFocus();
    QStringList shown;
    for (const QKeyCombination key : keys) {
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        shown << plain.lineEdit()->text();
    }
    return shown;
}

// What Make Determinant 1 shows over the top row 2, 1, once set up.
QStringList DeterminantOverTwoOne(const std::function<void(DialogUser &)> &setUp)
{
    QStringList seen;
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&](DialogUser &user) {
        PickEntries(user, "2", "1", nullptr, nullptr);
        setUp(user);
        user.Click(IDC_MAKE_DETERMINANT_1);
        for (int list : kLists)
            seen << QStringLiteral("list %1 shows \"%2\"").arg(list).arg(Shown(user, list));
        seen << "A: " + user.FieldText(IDC_POWER1);
        for (const MessageSeen &message : user.Messages())
            seen << "message: " + message.text;
    });
    return seen;
}

class UndoInTheEditField : public testing::TestWithParam<std::tuple<UndoCase, int>>
{
};

TEST_P(UndoInTheEditField, WorksAsInAPlainListAndLeavesTheEntryUnread)
{
    const auto &[c, id] = GetParam();
    QStringList items, shown;
    const QStringList afterTheEdit = DeterminantOverTwoOne([&](DialogUser &user) {
        items = user.Items(id);
        user.TabTo(id);
        QComboBox *list = user.Control<QComboBox>(id);
        for (const QKeyCombination key : c.keys) {
            user.Press(key.key(), key.keyboardModifiers());
            shown << list->lineEdit()->text();
        }
    });
    EXPECT_EQ(shown, PlainListAfterEachKey(items, c.keys));
    // Typed text is never an entry, even where undo has brought back the text of an item:
    // the list's entry stays unread, as in a dialog where the user never touched the list.
    EXPECT_EQ(afterTheEdit, DeterminantOverTwoOne([](DialogUser &) {}));
}

std::string UndoName(const testing::TestParamInfo<UndoInTheEditField::ParamType> &info)
{
    return std::string(std::get<0>(info.param).name)
        + (std::get<1>(info.param) == IDC_COMBO_C ? "InBottomLeft" : "InBottomRight");
}

INSTANTIATE_TEST_SUITE_P(EditField, UndoInTheEditField,
    testing::Combine(testing::ValuesIn(kUndoCases), testing::Values(IDC_COMBO_C, IDC_COMBO_D)),
    &UndoName);

} // namespace
