#include "framework/accessibility/listaccessible.h"

#include "framework/accessibility/commandannouncement.h"
#include "framework/qtfeatures.h"
#include "framework/widgets/dropdownlist.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QWindow>

#include <vector>

namespace {

class ListAccessible;

// One item of a list, as the screen reader meets it when the user picks it. The list's object
// owns it.
class ListItemAccessible : public QAccessibleInterface
{
public:
    ListItemAccessible(ListAccessible &list, int row)
        : m_list(list)
        , m_row(row)
    {
    }

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override { }
    // The closed list shows its item in its own rectangle.
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    ListAccessible &m_list;
    int m_row;
};

#if QT_HAS(accessible_selection)
// The item a list shows, as the one item selected among its children. The reader reads the
// pick; only the user makes one.
class ListSelection : public QAccessibleSelectionInterface
{
public:
    explicit ListSelection(const ListAccessible &list)
        : m_list(list)
    {
    }

    int selectedItemCount() const override { return int(selectedItems().size()); }
    QList<QAccessibleInterface *> selectedItems() const override;
    bool select(QAccessibleInterface *) override { return false; }
    bool unselect(QAccessibleInterface *) override { return false; }
    bool selectAll() override { return false; }
    bool clear() override { return false; }

private:
    const ListAccessible &m_list;
};
#endif

#if QT_HAS(accessible_attributes)
// The text a list shows as its value text, which screen readers take for a list's value before
// they look for an item or an edit field. Without it they find neither in a list with an edit
// field, whose field Qt does not mark single-line, and say the list's name twice.
class ListAttributes : public QAccessibleAttributesInterface
{
public:
    explicit ListAttributes(const ListAccessible &list)
        : m_list(list)
    {
    }

    QList<QAccessible::Attribute> attributeKeys() const override
    {
        return {QAccessible::Attribute::Custom};
    }
    QVariant attributeValue(QAccessible::Attribute key) const override;

private:
    const ListAccessible &m_list;
};
#endif

// A list is named by its label and offers the item it shows as its value. On Linux, Qt's own
// object for a list names it after its item instead, and gives a list without an edit field
// neither a text nor any pick a screen reader announces. Once the list begins to go, it and its
// items answer as invalid and read nothing of it.
class ListAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ListAccessible(DropDownList *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
        , m_list(list)
    {
    }
    ~ListAccessible() override
    {
        for (QAccessible::Id item : m_items)
            QAccessible::deleteAccessibleInterface(item);
    }
    ListAccessible(const ListAccessible &) = delete;
    ListAccessible &operator=(const ListAccessible &) = delete;

    // Null once the list has begun to go.
    DropDownList *List() const { return m_list.get(); }

    bool isValid() const override { return List() && QAccessibleWidget::isValid(); }
    void *interface_cast(QAccessible::InterfaceType type) override;

    QString text(QAccessible::Text t) const override
    {
        if (!List())
            return {};
        if (t == QAccessible::Value)
            return Shown();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!List()) {
            state.invalid = true;
            return state;
        }
        state = QAccessibleWidget::state();
        state.editable = List()->isEditable();
        return state;
    }

    // The edit field of a list that has one, or else the items.
    int childCount() const override
    {
        if (!List())
            return 0;
        return List()->isEditable() ? 1 : List()->count();
    }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (QLineEdit *edit = List()->lineEdit())
            return QAccessible::queryAccessibleInterface(edit);
        // Qt's registry holds each item; the list's object deletes them when it goes.
        while (int(m_items.size()) <= index) {
            m_items.push_back(QAccessible::registerAccessibleInterface(
                new ListItemAccessible(const_cast<ListAccessible &>(*this), int(m_items.size()))));
        }
        return QAccessible::accessibleInterface(m_items[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            if (this->child(index) == child)
                return index;
        }
        return -1;
    }

    // The item shown, read-only: no selection, the caret at its start.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override
    {
        return Shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    QString Shown() const
    {
        const DropDownList *list = List();
        if (!list)
            return {};
        return list->isEditable() ? list->lineEdit()->text() : list->currentText();
    }

private:
    DropDownList::Guard m_list;
    mutable std::vector<QAccessible::Id> m_items; // registered as the reader asks for them
#if QT_HAS(accessible_selection)
    ListSelection m_selection{*this};
#endif
#if QT_HAS(accessible_attributes)
    ListAttributes m_attributes{*this};
#endif
};

void *ListAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (!List())
        return nullptr;
#if QT_HAS(accessible_attributes)
    if (type == QAccessible::AttributesInterface)
        return static_cast<QAccessibleAttributesInterface *>(&m_attributes);
#endif
    // A list with an edit field has its text and its item there.
    if (List()->isEditable())
        return QAccessibleWidget::interface_cast(type);
#if QT_HAS(accessible_selection)
    // Qt exports this as AT-SPI Selection, which newer screen readers read a list's item
    // from: they take the list's text for its name.
    if (type == QAccessible::SelectionInterface)
        return static_cast<QAccessibleSelectionInterface *>(&m_selection);
#endif
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

bool ListItemAccessible::isValid() const
{
    const DropDownList *list = m_list.List();
    return list && m_row < list->count();
}

QWindow *ListItemAccessible::window() const
{
    const DropDownList *list = m_list.List();
    return list ? list->window()->windowHandle() : nullptr;
}

QAccessibleInterface *ListItemAccessible::parent() const
{
    return m_list.List() ? &m_list : nullptr;
}

QString ListItemAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && isValid() ? m_list.List()->itemText(m_row) : QString();
}

QRect ListItemAccessible::rect() const
{
    return m_list.List() ? m_list.rect() : QRect();
}

QAccessible::State ListItemAccessible::state() const
{
    const DropDownList *list = m_list.List();
    QAccessible::State state;
    state.selectable = true;
    state.selected = isValid() && list->currentIndex() == m_row;
    state.invisible = !list || !list->isVisible();
    state.invalid = !list;
    return state;
}

#if QT_HAS(accessible_selection)
QList<QAccessibleInterface *> ListSelection::selectedItems() const
{
    const DropDownList *list = m_list.List();
    if (!list)
        return {};
    if (QAccessibleInterface *item = m_list.child(list->currentIndex()))
        return {item};
    return {};
}
#endif

#if QT_HAS(accessible_attributes)
QVariant ListAttributes::attributeValue(QAccessible::Attribute key) const
{
    if (key != QAccessible::Attribute::Custom || !m_list.List())
        return {};
    return QVariant::fromValue(QHash<QString, QString>{
        {QStringLiteral("valuetext"), m_list.List()->currentText()}
    });
}
#endif

QAccessibleInterface *CreateAccessible(const QString &, QObject *object)
{
    // Qt asks once per list and keeps the object until the list goes.
    auto *list = qobject_cast<DropDownList *>(object);
    return list ? new ListAccessible(list) : nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(&CreateAccessible);
#if !QT_HAS(accessible_announcement)
        QAccessible::installFactory(&CreateCommandNotice);
#endif
        return true;
    }();
    (void)installed;
}

void AnnouncePick(DropDownList &list, int row)
{
    if (!QAccessible::isActive() || row < 0 || list.isEditable() || !list.hasFocus())
        return;
    if (QAccessibleInterface *item = QAccessible::queryAccessibleInterface(&list)->child(row)) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
