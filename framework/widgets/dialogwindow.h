// The Qt window of a dialog, built from its template, that hands its events to the dialog.
#pragma once

#include <QDialog>

class CWnd;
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

    void FocusFirstTabStop();
    // Centres the window on its screen's available area, its top left kept on that area.
    void CentreOnScreen();
    // Esc and the close box end up here.
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *CreateControl(const ControlTemplate &control, const char *context);

    CWnd &m_owner;
};
