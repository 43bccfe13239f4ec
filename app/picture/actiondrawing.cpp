#include "app/picture/actiondrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Sizes at scale 1, in the units of the target: the circle's radius is 100.
constexpr double kRadius = 100;
constexpr double kDotRadius = 5;
constexpr double kLabelGap = 9; // from a dot to its label
constexpr double kArrowGap = 3; // from a dot to the arrows that leave or reach it
constexpr double kPenWidth = 1.6;
constexpr double kHeadLength = 10;
constexpr double kHeadHalfWidth = 4.5;
constexpr double kLoopLength = 42;
constexpr double kLoopWidth = 24;
constexpr double kLabelPixels = 16;
constexpr double kLinePixels = 15;
constexpr double kTextPadding = 3; // room round a text for the font's own rounding
constexpr double kMargin = 10; // at any scale, between the drawing and the target's edge

QPointF Unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF();
}

QFont Scaled(QFont font, double pixels)
{
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    return font;
}

// A rectangle that stands outward of an anchor in the direction given, touching it with the
// side or corner nearest the circle.
QRectF Outward(QPointF anchor, QPointF direction, QSizeF size)
{
    const QPointF centre(anchor.x() + direction.x() * size.width() / 2,
        anchor.y() + direction.y() * size.height() / 2);
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

} // namespace

CActionDrawing::CActionDrawing(
    const CActionModel &model, const QFont &labelFont, const QFont &lineFont, const QRectF &target)
    : m_model(model)
    , m_labelFont(labelFont)
    , m_lineFont(lineFont)
{
    // Fonts do not scale exactly with their pixel size, so the fit is made again at the
    // scale found until the drawing lies inside.
    const QRectF room = target.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    double scale = 1;
    for (int attempt = 0; attempt < 4; ++attempt) {
        LayOut(scale);
        const QRectF bounds = Bounds();
        const double fit = std::min(room.width() / bounds.width(), room.height() / bounds.height());
        if (fit >= 1 && attempt > 0)
            break;
        scale *= fit > 0 ? fit : 1;
    }
    LayOut(scale);
    MoveBy(room.center() - Bounds().center());
}

void CActionDrawing::LayOut(double scale)
{
    m_scale = scale;
    m_points.clear();
    m_texts.clear();
    m_arrows.clear();
    const QFont labelFont = Scaled(m_labelFont, kLabelPixels * scale);
    const QFont lineFont = Scaled(m_lineFont, kLinePixels * scale);
    const QFontMetricsF labels(labelFont);
    const QFontMetricsF line(lineFont);
    const double padding = kTextPadding * scale;
    const auto sized = [padding](const QFontMetricsF &metrics, const QString &text) {
        double width = 0;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString &row : lines)
            width = std::max(width, metrics.horizontalAdvance(row));
        return QSizeF(width + 2 * padding, metrics.height() * lines.size() + 2 * padding);
    };

    if (!m_model.IsCalculated()) {
        const QString message = m_model.CyclesLine();
        m_texts.push_back({QRectF(QPointF(), sized(line, message)), message, lineFont, false});
        return;
    }

    // Clockwise from the top, in the fields' order.
    for (int point = 0; point < CActionModel::kPoints; ++point) {
        const double angle = point * 2 * std::numbers::pi / CActionModel::kPoints;
        m_points.emplace_back(
            kRadius * scale * std::sin(angle), -kRadius * scale * std::cos(angle));
    }

    double bottom = kRadius * scale;
    for (int point = 0; point < CActionModel::kPoints; ++point) {
        const QPointF outward = Unit(m_points[point]);
        const QPointF anchor = m_points[point] + outward * (kDotRadius + kLabelGap) * scale;
        const QString label = CActionModel::Label(point);
        QSizeF block = sized(labels, label);
        QString column;
        QSizeF columnSize;
        // A field whose last column is no point has it written beside the point, beyond its
        // label.
        if (m_model.ImageOf(point) == CActionModel::kNoPoint) {
            column = m_model.ImageTop(point) + QLatin1Char('\n') + m_model.ImageBottom(point);
            columnSize = sized(labels, column);
            block = QSizeF(std::max(block.width(), columnSize.width()),
                block.height() + columnSize.height() + padding);
        }
        const QRectF area = Outward(anchor, outward, block);
        const QSizeF labelSize = sized(labels, label);
        // The label keeps next to its point; the column goes beyond it, above the points
        // of the upper half and below the others.
        const bool upper = outward.y() < -0.1;
        const double labelTop = upper ? area.bottom() - labelSize.height() : area.top();
        m_texts.push_back(
            {QRectF(QPointF(area.center().x() - labelSize.width() / 2, labelTop), labelSize), label,
                labelFont, false});
        if (!column.isEmpty()) {
            const double columnTop = upper ? area.top() : area.bottom() - columnSize.height();
            m_texts.push_back(
                {QRectF(QPointF(area.center().x() - columnSize.width() / 2, columnTop), columnSize),
                    column, labelFont, true});
        }
        bottom = std::max(bottom, area.bottom());

        const int image = m_model.ImageOf(point);
        if (image == point) {
            AddLoop(m_points[point], outward);
        } else if (image != CActionModel::kNoPoint) {
            // Bent to the right of its way, so that the arrows of a 2-cycle stay apart.
            const QPointF from = m_points[point];
            const QPointF to = m_points[image];
            const QPointF chord = to - from;
            const QPointF right(-chord.y(), chord.x());
            AddArrow(from, (from + to) / 2 + right * 0.2, to);
        }
    }

    const QString cycles = m_model.CyclesLine();
    const QSizeF cyclesSize = sized(line, cycles);
    m_texts.push_back(
        {QRectF(QPointF(-cyclesSize.width() / 2, bottom + kLabelGap * scale), cyclesSize), cycles,
            lineFont, false});
}

void CActionDrawing::AddArrow(QPointF from, QPointF control, QPointF to)
{
    const double gap = (kDotRadius + kArrowGap) * m_scale;
    const QPointF start = from + Unit(control - from) * gap;
    const QPointF tip = to + Unit(control - to) * gap;
    const QPointF along = Unit(tip - control);
    // The line stops inside the head, whose point it would otherwise blunt.
    QPainterPath line(start);
    line.quadTo(control, tip - along * kHeadLength * 0.7 * m_scale);
    const QPointF back = tip - along * kHeadLength * m_scale;
    const QPointF side = QPointF(-along.y(), along.x()) * kHeadHalfWidth * m_scale;
    m_arrows.push_back({line, QPolygonF({tip, back + side, back - side})});
}

void CActionDrawing::AddLoop(QPointF at, QPointF outward)
{
    // A teardrop inside the circle, leaving the dot on one side and coming back on the other.
    const QPointF inward = -outward * kLoopLength * m_scale;
    const QPointF across = QPointF(-outward.y(), outward.x()) * kLoopWidth * m_scale;
    const QPointF first = at + inward + across;
    const QPointF second = at + inward - across;
    const double gap = (kDotRadius + kArrowGap) * m_scale;
    const QPointF start = at + Unit(first - at) * gap;
    const QPointF tip = at + Unit(second - at) * gap;
    const QPointF along = Unit(tip - second);
    QPainterPath line(start);
    line.cubicTo(first, second, tip - along * kHeadLength * 0.7 * m_scale);
    const QPointF back = tip - along * kHeadLength * m_scale;
    const QPointF side = QPointF(-along.y(), along.x()) * kHeadHalfWidth * m_scale;
    m_arrows.push_back({line, QPolygonF({tip, back + side, back - side})});
}

void CActionDrawing::MoveBy(QPointF offset)
{
    for (QPointF &point : m_points)
        point += offset;
    for (Text &text : m_texts)
        text.rect.translate(offset);
    for (Arrow &arrow : m_arrows) {
        arrow.line.translate(offset);
        arrow.head.translate(offset);
    }
}

std::vector<QPainterPath> CActionDrawing::ArrowOutlines() const
{
    QPainterPathStroker stroker;
    stroker.setWidth(kPenWidth * m_scale);
    std::vector<QPainterPath> outlines;
    for (const Arrow &arrow : m_arrows) {
        QPainterPath head;
        head.addPolygon(arrow.head);
        outlines.push_back(stroker.createStroke(arrow.line).united(head));
    }
    return outlines;
}

QRectF CActionDrawing::Bounds() const
{
    QRectF bounds;
    const QPointF dot(kDotRadius * m_scale, kDotRadius * m_scale);
    for (const QPointF &point : m_points)
        bounds |= QRectF(point - dot, point + dot);
    for (const Text &text : m_texts)
        bounds |= text.rect;
    // A curve lies within its control points; its pen reaches half its width beyond.
    const double pen = kPenWidth * m_scale / 2;
    for (const Arrow &arrow : m_arrows) {
        bounds |= arrow.line.controlPointRect().adjusted(-pen, -pen, pen, pen);
        bounds |= arrow.head.boundingRect();
    }
    return bounds;
}

void CActionDrawing::Paint(QPainter &painter, const QPalette &palette) const
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QColor ink = palette.color(QPalette::Text);

    painter.setPen(QPen(ink, kPenWidth * m_scale, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const Arrow &arrow : m_arrows)
        painter.drawPath(arrow.line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (const Arrow &arrow : m_arrows)
        painter.drawPolygon(arrow.head);

    painter.setPen(QPen(ink, m_scale));
    painter.setBrush(palette.color(QPalette::Highlight));
    for (const QPointF &point : m_points)
        painter.drawEllipse(point, kDotRadius * m_scale, kDotRadius * m_scale);

    for (const Text &text : m_texts) {
        if (text.framed) {
            painter.setPen(QPen(palette.color(QPalette::Mid), m_scale));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(text.rect);
        }
        painter.setPen(ink);
        painter.setFont(text.font);
        // A field's column is left-aligned, as the field shows it.
        const int alignment = text.framed ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        painter.drawText(text.rect.adjusted(kTextPadding * m_scale, 0, -kTextPadding * m_scale, 0),
            alignment, text.text);
    }
    painter.restore();
}
