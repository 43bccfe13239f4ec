// Matrices whose action the picture tests draw: what the six action fields show for each, and
// what the picture says of it.
#pragma once

#include <QFont>
#include <QString>

#include <array>
#include <ostream>
#include <span>

// The determinant button of a case that the dialog cannot make, and of one made by Calculate
// alone, before any determinant command.
inline constexpr int kNotMadeByTheDialog = 0;
inline constexpr int kCalculateOnly = -1;

struct ActionCase
{
    const char *name;
    // How the dialog gets there: the four picks (nullptr leaves a list alone) and the
    // determinant button; no button for a matrix the dialog never makes.
    const char *a, *b, *c, *d;
    int determinantButton;
    // The action fields after Calculate, in the dialog's order.
    std::array<const char *, 6> fields;
    // Where the arrow from each point goes, as the point's label; nullptr for no arrow.
    std::array<const char *, 6> images;
    const char *cyclesLine;
    int order; // 0: not a permutation
};

extern const std::span<const ActionCase> kActionCases;

// Names a case in a test's report.
inline void PrintTo(const ActionCase &c, std::ostream *os)
{
    *os << c.name;
}

std::array<QString, 6> FieldTextsOf(const ActionCase &c);
// The font of the dialog's fields, which the picture writes its points in.
QFont FieldFont();
