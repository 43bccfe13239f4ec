#include "framework/dataexchange.h"

#include "framework/combobox.h"
#include "framework/widgets/dialogwindow.h"

#include <QPlainTextEdit>
#include <QTextDocument>

CDataExchange::CDataExchange(const DialogWindow *window, bool fromControls)
    : m_window(window)
    , m_fromControls(fromControls)
{
}

DropDownList *CDataExchange::ComboBox(int id) const
{
    return m_window->Control<DropDownList>(id);
}

QPlainTextEdit *CDataExchange::TextField(int id) const
{
    return m_window->Control<QPlainTextEdit>(id);
}

void DDX_Control(CDataExchange *pDX, int id, CComboBox &control)
{
    if (!control.IsAttached())
        control.Attach(pDX->ComboBox(id));
}

void DDX_Text(CDataExchange *pDX, int id, CString &value)
{
    QPlainTextEdit *field = pDX->TextField(id);
    if (pDX->FromControls())
        value = FromQString(field->toPlainText());
    else if (const QString text = ToQString(value); field->toPlainText() != text) {
        field->document()->setPlainText(text); // an unchanged text keeps the user's selection
        // A new text is read from its start: the caret would otherwise stay behind the end.
        field->moveCursor(QTextCursor::Start);
    }
}
