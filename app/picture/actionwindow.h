// The window "Action of A": the picture of where A sends the six points, as the action fields
// show it, and saving it as SVG or PNG.
#pragma once

#include "app/picture/actionmodel.h"

#include <QDialog>

class CActionView;

class CActionWindow : public QDialog
{
    Q_OBJECT

public:
    // Over the main dialog, which the window manager keeps it above and which it closes with;
    // it writes the points in the dialog's font. Without an owner, a window of its own.
    explicit CActionWindow(QWidget *owner);

    // Shows what the action fields show; all empty before the first Calculate.
    void ShowAction(const CActionModel::FieldTexts &fieldTexts);
    // Shows the window, or brings it to the front, with the keyboard on the picture.
    void Open();
    CActionView *View() const { return m_view; }

private:
    void Save();
    // Writes the picture at the window's size; the reason when it could not.
    QString Write(const QString &path) const;

    CActionView *m_view;
};
