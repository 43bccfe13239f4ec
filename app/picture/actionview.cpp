/*
 * Lays the picture out afresh at each paint from the stored model, the fonts and the current size,
 * so a change to any of them needs only a repaint.
 */
#include "app/picture/actionview.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

CActionView::CActionView(const QFont &labelFont, QWidget *parent)
    : QWidget(parent)
    , m_labelFont(labelFont)
{
    // It takes the keyboard as the window opens, so that a screen reader reads it.
    setFocusPolicy(Qt::StrongFocus);
    // The drawing paints no background of its own, so Qt fills the widget with Base before
    // paintEvent.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    //: What a screen reader calls the drawing; its description follows.
    setAccessibleName(tr("Picture of the action"));
    // Even the empty model gets its description set, so a screen reader has the "Nothing
    // calculated yet" text from the start.
    SetModel(m_model);
}

void CActionView::SetModel(const CActionModel &model)
{
    m_model = model;
    setAccessibleDescription(m_model.Description());
    update();
}

CActionDrawing CActionView::Drawing(const QSizeF &size) const
{
    return CActionDrawing(m_model, m_labelFont, font(), QRectF({}, size));
}

void CActionView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Drawing().Paint(painter, palette());
    // Comes after the drawing so that the frame lies on top of it.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = palette().color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void CActionView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void CActionView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}
