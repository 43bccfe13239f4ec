#include "framework/widgets/dialogwindow.h"

#include "framework/accessibility/listaccessible.h"
#include "framework/commandroute.h"
#include "framework/dialogtemplate.h"
#include "framework/widgets/dropdownlist.h"
#include "framework/widgets/textfield.h"
#include "framework/wnd.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <vector>

namespace {

// Dialog units follow the dialog font: a horizontal unit is a quarter of its average
// character width, a vertical unit an eighth of its height, so the form keeps its
// proportions at any font size and screen scale.
class DialogUnits
{
public:
    explicit DialogUnits(const QFont &font)
    {
        const QFontMetrics metrics(font);
        const QString alphabet
            = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        m_charWidth = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
        m_charHeight = metrics.height();
    }

    int X(int units) const { return (units * m_charWidth + 2) / 4; }
    int Y(int units) const { return (units * m_charHeight + 4) / 8; }

private:
    int m_charWidth;
    int m_charHeight;
};

QString Translated(const char *context, const char *text)
{
    return context ? QCoreApplication::translate(context, text) : QString::fromUtf8(text);
}

} // namespace

// An application window of its own; DoModal makes it a dialog where it has a parent. Window
// managers offer to minimise it, but neither to resize nor to maximise it, since its size is
// fixed.
DialogWindow::DialogWindow(const DialogTemplate &form, CWnd &owner)
    : QDialog(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , m_owner(owner)
{
    InstallAccessibleControls();
    setWindowTitle(QString::fromUtf8(form.caption));
    QFont font(QString::fromUtf8(form.fontFace), form.pointSize);
    if (form.fixedPitch)
        font.setStyleHint(QFont::TypeWriter);
    setFont(font);

    const DialogUnits units(font);
    setFixedSize(units.X(form.width), units.Y(form.height));
    for (const ControlTemplate &control : form.controls) {
        QWidget *widget = CreateControl(control, form.context);
        if (control.id != -1) {
            // The id is also the control's name, by which tools and tests find it.
            widget->setObjectName(QString::number(control.id));
            m_controls[control.id] = widget;
        }
        widget->setFocusPolicy(control.style & WS_TABSTOP ? Qt::StrongFocus : Qt::NoFocus);
        // Controls stand over the group boxes as their siblings. One that fills its own
        // rectangle spares Qt repainting the group box beneath it at every click and change
        // of text, which costs far more than the control itself.
        widget->setAutoFillBackground(control.kind != ControlKind::GroupBox);
        // A list's height in the template is its height when dropped down.
        const int height = control.kind == ControlKind::ComboBox ? widget->sizeHint().height()
                                                                 : units.Y(control.height);
        widget->setGeometry(units.X(control.x), units.Y(control.y), units.X(control.width), height);
    }

    for (const AccessibleName &accessible : form.accessibleNames) {
        if (QWidget *control = Control<QWidget>(accessible.controlId))
            control->setAccessibleName(Translated(form.context, accessible.name));
    }

    std::vector<QWidget *> inputs, results;
    for (const ControlTemplate &control : form.controls) {
        if (std::ranges::find(form.inputs, control.id) != form.inputs.end())
            inputs.push_back(m_controls[control.id]);
        if (std::ranges::find(form.results, control.id) != form.results.end())
            results.push_back(m_controls[control.id]);
    }
    m_announcement.SetControls(std::move(inputs), std::move(results));

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { OnCommand(ID_HELP); });
}

QWidget *DialogWindow::CreateControl(const ControlTemplate &control, const char *context)
{
    switch (control.kind) {
    case ControlKind::Button: {
        auto *button = new QPushButton(Translated(context, control.text), this);
        button->setDefault(control.style & BS_DEFPUSHBUTTON);
        connect(button, &QPushButton::clicked, this, [this, id = control.id] { OnCommand(id); });
        return button;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(Translated(context, control.text), this);
    case ControlKind::ComboBox:
        return new DropDownList(control.style & CBS_DROPDOWN, control.style & CBS_SORT, this);
    case ControlKind::Edit: {
        auto *field = new TextField(QString::fromUtf8(control.text), this);
        field->setReadOnly(control.style & ES_READONLY);
        field->setTextInteractionFlags(field->isReadOnly()
                ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                : Qt::TextEditorInteraction);
        field->setLineWrapMode(
            control.style & ES_AUTOHSCROLL ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        field->setFrameShape(control.style & WS_BORDER ? QFrame::StyledPanel : QFrame::NoFrame);
        field->setTabChangesFocus(true);
        return field;
    }
    }
    return nullptr;
}

void DialogWindow::FocusFirstTabStop()
{
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->focusPolicy() & Qt::TabFocus) {
            child->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void DialogWindow::CentreOnScreen()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect placed = rect();
    placed.moveCenter(area.center());
    // A window larger than the screen keeps its title bar and top-left corner on it, where the
    // user can still move it and reach the first lists; the position is the frame's.
    move(std::max(placed.left(), area.left()), std::max(placed.top(), area.top()));
}

void DialogWindow::reject()
{
    OnCommand(IDCANCEL);
}

void DialogWindow::OnCommand(int id)
{
    m_announcement.NoteBefore();
    RouteCommand(m_owner, id);
    m_announcement.Announce();
}

void DialogWindow::paintEvent(QPaintEvent *)
{
    m_owner.OnCmdMsg(Message::Paint, 0);
}
