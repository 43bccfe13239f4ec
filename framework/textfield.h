// A multi-line field of a dialog that selects its whole text when the keyboard brings the focus.
#pragma once

#include <QPlainTextEdit>

class TextField : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    void SelectAllFromTheTop();
};
