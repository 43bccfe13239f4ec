// The picture of an action laid out inside a rectangle: the six points evenly on a circle, their
// labels outside it, an arrow or a loop inside it from each point to its image, and the cycles
// line below; painted with a palette's colours on any device.
#pragma once

#include "app/picture/actionmodel.h"

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;
class QPalette;

class CActionDrawing
{
public:
    struct Text
    {
        QRectF rect;
        QString text;
        QFont font;
        bool framed; // a field's last column, framed as the field frames it
    };

    // An arrow or a loop: its line, and the head that ends it at its image.
    struct Arrow
    {
        QPainterPath line;
        QPolygonF head;
    };

    // labelFont writes the points and the fields' columns, lineFont the cycles line; both are
    // scaled with the drawing so that it fills the target, less a margin.
    CActionDrawing(const CActionModel &model, const QFont &labelFont, const QFont &lineFont,
        const QRectF &target);

    // Every text the picture writes, where it writes it.
    const std::vector<Text> &Texts() const { return m_texts; }
    const std::vector<Arrow> &Arrows() const { return m_arrows; }
    // What each arrow and loop covers, its head included.
    std::vector<QPainterPath> ArrowOutlines() const;
    // The area the drawing covers.
    QRectF Bounds() const;

    void Paint(QPainter &painter, const QPalette &palette) const;

private:
    void LayOut(double scale);
    void AddArrow(QPointF from, QPointF control, QPointF to);
    void AddLoop(QPointF at, QPointF outward);
    void MoveBy(QPointF offset);

    CActionModel m_model;
    QFont m_labelFont;
    QFont m_lineFont;
    double m_scale = 1;
    std::vector<QPointF> m_points;
    std::vector<Text> m_texts;
    std::vector<Arrow> m_arrows;
};
