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
    // Where a list's arrow is, in its own coordinates.
    QPoint ArrowOf(int listId) const;
    QString FieldText(int fieldId) const;
    QStringList Items(int listId) const;
    int FocusedId() const;

    // Every message box met so far, in order; each was dismissed with its OK button.
    const std::vector<MessageSeen> &Messages() const { return m_messages; }

private:
    explicit DialogUser(QDialog *window);
    void AnswerMessageBox();
    void Settle();

    QDialog *m_window;
    QTimer m_watch;
    std::vector<MessageSeen> m_messages;
};

template <class T>
T *DialogUser::Control(int id) const
{
    return m_window->findChild<T *>(QString::number(id), Qt::FindDirectChildrenOnly);
}
