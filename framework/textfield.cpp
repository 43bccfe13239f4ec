#include "framework/textfield.h"

#include <QFocusEvent>
#include <QTextCursor>

void TextField::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    // Tab and Shift+Tab arrive at the whole field, ready for Ctrl+C; a click leaves the caret
    // where it fell, and a window coming back to the front leaves the selection as it was.
    if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason)
        return;
    // Selected from the end back to the start, so that the caret, and with it the line a
    // screen reader reads, stands on the top row.
    QTextCursor all(document());
    all.movePosition(QTextCursor::End);
    all.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
    setTextCursor(all);
}
