// A multi-line field of a dialog that selects its whole text when the keyboard brings the focus
// and selects, never drags, under the mouse.
#pragma once

#include <QPlainTextEdit>

class TextField : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void SelectAllFromTheTop();
};
