// Plays the user's part in a modal dialog: picks, types, clicks and presses keys inside its
// modal loop, reads what the window shows and answers every message box it opens.
#pragma once

#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <ostream>
#include <vector>

class CDialog;
class QComboBox;
class QDialog;
class QWidget;

// Lets test failures print Qt texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

struct MessageSeen
{
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    QStringList buttons;
    // The room the tightest of its texts, the message or a button's, had left (tests/textfit.h).
    int room;
};

class DialogUser
{
public:
    // Runs the dialog modally with act as the user; a dialog that act leaves open is closed
    // with Esc. Returns what DoModal returned.
    static int Run(CDialog &dialog, const std::function<void(DialogUser &)> &act);

    QDialog *Window() const { return m_window; }
    template <class T>
    T *Control(int id) const;

    // Opens the list and clicks the item with this text.
    void Pick(int listId, const QString &item);
    // Types into the edit field of a list.
    void Type(int listId, const QString &text);
    void Click(int buttonId);
    // A key press on whatever has the keyboard focus.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A key press as a window system delivers it to one of the program's windows, which passes
    // it on to its focused widget.
    void PressOn(QWidget *window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Presses Tab until the control has the focus.
    void TabTo(int id);
    // Turns the mouse wheel with the pointer at a point of a widget, by angleDelta eighths of a
    // degree: a notch is 120, positive turns it away from the user. Qt hands the wheel to the
    // widget under the pointer, from where it travels up to the window until one takes it.
    void Wheel(QWidget *over, QPoint at, int angleDelta);
    // Presses the left button at from, moves the mouse in steps to to, which may lie outside
    // the widget, and releases it there, as a hand drags.
    void Drag(QWidget *over, QPoint from, QPoint to);
    // Where a list's arrow is, in its own coordinates.
    QPoint ArrowOf(int listId) const;
    QString FieldText(int fieldId) const;
    QStringList Items(int listId) const;
    int FocusedId() const;

    // Every message box met so far, in order; each was dismissed with its OK button.
    const std::vector<MessageSeen> &Messages() const { return m_messages; }
    // Whether a drag and drop began; each one met was ended with Esc, as it would hold the
    // user's mouse.
    bool DragStarted() const { return m_dragStarted; }

private:
    explicit DialogUser(QDialog *window);
    void AnswerMessageBox();
    void EndDrag();
    void Settle();

    QDialog *m_window;
    QTimer m_watch;
    std::vector<MessageSeen> m_messages;
    bool m_dragStarted = false;
};

template <class T>
T *DialogUser::Control(int id) const
{
    return m_window->findChild<T *>(QString::number(id), Qt::FindDirectChildrenOnly);
}
