// The Qt window of a dialog, built from its template, that hands its events to the dialog.
#pragma once

#include <QDialog>

#include <map>

class CWnd;
class QAction;
struct ControlTemplate;
struct DialogTemplate;

class DialogWindow : public QDialog
{
public:
    DialogWindow(const DialogTemplate &form, CWnd &owner);

    // Controls are found by their id, which is their object name.
    template <class T>
    T *Control(int id) const
    {
        return findChild<T *>(QString::number(id), Qt::FindDirectChildrenOnly);
    }

    // key is one of VK_F1 to VK_F12; the command reaches the owner's message map.
    void BindKey(int key, int commandId);
    // Every field's context menu gets an entry for the command, showing the key bound to it.
    void AddFieldMenuEntry(int commandId, const QString &text);
    void FocusFirstTabStop();
    void CentreOnScreen();
    // Esc and the close box end up here.
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *CreateControl(const ControlTemplate &control);
    // One action a command, shared by its key and its menu entries.
    QAction *CommandAction(int commandId);

    CWnd &m_owner;
    std::map<int, QAction *> m_commandActions;
};
