// A modal dialog built from its template, with data exchange between members and controls.
#pragma once

#include "framework/commandbinding.h"
#include "framework/wnd.h"

#include <span>

class CDataExchange;
class DialogWindow;
struct DialogTemplate;

class CDialog : public CWnd
{
public:
    CDialog(const DialogTemplate &form, CWnd *parent);

    // Creates the window, runs it until EndDialog and returns the code given there. Without a
    // parent the window is an application window of its own; over a parent, a modal dialog.
    int DoModal();
    void EndDialog(int result);
    // True moves every control's content into its member, false every member into its control.
    void UpdateData(bool saveAndValidate);
    // Binds keys of the running window to commands; F1 is the framework's Help already.
    void LoadAccelerators(std::span<const Accelerator> accelerators);
    // Adds entries to the context menu of every field of the running window, their texts
    // translated in the form's context.
    void AppendFieldMenu(std::span<const MenuItem> items);

    const MessageMap *GetMessageMap() const override;

protected:
    virtual void DoDataExchange(CDataExchange *pDX);
    // Fills the lists from the template, then moves the members into the controls; true puts
    // the focus on the first tab stop.
    virtual bool OnInitDialog();

private:
    void OnOK();
    void OnCancel();
    DialogWindow *Window() const;

    const DialogTemplate &m_form;
    CWnd *m_parent;
};
