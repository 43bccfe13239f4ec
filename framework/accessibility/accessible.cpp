#include "framework/accessibility/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace {

// One item of a list, as the screen reader meets it when the user picks it.
class ListItemAccessible : public QAccessibleInterface
{
public:
    ListItemAccessible(QComboBox *list, int row)
        : m_list(list)
        , m_row(row)
    {
    }

    bool isValid() const override { return m_list && m_row < m_list->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_list);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_list->itemText(m_row) : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    // The closed list shows its item in its own rectangle.
    QRect rect() const override
    {
        const QAccessibleInterface *list = parent();
        return list ? list->rect() : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.selected = isValid() && m_list->currentIndex() == m_row;
        state.invisible = !m_list || !m_list->isVisible();
        return state;
    }

private:
    QPointer<QComboBox> m_list;
    int m_row;
};

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
// The item a list shows, as the one item selected among its children. The reader reads the
// pick; only the user makes one.
class ListSelection : public QAccessibleSelectionInterface
{
public:
    ListSelection(QComboBox *list, const QAccessibleInterface &items)
        : m_list(list)
        , m_items(items)
    {
    }

    int selectedItemCount() const override { return m_list->currentIndex() < 0 ? 0 : 1; }
    QList<QAccessibleInterface *> selectedItems() const override
    {
        if (QAccessibleInterface *item = m_items.child(m_list->currentIndex()))
            return {item};
        return {};
    }
    bool select(QAccessibleInterface *) override { return false; }
    bool unselect(QAccessibleInterface *) override { return false; }
    bool selectAll() override { return false; }
    bool clear() override { return false; }

private:
    QComboBox *m_list;
    const QAccessibleInterface &m_items;
};
#endif

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// The text a list shows as its value text, which screen readers take for a list's value before
// they look for an item or an edit field. Without it they find neither in a list with an edit
// field, whose field Qt does not mark single-line, and say the list's name twice.
class ListAttributes : public QAccessibleAttributesInterface
{
public:
    explicit ListAttributes(QComboBox *list)
        : m_list(list)
    {
    }

    QList<QAccessible::Attribute> attributeKeys() const override
    {
        return {QAccessible::Attribute::Custom};
    }
    QVariant attributeValue(QAccessible::Attribute key) const override
    {
        if (key != QAccessible::Attribute::Custom)
            return {};
        return QVariant::fromValue(QHash<QString, QString>{
            {QStringLiteral("valuetext"), m_list->currentText()}
        });
    }

private:
    QComboBox *m_list;
};
#endif

// A list is named by its label and offers the item it shows as its value. On Linux, Qt's own
// object for a list names it after its item instead, and gives a list without an edit field
// neither a text nor any pick a screen reader announces.
class ListAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ListAccessible(QComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }
    ~ListAccessible() override
    {
        for (QAccessible::Id item : m_items)
            QAccessible::deleteAccessibleInterface(item);
    }
    ListAccessible(const ListAccessible &) = delete;
    ListAccessible &operator=(const ListAccessible &) = delete;

    void *interface_cast(QAccessible::InterfaceType type) override;

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Shown();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = List()->isEditable();
        return state;
    }

    // The edit field of a list that has one, or else the items.
    int childCount() const override { return List()->isEditable() ? 1 : List()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (QLineEdit *edit = List()->lineEdit())
            return QAccessible::queryAccessibleInterface(edit);
        // Qt's registry holds each item; the list's object deletes them when it goes.
        while (int(m_items.size()) <= index) {
            m_items.push_back(QAccessible::registerAccessibleInterface(
                new ListItemAccessible(List(), int(m_items.size()))));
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

private:
    QComboBox *List() const { return static_cast<QComboBox *>(widget()); }
    QString Shown() const
    {
        return List()->isEditable() ? List()->lineEdit()->text() : List()->currentText();
    }

    mutable std::vector<QAccessible::Id> m_items; // registered as the reader asks for them
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    ListSelection m_selection{List(), *this};
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ListAttributes m_attributes{List()};
#endif
};

void *ListAccessible::interface_cast(QAccessible::InterfaceType type)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (type == QAccessible::AttributesInterface)
        return static_cast<QAccessibleAttributesInterface *>(&m_attributes);
#endif
    // A list with an edit field has its text and its item there.
    if (List()->isEditable())
        return QAccessibleWidget::interface_cast(type);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // Qt exports this as AT-SPI Selection, which newer screen readers read a list's item
    // from: they take the list's text for its name.
    if (type == QAccessible::SelectionInterface)
        return static_cast<QAccessibleSelectionInterface *>(&m_selection);
#endif
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

// A pick made on the closed list by keys moves the reader's attention to the item picked, the
// way it follows the current item of an open list.
void AnnouncePick(QComboBox *list, int row)
{
    if (!QAccessible::isActive() || row < 0 || list->isEditable() || !list->hasFocus())
        return;
    if (QAccessibleInterface *item = QAccessible::queryAccessibleInterface(list)->child(row)) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

QAccessibleInterface *CreateAccessible(const QString &className, QObject *object)
{
    auto *list = qobject_cast<QComboBox *>(object);
    if (!list || className != QLatin1String("QComboBox"))
        return nullptr;
    // Qt asks once per list and keeps the object until the list goes.
    QObject::connect(
        list, &QComboBox::currentIndexChanged, list, [list](int row) { AnnouncePick(list, row); });
    return new ListAccessible(list);
}

} // namespace

void InstallAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(&CreateAccessible);
        return true;
    }();
    (void)installed;
}
