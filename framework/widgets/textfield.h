// A multi-line field of a dialog that selects its whole text when the keyboard brings the focus
// and selects, never drags, under the mouse, and whose context menu may carry the dialog's
// commands.
#pragma once

#include <QList>
#include <QPlainTextEdit>

class QAction;

class TextField : public QPlainTextEdit
{
    // The dialog finds its fields by this class.
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

    // Shown below the field's own entries, after a separator.
    void AppendMenuAction(QAction *action);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void SelectAllFromTheTop();

    QList<QAction *> m_menuActions; // owned by the dialog's window
};
