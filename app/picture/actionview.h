// The drawing of the action in the picture's window, scaled to fill it, and what it tells a
// screen reader: the cycles line, then where each point goes.
#pragma once

#include "app/picture/actiondrawing.h"
#include "app/picture/actionmodel.h"

#include <QWidget>

class CActionView : public QWidget
{
    Q_OBJECT

public:
    // labelFont writes the points and the fields' columns.
    CActionView(const QFont &labelFont, QWidget *parent);

    void SetModel(const CActionModel &model);
    const CActionModel &Model() const { return m_model; }
    // The drawing as it fills a rectangle of this size; the view shows it at its own size.
    CActionDrawing Drawing(const QSizeF &size) const;
    CActionDrawing Drawing() const { return Drawing(size()); }

protected:
    void paintEvent(QPaintEvent *event) override;
    // The focus frame comes and goes with the keyboard.
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QFont m_labelFont;
    CActionModel m_model;
};
