#include "app/picture/actionmodel.h"

#include <QStringList>

#include <numeric>

namespace {

// The six points in the dialog's order, as the third column of a field writes them: the first
// coordinate over the second.
constexpr const char *kNormalForms[CActionModel::kPoints][2] = {
    {"1", "0" },
    {"0", "1" },
    {"1", "1" },
    {"1", "2" },
    {"1", "-2"},
    {"1", "-1"},
};

// The third column of one line of a field: what follows its last arrow. A line without an
// arrow is shown whole.
QString ThirdColumn(const QString &line)
{
    const QLatin1String arrow(" -> ");
    const qsizetype at = line.lastIndexOf(arrow);
    return at < 0 ? line : line.mid(at + arrow.size());
}

} // namespace

CActionModel::CActionModel(const FieldTexts &fieldTexts)
{
    for (int point = 0; point < kPoints; ++point) {
        const QStringList lines = fieldTexts[point].split(QLatin1Char('\n'));
        m_calculated = m_calculated || !fieldTexts[point].isEmpty();
        m_imageTexts[point] = {ThirdColumn(lines.value(0)), ThirdColumn(lines.value(1))};
        m_images[point] = kNoPoint;
        for (int image = 0; image < kPoints; ++image) {
            if (m_imageTexts[point][0] == QLatin1String(kNormalForms[image][0])
                && m_imageTexts[point][1] == QLatin1String(kNormalForms[image][1]))
                m_images[point] = image;
        }
    }
}

QString CActionModel::Label(int point)
{
    return QStringLiteral("(%1, %2)")
        .arg(QLatin1String(kNormalForms[point][0]), QLatin1String(kNormalForms[point][1]));
}

bool CActionModel::IsPermutation() const
{
    std::array<bool, kPoints> hit{};
    for (int image : m_images) {
        if (image == kNoPoint || hit[image])
            return false;
        hit[image] = true;
    }
    return m_calculated;
}

std::vector<std::vector<int>> CActionModel::Cycles() const
{
    std::vector<std::vector<int>> cycles;
    if (!IsPermutation())
        return cycles;
    std::array<bool, kPoints> seen{};
    for (int start = 0; start < kPoints; ++start) {
        std::vector<int> cycle;
        for (int point = start; !seen[point]; point = m_images[point]) {
            seen[point] = true;
            cycle.push_back(point);
        }
        if (cycle.size() > 1)
            cycles.push_back(cycle);
    }
    return cycles;
}

int CActionModel::Order() const
{
    if (!IsPermutation())
        return 0;
    int order = 1;
    for (const std::vector<int> &cycle : Cycles())
        order = std::lcm(order, int(cycle.size()));
    return order;
}

QString CActionModel::CyclesLine() const
{
    if (!m_calculated)
        //: Shown instead of the picture until the main window's Calculate button is pressed.
        return tr("Nothing calculated yet: press Calculate in the main window.");
    for (int point = 0; point < kPoints; ++point) {
        if (m_images[point] == kNoPoint)
            //: The line under the picture when a result field shows a text such as "Error"
            //: where the image of a point should be.
            return tr("Not a permutation: not every point goes to a point of the line");
    }
    for (int second = 1; second < kPoints; ++second) {
        for (int first = 0; first < second; ++first) {
            if (m_images[first] == m_images[second])
                //: The line under the picture for a singular matrix. %1 and %2 are two points
                //: such as "(1, 0)" and "(0, 1)", %3 the one point both go to.
                return tr("Not a permutation: %1 and %2 both go to %3")
                    .arg(Label(first), Label(second), Label(m_images[first]));
        }
    }
    QStringList cycles;
    for (const std::vector<int> &cycle : Cycles()) {
        QStringList points;
        for (int point : cycle)
            points << Label(point);
        cycles << QLatin1Char('(') + points.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    if (cycles.isEmpty())
        //: The line under the picture when A fixes every point; the order of the identity is 1.
        return tr("Identity, order 1");
    //: The line under the picture: %1 the cycles in the usual notation, such as
    //: "((1, 0) (1, -2) (0, 1) (1, 1) (1, -1))", %2 the order of the permutation, such as 5.
    return tr("%1, order %2").arg(cycles.join(QLatin1Char(' '))).arg(Order());
}

QString CActionModel::Description() const
{
    if (!m_calculated)
        return CyclesLine();
    QStringList sentences{CyclesLine()};
    for (int point = 0; point < kPoints; ++point) {
        if (m_images[point] != kNoPoint)
            //: Said by a screen reader for each arrow: %1 a point such as "(1, 0)", %2 the
            //: point the arrow goes to, such as "(1, 2)".
            sentences << tr("%1 goes to %2").arg(Label(point), Label(m_images[point]));
        else
            //: Said by a screen reader for a point whose field shows no point as its image: %1
            //: the point, %2 and %3 the two lines of the field's last column, such as "1" and
            //: "Error".
            sentences << tr("%1 goes to no point: its field shows %2 over %3")
                             .arg(Label(point), ImageTop(point), ImageBottom(point));
    }
    return sentences.join(QLatin1String(". ")) + QLatin1Char('.');
}
