// Tells a screen reader what a command changed on screen, in the words a sighted user reads
// there, while the focus stays where it is.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class CommandAnnouncement
{
public:
    // Notes what the window's lists and fields show before the command.
    explicit CommandAnnouncement(QWidget *window);

    // Says what changed since: each list that shows a new text, by its label and that text;
    // where no list changed, the groups of fields that show new texts. Says nothing where
    // nothing changed, as when the command only showed a message box.
    void Announce() const;

private:
    struct Shown
    {
        QPointer<QWidget> control;
        QString text;
    };

    std::vector<Shown> WhatIsShown() const;

    QPointer<QWidget> m_window;
    std::vector<Shown> m_before;
};
