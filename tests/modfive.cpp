/*
 * Works out in plain integers what the dialog's fields should show. CheckCalculation multiplies
 * and maps with the matrix, reads the field texts back through ResiduesShown and returns a
 * description of the first disagreement.
 */
#include "tests/modfive.h"

#include <QRegularExpression>
#include <QStringList>

int ResidueShown(const QString &text)
{
    return ResidueOf(text.toStdString());
}

// Expects entries from 0 to 4: the remainder of a negative sum would be negative, and nothing here
// corrects it.
IntMatrix Times(const IntMatrix &x, const IntMatrix &y)
{
    return {(x[0] * y[0] + x[1] * y[2]) % 5, (x[0] * y[1] + x[1] * y[3]) % 5,
        (x[2] * y[0] + x[3] * y[2]) % 5, (x[2] * y[1] + x[3] * y[3]) % 5};
}

int Determinant(const IntMatrix &m)
{
    // The difference may be negative and % keeps its sign: 0*2 - 1*2 = -2 becomes 3 after adding
    // 5.
    return ((m[0] * m[3] - m[1] * m[2]) % 5 + 5) % 5;
}

std::vector<int> ResiduesShown(const QString &text)
{
    // The arrow is matched whole, so a minus sign stays with its number: "-2 -> -1 -> 1" gives
    // "-2", "-1" and "1".
    static const QRegularExpression separators(QStringLiteral("\\s+|->"));
    std::vector<int> residues;
    for (const QString &token : text.split(separators, Qt::SkipEmptyParts))
        residues.push_back(ResidueShown(token));
    return residues;
}

namespace {

QString ArrowsMisaligned(const QString &action)
{
    const QStringList lines = action.split(QLatin1Char('\n'));
    if (lines.size() != 2)
        return QStringLiteral("not two lines: ") + action;
    if (lines[0].indexOf("->") != lines[1].indexOf("->")
        || lines[0].lastIndexOf("->") != lines[1].lastIndexOf("->"))
        return QStringLiteral("arrows not aligned: ") + action;
    return {};
}

} // namespace

QString CheckCalculation(const IntMatrix &m, const QStringList &powers, const QStringList &actions)
{
    IntMatrix power = m;
    for (qsizetype i = 0; i < powers.size(); ++i) {
        // Multiplied before the comparison, so the first text is checked against A^2.
        power = Times(power, m);
        if (ResiduesShown(powers[i]) != std::vector<int>(power.begin(), power.end()))
            return QStringLiteral("A^%1 shows %2").arg(i + 2).arg(powers[i]);
    }
    // The six points of the projective line, and each image in the normal form (1, q) or (0, 1).
    const int vectors[6][2] = {
        {1, 0},
        {0, 1},
        {1, 1},
        {1, 2},
        {1, 3},
        {1, 4}
    };
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const int x = vectors[i][0], y = vectors[i][1];
        const int u = (m[0] * x + m[1] * y) % 5, w = (m[2] * x + m[3] * y) % 5;
        // Dividing by u makes the first coordinate 1. For the matrix 2 1 / 1 1, the point (1, 1)
        // maps to (3, 2), and 2 * 2 % 5 gives (1, 4).
        const int p = u == 0 ? 0 : 1, q = u == 0 ? 1 : w * InverseModFive(u) % 5;
        if (ResiduesShown(actions[i]) != std::vector<int>{x, u, p, y, w, q})
            return QStringLiteral("action %1 shows %2").arg(i + 1).arg(actions[i]);
        if (const QString misaligned = ArrowsMisaligned(actions[i]); !misaligned.isEmpty())
            return misaligned;
    }
    return {};
}
