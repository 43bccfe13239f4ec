// Tells a screen reader what a command changed on screen, in the words a sighted user reads
// there, while the focus stays where it is.
#pragma once

#include "framework/qtfeatures.h"

#include <QString>

#include <vector>

class QAccessibleInterface;
class QObject;
class QWidget;

class CommandAnnouncement
{
public:
    explicit CommandAnnouncement(QWidget &window);
    CommandAnnouncement(const CommandAnnouncement &) = delete;
    CommandAnnouncement &operator=(const CommandAnnouncement &) = delete;

    // The lists whose texts the user sets up, and the fields whose texts follow from them, each
    // in the window's order; both are the window's children.
    void SetControls(std::vector<QWidget *> inputs, std::vector<QWidget *> results);

    // Notes what the inputs and results show before a command.
    void NoteBefore();
    // Says what changed since: each input that shows a new text, by its label and that text;
    // where no input changed, the groups of results that show new texts. Says nothing where
    // nothing changed, as when the command only showed a message box.
    void Announce();

private:
    std::vector<QString> WhatIsShown() const;
    void Tell(const QString &message);

    QWidget &m_window;
    std::vector<QWidget *> m_inputs;
    std::vector<QWidget *> m_results;
    std::vector<QString> m_before; // inputs, then results; empty while no reader listened
#if !QT_HAS(accessible_announcement)
    QWidget *m_notice = nullptr; // made at the first news, a child of the window
#endif
};

#if !QT_HAS(accessible_announcement)
// Qt's object for the notice that carries the news; null for any other object.
QAccessibleInterface *CreateCommandNotice(const QString &className, QObject *object);
#endif
