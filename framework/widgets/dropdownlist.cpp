#include "framework/widgets/dropdownlist.h"

#include "framework/accessibility/listaccessible.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCollator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QValidator>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Word sort: punctuation such as a minus sign is passed over, and only between texts that are
// otherwise equal does the one with the sign come second, so "-1" follows "1".
bool CollatesBefore(const QString &x, const QString &y)
{
    static const QCollator collator = [] {
        // The C locale collates by code points alone; English stands in for "no language".
        QLocale locale;
        if (locale.language() == QLocale::C)
            locale = QLocale(QLocale::English);
        QCollator wordSort(locale);
        wordSort.setIgnorePunctuation(true);
        return wordSort;
    }();
    const int order = collator.compare(x, y);
    if (order != 0)
        return order < 0;
    return x.count(QLatin1Char('-')) < y.count(QLatin1Char('-'));
}

// Fusion lays the items of a list without an edit field over the list as a menu, its current
// item over the control; these lists drop down below themselves, as the ones with an edit field
// already do. Its base is the application's own style, so the lists look as they did.
class DropDownStyle : public QProxyStyle
{
public:
    DropDownStyle()
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    {
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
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

// Text typed into a list's edit field is shown but never accepted: the line edit then never
// reports editing as finished, so the list neither adds the text as an item nor selects an
// item that happens to match it, on Enter or when the focus leaves.
class ShownNotAccepted : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &, int &) const override { return Intermediate; }
};

} // namespace

DropDownList::DropDownList(bool hasEditField, bool sorted, QWidget *parent)
    : QComboBox(parent)
    , m_whole(std::make_shared<DropDownList *const>(this))
    , m_sorted(sorted)
{
    auto *style = new DropDownStyle;
    style->setParent(this);
    setStyle(style);
    if (hasEditField)
        SetUpEditField();
    // Qt's list watches its view from the moment the view is made; a filter installed after
    // its own sees the keys first.
    view()->installEventFilter(new OpenListKeys(this));
    connect(
        this, &QComboBox::currentIndexChanged, this, [this](int row) { AnnouncePick(*this, row); });
}

DropDownList::~DropDownList()
{
    m_whole.reset();
}

int DropDownList::AddItem(const QString &text)
{
    int index = count();
    if (m_sorted) {
        index = 0;
        while (index < count() && !CollatesBefore(text, itemText(index)))
            ++index;
    }
    // Qt selects the first item added to an empty list.
    const int selected = currentIndex();
    insertItem(index, text);
    if (selected == -1)
        setCurrentIndex(-1);
    return index;
}

DropDownList::Guard::Guard(const DropDownList *list)
    : m_list(list->m_whole)
{
}

DropDownList *DropDownList::Guard::get() const
{
    const std::shared_ptr<DropDownList *const> list = m_list.lock();
    return list ? *list : nullptr;
}

// The wheel belongs to the list that has the keyboard focus, where each whole notch is an Up or
// Down arrow key, so a turn picks exactly what the keys would. A list without the focus lets the
// wheel pass on to the dialog, which has no use for it: the user never changes an entry by
// turning the wheel over it in passing. An open list never sees the wheel; its item view takes
// it and scrolls.
void DropDownList::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    // Fine wheels and touchpads send parts of a notch, which add up.
    constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
    m_turned += event->angleDelta().y();
    for (; m_turned >= kNotch; m_turned -= kNotch)
        Press(Qt::Key_Up);
    for (; m_turned <= -kNotch; m_turned += kNotch)
        Press(Qt::Key_Down);
    event->accept();
}

void DropDownList::focusOutEvent(QFocusEvent *event)
{
    // Part of a notch turned before the focus left does not count toward a later turn.
    m_turned = 0;
    QComboBox::focusOutEvent(event);
}

void DropDownList::Press(Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &press);
}

void DropDownList::SetUpEditField()
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    QLineEdit *edit = lineEdit();
    edit->setValidator(new ShownNotAccepted(edit));
    connect(edit, &QLineEdit::textEdited, this, &DropDownList::OnTextEdited);
}

// Typing clears the list's selection but keeps what the user typed, and what undo takes back.
void DropDownList::OnTextEdited(const QString &typed)
{
    if (currentIndex() == -1)
        return;
    QLineEdit *edit = lineEdit();
    const QString picked = itemText(currentIndex());
    const int cursor = edit->cursorPosition();
    // Clearing the selection empties the field and, with the text set anew, its undo history,
    // which the pick left empty; the edit is then made again by the field's own operations, so
    // that undo and redo find it there.
    setCurrentIndex(-1);
    edit->setText(picked);
    // The edit replaced what lies between the texts' common start and common end; its end
    // is where the caret stands.
    const qsizetype shorter = std::min(picked.size(), typed.size());
    qsizetype end = 0;
    while (end < std::min(shorter, typed.size() - cursor)
        && picked[picked.size() - 1 - end] == typed[typed.size() - 1 - end])
        ++end;
    qsizetype start = 0;
    while (start < shorter - end && picked[start] == typed[start])
        ++start;
    const qsizetype removed = picked.size() - start - end;
    const QString inserted = typed.mid(start, typed.size() - start - end);
    if (removed == 1 && inserted.isEmpty()) {
        edit->setCursorPosition(int(start + 1));
        edit->backspace();
    } else {
        edit->setSelection(int(start), int(removed));
        edit->insert(inserted);
    }
    edit->setCursorPosition(cursor);
}
