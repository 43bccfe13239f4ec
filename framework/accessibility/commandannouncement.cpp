#include "framework/accessibility/commandannouncement.h"

#include "framework/qtfeatures.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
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

#if QT_HAS(accessible_announcement)
void Tell(QWidget *window, const QString &message)
{
    // Announced from the control the user is on, where a screen reader listens.
    QWidget *focus = QApplication::focusWidget();
    QAccessibleAnnouncementEvent announcement(
        focus && window->isAncestorOf(focus) ? focus : window, message);
    QAccessible::updateAccessibility(&announcement);
}
#else
constexpr char kNoticeName[] = "commandNotice";

// Before Qt 6.8 has announcements, a screen reader speaks a notification as it appears; a
// new description, say, reaches it without its text. The notice takes no room, so it shows
// nothing to the eye.
QAccessibleInterface *CreateNotice(const QString &, QObject *object)
{
    auto *notice = qobject_cast<QWidget *>(object);
    if (!notice || notice->objectName() != QLatin1String(kNoticeName))
        return nullptr;
    return new QAccessibleWidget(notice, QAccessible::Notification);
}

void Tell(QWidget *window, const QString &message)
{
    static const bool installed = [] {
        QAccessible::installFactory(&CreateNotice);
        return true;
    }();
    (void)installed;
    auto *notice = window->findChild<QWidget *>(kNoticeName, Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new QWidget(window);
        notice->setObjectName(kNoticeName);
        notice->setGeometry(0, 0, 0, 0);
        notice->setFocusPolicy(Qt::NoFocus);
    }
    // It stays until the next, as the last news; each new one appears afresh.
    notice->hide();
    notice->setAccessibleName(message);
    notice->show();
}
#endif

} // namespace

CommandAnnouncement::CommandAnnouncement(QWidget *window)
    : m_window(window)
{
    if (QAccessible::isActive())
        m_before = WhatIsShown();
}

void CommandAnnouncement::Announce() const
{
    if (!QAccessible::isActive() || !m_window || !m_window->isVisible())
        return;
    const std::vector<Shown> after = WhatIsShown();
    if (after.size() != m_before.size())
        return;
    QStringList lists, groups;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const Shown &now = after[i];
        if (now.control != m_before[i].control || now.text == m_before[i].text)
            continue;
        if (qobject_cast<QComboBox *>(now.control)) {
            // An empty text is read as a screen reader reads an empty control.
            const QString text = now.text.isEmpty() ? QStringLiteral("blank") : now.text;
            lists << now.control->accessibleName() + QStringLiteral(", ") + text;
        } else if (const QString group = GroupOf(now.control); !groups.contains(group)) {
            groups << group;
        }
    }
    // The lists hold what the user set up, the fields what follows from it: a new entry is
    // the news, and the fields that changed with it would only repeat it.
    const QString message = !lists.isEmpty() ? lists.join(QStringLiteral("; "))
        : !groups.isEmpty() ? groups.join(QStringLiteral(" and ")) + QStringLiteral(" updated")
                            : QString();
    if (message.isEmpty())
        return;
    Tell(m_window, message);
}

std::vector<CommandAnnouncement::Shown> CommandAnnouncement::WhatIsShown() const
{
    std::vector<Shown> shown;
    if (!m_window)
        return shown;
    for (QWidget *control : m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QComboBox *>(control) || qobject_cast<QPlainTextEdit *>(control))
            shown.push_back({control, ShownText(control)});
    }
    return shown;
}
