#include "framework/widgets/textfield.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTimer>

void TextField::AppendMenuAction(QAction *action)
{
    m_menuActions << action;
}

void TextField::contextMenuEvent(QContextMenuEvent *event)
{
    // As the field's own menu opens, and goes when it closes; the actions outlive it.
    QMenu *menu = createStandardContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!m_menuActions.isEmpty()) {
        menu->addSeparator();
        menu->addActions(m_menuActions);
    }
    menu->popup(event->globalPos());
}

void TextField::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    // Tab and Shift+Tab arrive at the whole field, ready for Ctrl+C; a click leaves the caret
    // where it fell, and a window coming back to the front leaves the selection as it was.
    if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason)
        return;
    // Selected once Qt has announced the focus: a screen reader that hears of a selection in
    // a field before it hears of the field takes that for the arrival, reads the selection
    // and never says the field's name.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            SelectAllFromTheTop();
    });
}

void TextField::mousePressEvent(QMouseEvent *event)
{
    // Qt takes a press on selected text for the start of a drag, which its scrolling timer can
    // begin after the button is up, holding the program in a drag that Esc no longer ends. The
    // caret goes where the press fell first, so no selection lies under it and a drag selects
    // anew; Shift+press still extends the selection.
    if (event->button() == Qt::LeftButton && event->modifiers() != Qt::ShiftModifier)
        setTextCursor(cursorForPosition(event->position().toPoint()));
    QPlainTextEdit::mousePressEvent(event);
}

void TextField::SelectAllFromTheTop()
{
    // Selected from the end back to the start, so that the caret, and with it the line a
    // screen reader reads, stands on the top row.
    QTextCursor all(document());
    all.movePosition(QTextCursor::End);
    all.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
    setTextCursor(all);
}
