// A drop-down list of a dialog that behaves as the platform's list: its items drop down below it,
// an edit field shows what is typed without taking it as an item, the wheel turns it only while
// it has the focus, the keys that close it while open stay in it, a sorted list collates its
// items, and each pick reaches a screen reader.
#pragma once

#include <QComboBox>

#include <memory>

class DropDownList : public QComboBox
{
    Q_OBJECT

public:
    DropDownList(bool hasEditField, bool sorted, QWidget *parent);
    ~DropDownList() override;
    DropDownList(const DropDownList &) = delete;
    DropDownList &operator=(const DropDownList &) = delete;

    // A sorted list puts the text at its collated place; returns where it went. Adding an item
    // selects nothing, even in an empty list.
    int AddItem(const QString &text);

    // Names a list for as long as it is whole. A QPointer reads null only once the list's
    // QObject part goes, and Qt's accessibility asks about the list in between, when no
    // QComboBox is left of it; this reads null from the moment its destruction begins.
    class Guard
    {
    public:
        Guard() = default;
        explicit Guard(const DropDownList *list);

        DropDownList *get() const;

    private:
        std::weak_ptr<DropDownList *const> m_list;
    };

protected:
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void SetUpEditField();
    void OnTextEdited(const QString &typed);
    void Press(Qt::Key key);

    std::shared_ptr<DropDownList *const> m_whole;
    bool m_sorted;
    int m_turned = 0; // toward the next notch of the wheel; positive away from the user
};
