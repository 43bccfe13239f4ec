#include "tests/dialoguser.h"

#include "framework/dialog.h"
#include "tests/textfit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Moves the hand over a point of the widget as the window system reports a move, to the window
// at once. QTest's move over a widget warps the pointer instead, and on X11 the move then
// arrives only when the server answers, which on a busy machine can be after the next click.
void MoveHandTo(QWidget *widget, QPoint point)
{
    QWindow *window = widget->window()->windowHandle();
    QTest::mouseMove(window, window->mapFromGlobal(widget->mapToGlobal(point)));
}

} // namespace

int DialogUser::Run(CDialog &dialog, const std::function<void(DialogUser &)> &act)
{
    QTimer::singleShot(0, [&dialog, &act] {
        auto *window = qobject_cast<QDialog *>(dialog.Widget());
        ASSERT_NE(window, nullptr) << "the dialog is not running";
        ASSERT_TRUE(window->isVisible()) << "the dialog shows no window";
        // A user starts once the window is there and has the keyboard.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        DialogUser user(window);
        act(user);
        if (window->isVisible())
            QTest::keyClick(window, Qt::Key_Escape);
    });
    return dialog.DoModal();
}

DialogUser::DialogUser(QDialog *window)
    : m_window(window)
{
    // A repeating timer, since a box may open late, inside a handler's own nested loop.
    m_watch.setInterval(5);
    QObject::connect(&m_watch, &QTimer::timeout, [this] {
        AnswerMessageBox();
        EndDrag();
    });
    m_watch.start();
}

void DialogUser::AnswerMessageBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // Qt's name for the label that shows the message.
    const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    MessageSeen seen{
        box->text(), box->windowTitle(), box->icon(), {}, label ? RoomLeft(label) : -1};
    for (QAbstractButton *button : box->buttons()) {
        seen.buttons << button->text().remove(QLatin1Char('&'));
        if (const auto *push = qobject_cast<QPushButton *>(button))
            seen.room = std::min(seen.room, RoomLeft(push));
    }
    m_messages.push_back(seen);
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        box->reject();
}

void DialogUser::EndDrag()
{
    // Qt runs a drag in a loop of its own, which ends at the button's release or at Esc; the
    // drag object lives among the widgets of the window it started from.
    if (!m_window->findChild<QDrag *>())
        return;
    m_dragStarted = true;
    QTest::keyClick(m_window, Qt::Key_Escape);
}

void DialogUser::Pick(int listId, const QString &item)
{
    QComboBox *list = Control<QComboBox>(listId);
    ASSERT_NE(list, nullptr) << listId;
    const int row = list->findText(item, Qt::MatchExactly);
    ASSERT_NE(row, -1) << "list " << listId << " has no item \"" << item.toStdString() << "\"";
    // Click the arrow, as a list with an edit field opens only there.
    QTest::mouseClick(list, Qt::LeftButton, {}, ArrowOf(listId));
    QAbstractItemView *view = list->view();
    ASSERT_TRUE(view->isVisible()) << "list " << listId << " did not open";
    // A hand moves to the item before it clicks: the open list ignores a click that follows
    // the opening one without a move in between, and Qt drops a move to where the pointer
    // already is, so the hand comes in from the corner; QTest takes (0, 0) for the middle.
    const QPoint itemCentre = view->visualRect(view->model()->index(row, 0)).center();
    MoveHandTo(view->viewport(), QPoint(1, 1));
    MoveHandTo(view->viewport(), itemCentre);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, itemCentre);
    ASSERT_FALSE(view->isVisible()) << "list " << listId << " did not close";
    Settle();
    // On a busy X server the dialog may hear that it lost the keyboard to the open list only
    // after the list has closed; the user goes on once the dialog has the keyboard again, and
    // gives it back with a click where it does not come back by itself.
    if (!QTest::qWaitForWindowActive(m_window, 2000)) {
        m_window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window)) << "the dialog lost the keyboard";
    }
}

void DialogUser::Type(int listId, const QString &text)
{
    QComboBox *list = Control<QComboBox>(listId);
    ASSERT_NE(list, nullptr) << listId;
    ASSERT_NE(list->lineEdit(), nullptr) << "list " << listId << " has no edit field";
    QLineEdit *edit = list->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton);
    for (const QChar c : text) {
        // QTest knows the keys of ASCII only; other letters arrive as the text of a key event.
        if (c.unicode() < 128)
            QTest::keyClick(edit, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    Settle();
}

void DialogUser::Click(int buttonId)
{
    QPushButton *button = Control<QPushButton>(buttonId);
    ASSERT_NE(button, nullptr) << buttonId;
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
}

void DialogUser::Press(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target ? target : m_window, Qt::Key(key), modifiers);
    Settle();
}

void DialogUser::PressOn(QWidget *window, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
    Settle();
}

void DialogUser::TabTo(int id)
{
    for (int presses = 0; presses < 30 && FocusedId() != id; ++presses)
        Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedId(), id) << "Tab never reaches " << id;
}

void DialogUser::Wheel(QWidget *over, QPoint at, int angleDelta)
{
    QWidget *window = over->window();
    const QPoint inWindow = over->mapTo(window, at);
    QWidget *under = window->childAt(inWindow);
    if (!under)
        under = window;
    const QPoint local = under->mapFrom(window, inWindow);
    QWheelEvent wheel(local, under->mapToGlobal(local), QPoint(), QPoint(0, angleDelta),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Only input from the window system travels up: QTest's own mouse events are marked so and
    // go to notify, since sendEvent would clear the mark.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(under, &wheel);
    Settle();
}

void DialogUser::Drag(QWidget *over, QPoint from, QPoint to)
{
    constexpr int kSteps = 8;
    QTest::mousePress(over, Qt::LeftButton, {}, from);
    for (int step = 1; step <= kSteps; ++step) {
        QTest::mouseMove(over, from + (to - from) * step / kSteps);
        // Where the platform has no drag loop, Qt gives up at once and deletes the drag object
        // later: it is still there after the move that began it.
        m_dragStarted = m_dragStarted || m_window->findChild<QDrag *>();
    }
    QTest::mouseRelease(over, Qt::LeftButton, {}, to);
    Settle();
}

QPoint DialogUser::ArrowOf(int listId) const
{
    QComboBox *list = Control<QComboBox>(listId);
    if (!list)
        return {};
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    return list->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list)
        .center();
}

void DialogUser::Settle()
{
    // A user acts once the screen has caught up: queued events such as a window's
    // activation run first.
    QCoreApplication::processEvents();
}

QString DialogUser::FieldText(int fieldId) const
{
    const QPlainTextEdit *field = Control<QPlainTextEdit>(fieldId);
    return field ? field->toPlainText() : QStringLiteral("<no field %1>").arg(fieldId);
}

QStringList DialogUser::Items(int listId) const
{
    QStringList items;
    if (const QComboBox *list = Control<QComboBox>(listId)) {
        for (int row = 0; row < list->count(); ++row)
            items << list->itemText(row);
    }
    return items;
}

int DialogUser::FocusedId() const
{
    QWidget *focused = QApplication::focusWidget();
    // A list's edit field has the focus on the list's behalf.
    while (focused && focused->parentWidget() != m_window)
        focused = focused->parentWidget();
    return focused ? focused->objectName().toInt() : 0;
}
