#include "framework/accessibility/commandannouncement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QStringList>

namespace {

QString ShownText(const QWidget *control)
{
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentText();
    return static_cast<const QPlainTextEdit *>(control)->toPlainText();
}

// A field is known by the group it stands in, as a sighted user finds it; a field outside
// any group by its own name.
QString GroupOf(const QWidget *field)
{
    const QWidget *window = field->parentWidget();
    for (const QGroupBox *group : window->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly)) {
        if (group->geometry().contains(field->geometry()))
            return group->title();
    }
    return field->accessibleName();
}

#if !QT_HAS(accessible_announcement)
constexpr char kNoticeName[] = "commandNotice";
#endif

} // namespace

CommandAnnouncement::CommandAnnouncement(QWidget &window)
    : m_window(window)
{
}

void CommandAnnouncement::SetControls(std::vector<QWidget *> inputs, std::vector<QWidget *> results)
{
    m_inputs = std::move(inputs);
    m_results = std::move(results);
}

void CommandAnnouncement::NoteBefore()
{
    m_before.clear();
    if (QAccessible::isActive())
        m_before = WhatIsShown();
}

void CommandAnnouncement::Announce()
{
    if (!QAccessible::isActive() || !m_window.isVisible())
        return;
    const std::vector<QString> after = WhatIsShown();
    if (after.size() != m_before.size())
        return;
    QStringList lists, groups;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] == m_before[i])
            continue;
        if (i < m_inputs.size()) {
            const QString text = after[i].isEmpty()
                //: Said for a list that a command emptied, as a screen reader says an empty
                //: control.
                ? QCoreApplication::translate("CommandAnnouncement", "blank")
                : after[i];
            lists << m_inputs[i]->accessibleName() + QStringLiteral(", ") + text;
        } else if (const QString group = GroupOf(m_results[i - m_inputs.size()]);
                   !groups.contains(group)) {
            groups << group;
        }
    }
    // The inputs hold what the user set up, the results what follows from it: a new entry is
    // the news, and the results that changed with it would only repeat it.
    if (!lists.isEmpty()) {
        Tell(lists.join(QStringLiteral("; ")));
    } else if (!groups.isEmpty()) {
        QString named = groups.takeFirst();
        for (const QString &group : groups) {
            //: Joins the titles of two groups of result fields that a command changed, as in
            //: "Powers of A and Action On Vectors"; %1 may itself be such a pair.
            named
                = QCoreApplication::translate("CommandAnnouncement", "%1 and %2").arg(named, group);
        }
        //: Said after a command that changed the result fields of these groups; %1 is one or
        //: more group titles, as in "Powers of A and Action On Vectors updated".
        Tell(QCoreApplication::translate("CommandAnnouncement", "%1 updated").arg(named));
    }
}

std::vector<QString> CommandAnnouncement::WhatIsShown() const
{
    std::vector<QString> shown;
    for (const std::vector<QWidget *> *controls : {&m_inputs, &m_results}) {
        for (const QWidget *control : *controls)
            shown.push_back(ShownText(control));
    }
    return shown;
}

#if QT_HAS(accessible_announcement)
void CommandAnnouncement::Tell(const QString &message)
{
    // Announced from the control the user is on, where a screen reader listens.
    QWidget *focus = QApplication::focusWidget();
    QAccessibleAnnouncementEvent announcement(
        focus && m_window.isAncestorOf(focus) ? focus : &m_window, message);
    QAccessible::updateAccessibility(&announcement);
}
#else
// Before Qt has announcements, a screen reader speaks a notification as it appears; a new
// description, say, reaches it without its text. The notice takes no room, so it shows
// nothing to the eye.
QAccessibleInterface *CreateCommandNotice(const QString &, QObject *object)
{
    auto *notice = qobject_cast<QWidget *>(object);
    if (!notice || notice->objectName() != QLatin1String(kNoticeName))
        return nullptr;
    return new QAccessibleWidget(notice, QAccessible::Notification);
}

void CommandAnnouncement::Tell(const QString &message)
{
    if (!m_notice) {
        m_notice = new QWidget(&m_window);
        m_notice->setObjectName(kNoticeName);
        m_notice->setGeometry(0, 0, 0, 0);
        m_notice->setFocusPolicy(Qt::NoFocus);
    }
    // It stays until the next, as the last news; each new one appears afresh.
    m_notice->hide();
    m_notice->setAccessibleName(message);
    m_notice->show();
}
#endif
