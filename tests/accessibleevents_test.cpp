// What the dialog tells a screen reader as the user works it by keyboard. Qt sends these events
// only while a screen reader's bus is there (tests/run_with_accessibility_bus.sh): Qt 6.4 has
// no public call that makes the offscreen platform send them.
#include "app/matrixdlg.h"

#include "framework/combobox.h"
#include "framework/qtfeatures.h"
#include "framework/startup/translations.h"
#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

namespace {

struct EventSeen
{
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QString text; // a value change's new value, a text change's inserted text
};

// Qt takes a plain function as its handler of accessibility events, so the handler reaches
// the recording of the one recorder alive through this pointer.
std::vector<EventSeen> *recording = nullptr;

void Record(QAccessibleEvent *event)
{
    // An object in its destructor is no longer whole enough to be asked anything.
    if (event->type() == QAccessible::ObjectDestroyed)
        return;
    QAccessibleInterface *source = event->accessibleInterface();
    if (!recording || !source)
        return;
    EventSeen seen{event->type(), source->role(), source->text(QAccessible::Name), {}};
    if (event->type() == QAccessible::ValueChanged)
        seen.text = static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
    if (event->type() == QAccessible::TextUpdated)
        seen.text = static_cast<QAccessibleTextUpdateEvent *>(event)->textInserted();
    if (event->type() == QAccessible::TextInserted)
        seen.text = static_cast<QAccessibleTextInsertEvent *>(event)->textInserted();
#if QT_HAS(accessible_announcement)
    if (event->type() == QAccessible::Announcement)
        seen.text = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
    recording->push_back(seen);
}

// Records what Qt tells the screen reader instead of sending it, and puts Qt's own handler
// back at the end.
class EventRecorder
{
public:
    EventRecorder()
        : m_previous(QAccessible::installUpdateHandler(&Record))
    {
        recording = &m_events;
    }
    ~EventRecorder()
    {
        recording = nullptr;
        QAccessible::installUpdateHandler(m_previous);
    }
    EventRecorder(const EventRecorder &) = delete;
    EventRecorder &operator=(const EventRecorder &) = delete;

    // The events of these types since the last call, in order.
    std::vector<EventSeen> Take(std::initializer_list<QAccessible::Event> types)
    {
        std::vector<EventSeen> taken;
        for (const EventSeen &seen : m_events) {
            if (std::find(types.begin(), types.end(), seen.type) != types.end())
                taken.push_back(seen);
        }
        m_events.clear();
        return taken;
    }

private:
    QAccessible::UpdateHandler m_previous;
    std::vector<EventSeen> m_events;
};

#if QT_HAS(accessible_announcement)
// Qt 6.8 announces, from the control the user is on; before it, a notification appears.
constexpr QAccessible::Event kAnnouncement = QAccessible::Announcement;
#else
constexpr QAccessible::Event kAnnouncement = QAccessible::ObjectShow;
#endif

// What the screen reader hears of these events, and checks that each comes from where it
// should: the focused control for an announcement, a notification of its own otherwise.
QStringList Heard(const std::vector<EventSeen> &events, const QString &focused)
{
    QStringList heard;
    for (const EventSeen &event : events) {
#if QT_HAS(accessible_announcement)
        EXPECT_EQ(event.name, focused);
        heard << event.text;
#else
        (void)focused;
        if (event.role == QAccessible::Notification)
            heard << event.name;
#endif
    }
    return heard;
}

// The item of a list as this Qt's screen readers read it: from the list's value text where Qt
// exports one; else from the edit field of a list that has one; else from the list's selection
// where Qt exports one, and from its text before that.
QString ItemAsRead(QAccessibleInterface *list)
{
#if QT_HAS(accessible_attributes)
    QAccessibleAttributesInterface *attributes = list->attributesInterface();
    if (!attributes)
        return QStringLiteral("<no attributes>");
    const QHash<QString, QString> custom
        = attributes->attributeValue(QAccessible::Attribute::Custom)
              .value<QHash<QString, QString>>();
    if (!custom.contains(QStringLiteral("valuetext")))
        return QStringLiteral("<no value text>");
    const QString valueText = custom.value(QStringLiteral("valuetext"));
#endif
    QString read;
    if (list->state().editable) {
        QAccessibleTextInterface *edit = list->child(0)->textInterface();
        read = edit->text(0, edit->characterCount());
    } else {
#if QT_HAS(accessible_selection)
        QAccessibleSelectionInterface *selection = list->selectionInterface();
        if (!selection)
            return QStringLiteral("<no selection>");
        QStringList selected;
        for (QAccessibleInterface *item : selection->selectedItems()) {
            EXPECT_EQ(item->parent(), list);
            selected << item->text(QAccessible::Name);
        }
        EXPECT_EQ(selection->selectedItemCount(), selected.size());
        read = selected.join(QLatin1Char('|'));
#else
        QAccessibleTextInterface *text = list->textInterface();
        read = text ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
#endif
    }
#if QT_HAS(accessible_attributes)
    EXPECT_EQ(read, valueText);
    return valueText;
#else
    return read;
#endif
}

// Qt turns its accessibility on once it has found the screen reader's bus.
bool ScreenReaderBusFound()
{
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
}

TEST(AccessibilityEvents, EveryPickByArrowKeysIsAnnounced)
{
    ASSERT_TRUE(ScreenReaderBusFound());
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        EventRecorder events;
        const auto tab = std::pair{int(Qt::Key_Tab), Qt::KeyboardModifiers()};
        const auto backtab
            = std::pair{int(Qt::Key_Backtab), Qt::KeyboardModifiers(Qt::ShiftModifier)};
        // From Done: Tab to the top left, Tab to the top right, Shift+Tab round to the bottom
        // left; each list then picks with Down, Down, Up.
        const struct
        {
            const char *label;
            int id;
            std::vector<std::pair<int, Qt::KeyboardModifiers>> reach;
            bool editable;
        } cases[] = {
            {"A, top left",  IDC_COMBO_A, {tab}, false},
            {                "A, top right",   IDC_COMBO_B,       {tab}, false     },
            { "A, bottom left", IDC_COMBO_C,    std::vector(8,  backtab),      true},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.label);
            for (const auto &[key, modifiers] : c.reach)
                user.Press(key, modifiers);
            ASSERT_EQ(user.FocusedId(), c.id);
            events.Take({});
            QStringList announced, values, read;
            for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
                user.Press(key);
                // A list without an edit field moves the reader to the item picked; one with
                // an edit field shows the item there, where the reader hears it as text.
                const auto seen = c.editable
                    ? events.Take({QAccessible::TextInserted, QAccessible::TextUpdated})
                    : events.Take({QAccessible::Focus});
                for (const EventSeen &event : seen) {
                    EXPECT_EQ(
                        event.role, c.editable ? QAccessible::EditableText : QAccessible::ListItem);
                    announced << (c.editable ? event.text : event.name);
                }
                QAccessibleInterface *list
                    = QAccessible::queryAccessibleInterface(user.Control<QWidget>(c.id));
                values << list->text(QAccessible::Value);
                read << ItemAsRead(list);
                // A reader that finds no item says the name in its place.
                EXPECT_EQ(list->text(QAccessible::Name), c.label);
            }
            const QStringList picked = {"0", "1", "0"};
            EXPECT_EQ(announced, picked);
            EXPECT_EQ(values, picked);
            EXPECT_EQ(read, picked);
        }
    });
}

// Only the user's pick moves the screen reader: an item the program selects in a list the user
// is not on leaves the reader where the user is.
TEST(AccessibilityEvents, AnItemTheProgramSelectsIsNotAnnounced)
{
    ASSERT_TRUE(ScreenReaderBusFound());
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        CComboBox topLeft;
        topLeft.Attach(user.Control<DropDownList>(IDC_COMBO_A));
        ASSERT_NE(user.FocusedId(), IDC_COMBO_A);
        EventRecorder events;
        topLeft.SetCurSel(2);
        QCoreApplication::processEvents();
        EXPECT_EQ(user.Control<DropDownList>(IDC_COMBO_A)->currentText(), "-1");
        EXPECT_TRUE(events.Take({QAccessible::Focus}).empty());
        // The user's own pick there is announced.
        user.TabTo(IDC_COMBO_A);
        events.Take({});
        user.Press(Qt::Key_Down);
        const std::vector<EventSeen> picked = events.Take({QAccessible::Focus});
        ASSERT_EQ(picked.size(), 1u);
        EXPECT_EQ(picked.front().name, "2");
    });
}

TEST(AccessibilityEvents, AFieldIsAnnouncedBeforeItsSelectionAndReadOnByDown)
{
    ASSERT_TRUE(ScreenReaderBusFound());
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        CalculateTheTypicalMatrix(user);
        EventRecorder events;
        // From Calculate into A, down, on to A squared, down, and back by Shift+Tab to A,
        // whose caret Down left on the second row. A reader that hears of a field's caret or
        // selection before the field itself takes that for the arrival and never says its name.
        const struct
        {
            int key;
            Qt::KeyboardModifiers modifiers;
            const char *field;
        } steps[] = {
            {Qt::Key_Tab,     {},                "A"        },
            {Qt::Key_Down,    {},                "A"        },
            {Qt::Key_Tab,     {},                "A squared"},
            {Qt::Key_Down,    {},                "A squared"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "A"        },
        };
        for (const auto &step : steps) {
            const bool down = step.key == Qt::Key_Down;
            SCOPED_TRACE(testing::Message() << step.field << (down ? ", Down" : ""));
            events.Take({});
            user.Press(step.key, step.modifiers);
            std::vector<QAccessible::Event> seen;
            for (const EventSeen &event : events.Take({QAccessible::Focus,
                     QAccessible::TextCaretMoved, QAccessible::TextSelectionChanged})) {
                EXPECT_EQ(event.role, QAccessible::EditableText);
                if (event.name == step.field)
                    seen.push_back(event.type);
            }
            ASSERT_FALSE(seen.empty());
            if (down) {
                // Down moves the caret to the second row, where the reader reads on.
                EXPECT_NE(
                    std::find(seen.begin(), seen.end(), QAccessible::TextCaretMoved), seen.end());
                EXPECT_EQ(std::find(seen.begin(), seen.end(), QAccessible::Focus), seen.end());
            } else {
                EXPECT_EQ(seen.front(), QAccessible::Focus);
            }
        }
    });
}

// Asks each list's object and its items a screen reader's questions as the list goes, once no
// list is left of it, and hands the bridge the news that the list changed, which it asks about
// in turn: Qt 6.11's bridge asks about a list's items then. Earlier Qt drops the list's object
// before anything of the list is left to ask, but still deletes a list's layout first, so a
// layout given to each list asks as it goes. What is left of a list answers as invalid, and
// nothing reads the list's own part, which the sanitized build would report.
class QuestionsAsTheListsGo
{
public:
    explicit QuestionsAsTheListsGo(const DialogUser &user)
    {
        for (int id : {IDC_COMBO_A, IDC_COMBO_B, IDC_COMBO_C, IDC_COMBO_D}) {
            QWidget *widget = user.Control<QWidget>(id);
            QAccessibleInterface *list = QAccessible::queryAccessibleInterface(widget);
            const QAccessible::Id listId = QAccessible::uniqueId(list);
            std::vector<QAccessible::Id> items;
            for (int row = 0; row < list->childCount(); ++row)
                items.push_back(QAccessible::uniqueId(list->child(row)));
            QObject::connect(new QHBoxLayout(widget), &QObject::destroyed,
                [this, id, listId, items] { AskAsItGoes(id, listId, items); });
        }
    }

    // The lists that were asked about as they went.
    int Asked() const { return m_asked; }

private:
    void AskAsItGoes(int id, QAccessible::Id listId, const std::vector<QAccessible::Id> &items)
    {
        SCOPED_TRACE(id);
        QAccessibleInterface *list = QAccessible::accessibleInterface(listId);
        ASSERT_NE(list, nullptr);
        ++m_asked;
        EXPECT_FALSE(list->isValid());
        EXPECT_TRUE(list->state().invalid);
        EXPECT_EQ(list->text(QAccessible::Name), QString());
        EXPECT_EQ(list->text(QAccessible::Value), QString());
        EXPECT_EQ(list->childCount(), 0);
        EXPECT_EQ(list->child(0), nullptr);
        EXPECT_EQ(list->textInterface(), nullptr);
        for (QAccessible::Id itemId : items) {
            QAccessibleInterface *item = QAccessible::accessibleInterface(itemId);
            if (!item || item->object())
                continue; // the edit field, which is Qt's own
            EXPECT_FALSE(item->isValid());
            EXPECT_TRUE(item->state().invalid);
            EXPECT_EQ(item->text(QAccessible::Name), QString());
            EXPECT_EQ(item->parent(), nullptr);
        }
        QAccessibleEvent changed(list, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }

    int m_asked = 0;
};

TEST(AccessibilityEvents, ListsAnswerAsInvalidAsTheDialogGoes)
{
    ASSERT_TRUE(ScreenReaderBusFound());
    std::unique_ptr<QuestionsAsTheListsGo> questions;
    {
        CMatrixDlg dlg;
        DialogUser::Run(dlg, [&questions](DialogUser &user) {
            // Each kind of list with an item shown, and the pick of a top list announced.
            MakeTheTypicalMatrix(user);
            user.TabTo(IDC_COMBO_B);
            user.Press(Qt::Key_Down);
            questions = std::make_unique<QuestionsAsTheListsGo>(user);
        });
    }
    EXPECT_EQ(questions->Asked(), 4);
}

// What a command changed, as the screen reader hears it once the user presses the button with
// Space; the focus stays on the button.
struct CommandCase
{
    const char *name;
    void (*setUp)(DialogUser &user);
    int button;
    const char *heard; // nullptr: nothing, since nothing on screen changed
    std::size_t messages;
};

const CommandCase kCommandCases[] = {
  // The completed entry is heard; the given one and the field A, which change with it, not.
    {"TheTypicalUseCompletesTheBottomRight",
     [](DialogUser &user) { PickEntries(user, "2", "1", "1", ""); },               IDC_MAKE_DETERMINANT_1,
     "A, bottom right, 1",                                                                                                                                  0},
    {"AZeroTopLeftCompletesTheBottomLeft",
     [](DialogUser &user) { PickEntries(user, "0", "1", "", "2"); },               IDC_MAKE_DETERMINANT_1,
     "A, bottom left, -1",                                                                                                                                  0},
 // After Calculate the fields of A, which keep the last results, are not news.
    {"ANewDeterminantAfterCalculateNamesTheEntryOnly", &CalculateTheTypicalMatrix,
     IDC_MAKE_DETERMINANT_2,                                                                               "A, bottom right, -1",                           0},
    {"CalculateNamesTheGroupsItFills",                 &MakeTheTypicalMatrix,      IDC_CALCULATE,
     "Powers of A and Action On Vectors updated",                                                                                                           0},
 // An entry the command emptied is heard as a reader hears an empty list.
    {"AnEmptiedEntryIsHeardAsBlank",
     [](DialogUser &user) {
            PickEntries(user, "1", "2", nullptr, nullptr);
            user.Type(IDC_COMBO_C, "3");
        },                                                                         IDC_MAKE_DETERMINANT_1, "A, bottom right, Error; A, bottom left, blank", 0},
 // The message box speaks for itself.
    {"ARefusalLeavesItToTheMessageBox",
     [](DialogUser &user) { PickEntries(user, "0", "0", nullptr, nullptr); },
     IDC_MAKE_DETERMINANT_1,                                                                               nullptr,                                         1},
    {"TheSameCommandAgainChangesNothing",              &MakeTheTypicalMatrix,      IDC_MAKE_DETERMINANT_1, nullptr,
     0                                                                                                                                                       },
};

void PrintTo(const CommandCase &c, std::ostream *os)
{
    *os << c.name;
}

class CommandAnnouncements : public testing::TestWithParam<CommandCase>
{
};

TEST_P(CommandAnnouncements, SayWhatTheCommandChanged)
{
    ASSERT_TRUE(ScreenReaderBusFound());
    const CommandCase &c = GetParam();
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&c](DialogUser &user) {
        c.setUp(user);
        user.TabTo(c.button);
        const QString caption = user.Control<QPushButton>(c.button)->text();
        EventRecorder events;
        user.Press(Qt::Key_Space);
        EXPECT_EQ(user.Messages().size(), c.messages);
        EXPECT_EQ(user.FocusedId(), c.button);
        const QStringList heard = Heard(events.Take({kAnnouncement}), caption);
        EXPECT_EQ(heard, c.heard ? QStringList{c.heard} : QStringList{});
    });
}

INSTANTIATE_TEST_SUITE_P(AccessibilityEvents, CommandAnnouncements,
    testing::ValuesIn(kCommandCases),
    [](const testing::TestParamInfo<CommandCase> &info) { return info.param.name; });

// A German screen reader user hears the German names of what the keyboard reaches and German
// news after each command; the entries read are the same texts in every language.
TEST(AccessibilityEvents, InGermanTheNamesAndTheNewsArriveInGerman)
{
    ASSERT_TRUE(ScreenReaderBusFound());
    Translations german(QStringLiteral(":/i18n/mirel"), QLocale(QStringLiteral("de")));
    german.Install();
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        EventRecorder events;
        const auto focused = [&events] {
            QStringList names;
            for (const EventSeen &event : events.Take({QAccessible::Focus}))
                names << event.name;
            return names;
        };
        user.Press(Qt::Key_Tab);
        EXPECT_EQ(focused(), QStringList{"A, oben links"});
        user.TabTo(IDC_POWER2);
        EXPECT_TRUE(focused().contains("A Quadrat"));

        PickEntries(user, "2", "1", "1", "");
        user.TabTo(IDC_MAKE_DETERMINANT_1);
        EXPECT_TRUE(focused().contains("Zu Det. 1 ergänzen"));
        user.Press(Qt::Key_Space);
        EXPECT_EQ(Heard(events.Take({kAnnouncement}), "Zu Det. 1 ergänzen"),
            QStringList{"A, unten rechts, 1"});
        user.TabTo(IDC_CALCULATE);
        events.Take({});
        user.Press(Qt::Key_Space);
        EXPECT_EQ(Heard(events.Take({kAnnouncement}), "Berechnen"),
            QStringList{"Potenzen und Vektoren unter A aktualisiert"});
    });
}

} // namespace
