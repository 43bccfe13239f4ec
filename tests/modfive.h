// Integer arithmetic modulo 5 for the tests' oracles, independent of the texts' own rules.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The balanced texts of the residues 0 to 4, indexed by the residue itself.
inline constexpr const char *kResidueText[5] = {"0", "1", "2", "-2", "-1"};

// The residue a text stands for, or -1 when it is none of the five.
int ResidueOf(const QString &text);
int InverseModFive(int residue);

using IntMatrix = std::array<int, 4>; // top left, top right, bottom left, bottom right

IntMatrix Times(const IntMatrix &x, const IntMatrix &y);
int Determinant(const IntMatrix &m);

// The residues a field shows, read in order across blanks, arrows and line breaks; -1 for
// any other text.
std::vector<int> ResiduesShown(const QString &text);

// Checks a Calculate against the matrix m: the five powers, then the six action texts, each
// as field texts; an empty result means all agree.
QString CheckCalculation(const IntMatrix &m, const QStringList &powers, const QStringList &actions);
