#include "framework/widgets/listbehaviour.h"

#include "framework/combobox.h"
#include "framework/dialogtemplate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QValidator>
#include <QWheelEvent>

namespace {

// One notch of an ordinary wheel, in eighths of a degree; fine wheels and touchpads send parts
// of a notch.
constexpr int kWheelNotch = 120;

// The wheel belongs to the list that has the keyboard focus (the style's rule, below), where
// each whole notch is an Up or Down arrow key, so a turn picks exactly what the keys would. A
// list without the focus lets the wheel pass on to the dialog, which has no use for it: the
// user never changes an entry by turning the wheel over it in passing. An open list never sees
// the wheel; its item view takes it and scrolls.
class WheelNotchesAsArrowKeys : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Part of a notch turned before the focus left does not count toward a later turn.
        if (event->type() == QEvent::FocusOut)
            m_turned = 0;
        if (event->type() != QEvent::Wheel)
            return false;
        auto *list = static_cast<QComboBox *>(watched);
        if (!list->hasFocus())
            return false;
        m_turned += static_cast<QWheelEvent *>(event)->angleDelta().y();
        for (; m_turned >= kWheelNotch; m_turned -= kWheelNotch)
            Press(list, Qt::Key_Up);
        for (; m_turned <= -kWheelNotch; m_turned += kWheelNotch)
            Press(list, Qt::Key_Down);
        return true;
    }

private:
    static void Press(QComboBox *list, Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &press);
    }

    int m_turned = 0; // toward the next notch; positive away from the user
};

// Qt's open list acts on Return, Enter, Esc, F4 and Alt+Down as soon as the key is offered as
// a shortcut, before it is pressed. Where the compositor sends the keys to the dialog's window
// rather than to the open list's own one, as Wayland compositors do, the press then finds the
// list closed and goes to the dialog: Return would end it with Done, Esc would end the
// program, F4 would open the list again. So the open list claims these keys when they are
// offered and acts on them when they are pressed, which then ends there, wherever it was sent.
// Alt+Up closes the list as Alt+Down does.
class OpenListKeys : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *view, QEvent *event) override
    {
        if (m_acting
            || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const int closing = ClosingKey(*key);
        if (!closing)
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            key->accept();
            return true;
        }
        QKeyEvent offered(QEvent::ShortcutOverride, closing, key->modifiers());
        m_acting = true;
        QCoreApplication::sendEvent(view, &offered);
        m_acting = false;
        // Newer Qt leaves Esc to the press itself, which goes on to close the list.
        return !static_cast<QWidget *>(view)->isVisible();
    }

private:
    // The key as Qt's list knows it, or 0 for any other.
    static int ClosingKey(const QKeyEvent &key)
    {
        const bool alt = key.modifiers() & Qt::AltModifier;
        switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F4:
            return key.key();
        case Qt::Key_Up:
        case Qt::Key_Down:
            return alt ? Qt::Key_Down : 0;
        default:
            return key.matches(QKeySequence::Cancel) ? key.key() : 0;
        }
    }

    bool m_acting = false; // while the list acts on a key it was offered
};

// Fusion lays the items of a list without an edit field over the list as a menu, its current
// item over the control; the lists here drop down below themselves, as the ones with an edit
// field already do. Only the list with the focus takes the wheel.
class ListStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        if (hint == SH_ComboBox_AllowWheelScrolling)
            return widget && widget->hasFocus();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A widget does not own the style it is given, so the lists share one that Qt's application
// object owns: it outlives every widget. Its base is the application's own style, so the lists
// look as they did.
QStyle *SharedListStyle()
{
    const QString name = QStringLiteral("listStyle");
    auto *style = qApp->findChild<QStyle *>(name, Qt::FindDirectChildrenOnly);
    if (!style) {
        style = new ListStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setObjectName(name);
        style->setParent(qApp);
    }
    return style;
}

// Text typed into a list's edit field is shown but never accepted: the line edit then never
// reports editing as finished, so the list neither adds the text as an item nor selects an
// item that happens to match it, on Enter or when the focus leaves.
class ShownNotAccepted : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &, int &) const override { return Intermediate; }
};

void SetUpEditField(QComboBox *list)
{
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    QLineEdit *edit = list->lineEdit();
    edit->setValidator(new ShownNotAccepted(edit));
    // Typing clears the list's selection but keeps what the user typed.
    QObject::connect(edit, &QLineEdit::textEdited, list, [list, edit](const QString &typed) {
        if (list->currentIndex() == -1)
            return;
        const int cursor = edit->cursorPosition();
        list->setCurrentIndex(-1);
        edit->setText(typed);
        edit->setCursorPosition(cursor);
    });
}

} // namespace

void SetUpList(QComboBox *list, unsigned style)
{
    list->setStyle(SharedListStyle());
    list->installEventFilter(new WheelNotchesAsArrowKeys(list));
    list->setProperty(kSortedProperty, bool(style & CBS_SORT));
    if (style & CBS_DROPDOWN)
        SetUpEditField(list);
    // Qt's list watches its view from the moment the view is made; a filter installed after
    // its own sees the keys first.
    list->view()->installEventFilter(new OpenListKeys(list));
}
