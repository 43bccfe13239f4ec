// Integer arithmetic modulo 5 for the tests' oracles, independent of the texts' own rules.
#pragma once

#include "tests/residues.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The residue a text of a list or a field stands for, or -1 when it is none of the five.
int ResidueShown(const QString &text);

using IntMatrix = std::array<int, 4>; // top left, top right, bottom left, bottom right

IntMatrix Times(const IntMatrix &x, const IntMatrix &y);
int Determinant(const IntMatrix &m);

// The residues a field shows, read in order across blanks, arrows and line breaks; -1 for
// any other text.
std::vector<int> ResiduesShown(const QString &text);

// Checks a Calculate against the matrix m: the five powers, then the six action texts, each
// as field texts; an empty result means all agree.
QString CheckCalculation(const IntMatrix &m, const QStringList &powers, const QStringList &actions);
