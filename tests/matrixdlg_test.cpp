/*
 * Checks the dialog as a window rather than its arithmetic: how it opens, moves the focus, asks
 * for help, stands over a parent, paints its icon when minimised and ends. The tests build their
 * own dialog and hand DialogUser::Run a lambda that acts on the open window. What holds only while
 * the window is up is checked inside the lambda; the result code is what Run returns afterwards.
 */
#include "app/matrixdlg.h"

#include "framework/winapp.h"
#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

TEST(MatrixDialogWindow, OpensBlankWithTheFocusOnDone)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        EXPECT_EQ(user.Window()->windowTitle(), "Mirel");
        // The top lists have no empty item, so blank means no selection, index -1. The bottom
        // lists start with an empty item, which is the selected one, index 0. The text is ""
        // either way, so only the index tells the two states apart.
        for (int id : {IDC_COMBO_A, IDC_COMBO_B}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(user.Control<QComboBox>(id)->currentIndex(), -1);
            EXPECT_EQ(user.Control<QComboBox>(id)->currentText(), "");
        }
        for (int id : {IDC_COMBO_C, IDC_COMBO_D}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(user.Control<QComboBox>(id)->currentIndex(), 0);
            EXPECT_EQ(user.Control<QComboBox>(id)->currentText(), "");
        }
        for (int id : kOutputFields)
            EXPECT_EQ(user.FieldText(id), "") << id;
        EXPECT_EQ(user.FocusedId(), IDOK);
        EXPECT_FALSE(user.Window()->windowIcon().isNull());
        // The window manager gets the icon at both the sizes it draws, a taskbar's and a title's.
        const QList<QSize> sizes = user.Window()->windowIcon().availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)));
    });
}

TEST(MatrixDialogWindow, ListsShowTheirItemsInWordSortOrder)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        // A minus sign is passed over unless two texts are otherwise equal; the empty item,
        // an entry not given, leads the bottom lists.
        const QStringList top = {"0", "1", "-1", "2", "-2"};
        const QStringList bottom = {"", "0", "1", "-1", "2", "-2"};
        EXPECT_EQ(user.Items(IDC_COMBO_A), top);
        EXPECT_EQ(user.Items(IDC_COMBO_B), top);
        EXPECT_EQ(user.Items(IDC_COMBO_C), bottom);
        EXPECT_EQ(user.Items(IDC_COMBO_D), bottom);
    });
}

TEST(MatrixDialogWindow, TabFollowsTheTemplateOrder)
{
    // The bottom-left list and the last row of fields come late, the three buttons last.
    const std::vector<int> order
        = {IDOK, IDC_COMBO_A, IDC_COMBO_B, IDC_COMBO_D, IDC_MAKE_DETERMINANT_1, IDC_CALCULATE,
            IDC_POWER1, IDC_POWER2, IDC_POWER3, IDC_POWER4, IDC_POWER5, IDC_ACTION1, IDC_ACTION2,
            IDC_ACTION3, IDC_ACTION4, IDC_ACTION5, IDC_COMBO_C, IDC_POWER6, IDC_ACTION6,
            IDC_MAKE_DETERMINANT_2, IDC_MAKE_DETERMINANT_MINUS1, IDC_MAKE_DETERMINANT_MINUS2, IDOK};
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&order](DialogUser &user) {
        // The walk starts from the control that has the focus on opening, so 22 presses fill the
        // 23 places. Done stands at both ends of the order, which makes the last press prove that
        // Tab wraps round.
        std::vector<int> forward = {user.FocusedId()};
        for (size_t i = 1; i < order.size(); ++i) {
            user.Press(Qt::Key_Tab);
            forward.push_back(user.FocusedId());
        }
        EXPECT_EQ(forward, order);
        // Starts on Done, where the forward walk ended, so the same number of steps must give the
        // order reversed.
        std::vector<int> backward = {user.FocusedId()};
        for (size_t i = 1; i < order.size(); ++i) {
            user.Press(Qt::Key_Backtab, Qt::ShiftModifier);
            backward.push_back(user.FocusedId());
        }
        EXPECT_EQ(backward, std::vector<int>(order.rbegin(), order.rend()));
    });
}

TEST(MatrixDialogWindow, EndsWithOkOnDoneAndEnterAndWithCancelOnEscAndClose)
{
    const struct
    {
        const char *how;
        std::function<void(DialogUser &)> act;
        int expected;
    } cases[] = {
        {"Done clicked",  [](DialogUser &user) { user.Click(IDOK); },                              IDOK    },
        {"Enter on Done", [](DialogUser &user) { user.Press(Qt::Key_Return); },                    IDOK    },
        {"keypad Enter",  [](DialogUser &user) { user.Press(Qt::Key_Enter, Qt::KeypadModifier); },
         IDOK                                                                                              },
        {"Space on Done", [](DialogUser &user) { user.Press(Qt::Key_Space); },                     IDOK    },
        {"Esc",           [](DialogUser &user) { user.Press(Qt::Key_Escape); },                    IDCANCEL},
        {"close box",     [](DialogUser &user) { user.Window()->close(); },                        IDCANCEL},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        // Built anew for each case, since every case ends its dialog.
        CMatrixDlg dlg;
        bool closed = false;
        EXPECT_EQ(DialogUser::Run(dlg,
                      [&](DialogUser &user) {
                          c.act(user);
                          // Read straight after the action, while Run is still going on: this
                          // shows that the action itself hid the window, not the clean-up that
                          // follows. It starts as false, so a lambda that never ran would fail
                          // too.
                          closed = !user.Window()->isVisible();
                          EXPECT_TRUE(user.Messages().empty()); // no confirmation is asked
                      }),
            c.expected);
        EXPECT_TRUE(closed);
    }
}

TEST(MatrixDialogWindow, TypingIntoABottomListSelectsNothingAndAddsNothing)
{
    CMatrixDlg dlg;
    const int result = DialogUser::Run(dlg, [](DialogUser &user) {
        QComboBox *list = user.Control<QComboBox>(IDC_COMBO_C);
        // "2" is also the text of an item, so a list that matched typed text to its items would
        // move its index here.
        user.Type(IDC_COMBO_C, "2");
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_EQ(list->currentText(), "2");
        user.Press(Qt::Key_Tab); // leaving the field does not pick the matching item
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_EQ(list->currentText(), "2");
        // The two typings together make "27", which is no item. Qt's default insert policy for an
        // editable combo box adds such a text as a new item on Return, hence the checks that the
        // list still has its six items.
        user.Type(IDC_COMBO_C, "7");
        user.Press(Qt::Key_Return); // reaches the default button, Done
        EXPECT_EQ(list->count(), 6);
        EXPECT_EQ(list->findText("27"), -1);
    });
    EXPECT_EQ(result, IDOK);
}

// An application object whose help handler only counts.
class CHelpCountingApp : public CWinApp
{
public:
    bool InitInstance() override { return false; }
    const MessageMap *GetMessageMap() const override
    {
        // Static, because the caller gets a pointer that must stay valid after the return. The map
        // names the base class's map first, then the range of this class's own entries.
        static const MessageMapEntry entries[]
            = {Command(ID_HELP, &CHelpCountingApp::OnHelpCounted)};
        static const MessageMap map{
            CWinApp::GetMessageMap(), std::begin(entries), std::end(entries)};
        return &map;
    }
    int helpRequests = 0;

private:
    void OnHelpCounted() { ++helpRequests; }
};

TEST(MatrixDialogWindow, F1ReachesTheApplicationsHelpHandler)
{
    // The dialog is never handed this object, so F1 has to find it through the framework. Declared
    // before the dialog, it also outlives it.
    CHelpCountingApp app;
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&app](DialogUser &user) {
        user.Press(Qt::Key_F1);
        EXPECT_EQ(app.helpRequests, 1);
        user.Press(Qt::Key_Tab);
        user.Press(Qt::Key_F1); // from a list too
        EXPECT_EQ(app.helpRequests, 2);
        // Only the plain key asks for help; with Shift, Ctrl or Alt the count must stay at 2.
        for (Qt::KeyboardModifier modifier :
            {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
            user.Press(Qt::Key_F1, modifier);
        EXPECT_EQ(app.helpRequests, 2);
        EXPECT_TRUE(user.Window()->isVisible());
    });
}

TEST(MatrixDialogWindow, IsAnApplicationWindowAndADialogOverAParent)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&dlg](DialogUser &user) {
        // Without a parent: the program's own window, which the window manager may minimise.
        const QWindow *main = user.Window()->windowHandle();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->type(), Qt::Window);
        EXPECT_EQ(main->modality(), Qt::NonModal);
        EXPECT_EQ(main->transientParent(), nullptr);
        // Over a parent: a modal dialog kept above it, which blocks it until it ends.
        CMatrixDlg child(&dlg);
        // A run nested in the parent's run: the child opens and ends while the parent's lambda is
        // still at work, so the parent must be visible both during it and afterwards.
        const int result = DialogUser::Run(child, [main](DialogUser &over) {
            const QWindow *window = over.Window()->windowHandle();
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->type(), Qt::Dialog);
            EXPECT_NE(window->modality(), Qt::NonModal);
            EXPECT_EQ(window->transientParent(), main);
            EXPECT_EQ(QApplication::activeModalWidget(), over.Window());
            over.Click(IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_TRUE(user.Window()->isVisible());
    });
}

TEST(MatrixDialogWindow, CentresItsIconWhenMinimised)
{
    const QImage icon
        = LoadIcon(IDR_MAINFRAME).pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
    // QIcon may return a smaller pixmap when it has none of the size asked for, and the loops
    // below read columns and rows up to 31.
    ASSERT_EQ(icon.size(), QSize(32, 32));
    ASSERT_NE(icon.pixel(0, 0), icon.pixel(1, 1)); // the icon's border tells its position
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&icon](DialogUser &user) {
        QDialog *window = user.Window();
        window->showMinimized();
        ASSERT_TRUE(window->isMinimized());
        // x = (width - 32 + 1) / 2, truncated toward zero: never -1.
        const std::pair<int, int> cases[] = {
            {33, 1},
            {32, 0},
            {30, 0}
        };
        // For width 30 the formula comes to -1 / 2, which is 0 in integer division, where rounding
        // down would give -1. The icon then keeps its left edge and loses its two rightmost
        // columns.
        for (const auto &[width, x] : cases) {
            SCOPED_TRACE(width);
            // The same formula gives the top edge: (40 - 32 + 1) / 2 = 4.
            const int height = 40, y = 4;
            window->setFixedSize(width, height);
            QImage shown(window->size(), QImage::Format_ARGB32);
            shown.fill(Qt::transparent);
            // Without the DrawChildren flag the controls stay out of the image, where they would
            // cover the icon.
            window->render(&shown, {}, {}, QWidget::DrawWindowBackground);
            for (int row = 0; row < 32 && y + row < height; ++row) {
                for (int column = 0; x + column < width; ++column)
                    ASSERT_EQ(shown.pixel(x + column, y + row), icon.pixel(column, row))
                        << column << "," << row;
            }
        }
    });
}

TEST(MatrixDialogWindow, DraggingTheMinimisedWindowShowsItsIcon)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&dlg](DialogUser &) {
        // Compared as images, since QIcon has no equality operator.
        EXPECT_EQ(
            dlg.QueryDragIcon().pixmap(32).toImage(), LoadIcon(IDR_MAINFRAME).pixmap(32).toImage());
    });
}

} // namespace
