// The Qt window of a dialog, built from its template, that hands its events to the dialog.
#pragma once

#include "framework/accessibility/commandannouncement.h"

#include <QDialog>

#include <unordered_map>

class CWnd;
struct ControlTemplate;
struct DialogTemplate;

class DialogWindow : public QDialog
{
public:
    DialogWindow(const DialogTemplate &form, CWnd &owner);

    // The control with this id, if it is a T; null for any other id.
    template <class T>
    T *Control(int id) const
    {
        const auto found = m_controls.find(id);
        return found == m_controls.end() ? nullptr : qobject_cast<T *>(found->second);
    }

    void FocusFirstTabStop();
    // Centres the window on its screen's available area, its top left kept on that area.
    void CentreOnScreen();
    // Esc and the close box end up here.
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *CreateControl(const ControlTemplate &control, const char *context);
    // Hands a command to the dialog; a screen reader then hears what it changed, a sighted user
    // sees it.
    void OnCommand(int id);

    CWnd &m_owner;
    std::unordered_map<int, QWidget *> m_controls; // by id; children, which Qt deletes
    CommandAnnouncement m_announcement{*this};
};
