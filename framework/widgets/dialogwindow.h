// The Qt window of a dialog, built from its template, that hands its events to the dialog.
#pragma once

#include "framework/accessibility/commandannouncement.h"

#include <QDialog>

#include <unordered_map>

class CWnd;
class QAction;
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

    // key is one of VK_F1 to VK_F12; the command reaches the owner's message map.
    void BindKey(int key, int commandId);
    // Every field's context menu gets an entry for the command, showing the key bound to it;
    // its text is translated in the form's context.
    void AddFieldMenuEntry(int commandId, const char *text, const char *context);
    void FocusFirstTabStop();
    // Centres the window on its screen's available area, its top left kept on that area.
    void CentreOnScreen();
    // Esc and the close box end up here.
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *CreateControl(const ControlTemplate &control, const char *context);
    // One action a command, shared by its key and its menu entries.
    QAction *CommandAction(int commandId);
    // Hands a command to the dialog; a screen reader then hears what it changed, a sighted user
    // sees it.
    void OnCommand(int id);

    CWnd &m_owner;
    std::unordered_map<int, QWidget *> m_controls; // by id; children, which Qt deletes
    std::unordered_map<int, QAction *> m_commandActions; // children, which Qt deletes
    CommandAnnouncement m_announcement{*this};
};
