#include "framework/dialog.h"

#include "framework/combobox.h"
#include "framework/dataexchange.h"
#include "framework/dialogtemplate.h"
#include "framework/widgets/dialogwindow.h"

#include <QEventLoop>

namespace {

// The program's own window runs its modal loop here rather than in QDialog::exec: Qt's
// modality would make it a modal dialog to the window manager, transient and impossible to
// minimise, while the program has no other window for it to block.
int RunAsApplicationWindow(DialogWindow &window)
{
    QEventLoop loop;
    QObject::connect(&window, &QDialog::finished, &loop, &QEventLoop::exit);
    window.show();
    // The program's one window takes the keyboard as it opens, as Qt's modal windows do, even
    // on a display where no window manager hands it over.
    window.activateWindow();
    loop.exec(QEventLoop::DialogExec);
    return window.result();
}

} // namespace

CDialog::CDialog(const DialogTemplate &form, CWnd *parent)
    : m_form(form)
    , m_parent(parent)
{
}

const MessageMap *CDialog::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        ButtonClicked(IDOK, &CDialog::OnOK),
        ButtonClicked(IDCANCEL, &CDialog::OnCancel),
    };
    static const MessageMap map{CWnd::GetMessageMap(), std::begin(entries), std::end(entries)};
    return &map;
}

int CDialog::DoModal()
{
    DialogWindow window(m_form, *this);
    QWidget *parent = m_parent ? m_parent->Widget() : nullptr;
    // Over a window of the program, a dialog that the window manager keeps above it.
    if (parent)
        window.setParent(parent, (window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    m_widget = &window;
    if (OnInitDialog())
        window.FocusFirstTabStop();
    window.CentreOnScreen();
    return parent ? window.exec() : RunAsApplicationWindow(window);
}

void CDialog::EndDialog(int result)
{
    if (DialogWindow *window = Window())
        window->done(result);
}

void CDialog::UpdateData(bool saveAndValidate)
{
    if (!m_widget)
        return;
    CDataExchange exchange(Window(), saveAndValidate);
    DoDataExchange(&exchange);
}

void CDialog::DoDataExchange(CDataExchange *)
{
}

bool CDialog::OnInitDialog()
{
    for (const ListItem &item : m_form.listItems) {
        CComboBox list;
        list.Attach(Window()->Control<DropDownList>(item.listId));
        list.AddString(item.text);
    }
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    UpdateData(true);
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

DialogWindow *CDialog::Window() const
{
    // The only widget a dialog ever shows is the window DoModal made for it.
    return static_cast<DialogWindow *>(m_widget.data());
}
