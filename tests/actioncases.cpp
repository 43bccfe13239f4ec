#include "tests/actioncases.h"

#include "res/matrixdialogform.h"
#include "res/resource.h"

namespace {

// The fields' texts are the dialog's own: the dialog tests check them against it, except the
// singular matrix's, which no determinant command makes.
const ActionCase kCases[] = {
  // Six loops.
    {"Identity",      "1",     "0",     "0",     nullptr, IDC_MAKE_DETERMINANT_1,
     {"1  -> 1  -> 1\n0  -> 0  -> 0", "0  -> 0  -> 0\n1  -> 1  -> 1",
            "1  -> 1  -> 1\n1  -> 1  -> 1", "1  -> 1  -> 1\n2  -> 2  -> 2",
            "1  -> 1  -> 1\n-2 -> -2 -> -2", "1  -> 1  -> 1\n-1 -> -1 -> -1"},
     {"(1, 0)", "(0, 1)", "(1, 1)", "(1, 2)", "(1, -2)", "(1, -1)"}, "Identity, order 1", 1},
 // The worked example: a 5-cycle and the fixed point (1, 2); A^5 is the negated identity.
    {"WorkedExample", "2",     "1",     "1",     nullptr, IDC_MAKE_DETERMINANT_1,
     {"1  -> 2  -> 1\n0  -> 1  -> -2", "0  -> 1  -> 1\n1  -> 1  -> 1",
            "1  -> -2 -> 1\n1  -> 2  -> -1", "1  -> -1 -> 1\n2  -> -2 -> 2",
            "1  -> 0  -> 0\n-2 -> -1 -> 1", "1  -> 1  -> 1\n-1 -> 0  -> 0"},
     {"(1, -2)", "(1, 1)", "(1, -1)", "(1, 2)", "(0, 1)", "(1, 0)"},
     "((1, 0) (1, -2) (0, 1) (1, 1) (1, -1)), order 5",                                   5},
 // [[0, -1], [1, -1]]: A^3 is the identity, with no fixed point.
    {"OrderThree",    "0",     "-1",    nullptr, "-1",    IDC_MAKE_DETERMINANT_1,
     {"1  -> 0  -> 0\n0  -> 1  -> 1", "0  -> -1 -> 1\n1  -> -1 -> 1",
            "1  -> -1 -> 1\n1  -> 0  -> 0", "1  -> -2 -> 1\n2  -> -1 -> -2",
            "1  -> 2  -> 1\n-2 -> -2 -> -1", "1  -> 1  -> 1\n-1 -> 2  -> 2"},
     {"(0, 1)", "(1, 1)", "(1, 0)", "(1, -2)", "(1, -1)", "(1, 2)"},
     "((1, 0) (0, 1) (1, 1)) ((1, 2) (1, -2) (1, -1)), order 3",                          3},
 // [[1, 1], [0, 1]]: a cycle that starts at its first point in the fields' order, not at the
  // first field.
    {"OrderFive",     "1",     "1",     "0",     nullptr, IDC_MAKE_DETERMINANT_1,
     {"1  -> 1  -> 1\n0  -> 0  -> 0", "0  -> 1  -> 1\n1  -> 1  -> 1",
            "1  -> 2  -> 1\n1  -> 1  -> -2", "1  -> -2 -> 1\n2  -> 2  -> -1",
            "1  -> -1 -> 1\n-2 -> -2 -> 2", "1  -> 0  -> 0\n-1 -> -1 -> 1"},
     {"(1, 0)", "(1, 1)", "(1, -2)", "(1, -1)", "(1, 2)", "(0, 1)"},
     "((0, 1) (1, 1) (1, -2) (1, 2) (1, -1)), order 5",                                   5},
 // [[0, 1], [1, 0]]: two 2-cycles, whose arrows run both ways between the same points.
    {"OrderTwo",      "0",     "1",     nullptr, "0",     IDC_MAKE_DETERMINANT_MINUS1,
     {"1  -> 0  -> 0\n0  -> 1  -> 1", "0  -> 1  -> 1\n1  -> 0  -> 0",
            "1  -> 1  -> 1\n1  -> 1  -> 1", "1  -> 2  -> 1\n2  -> 1  -> -2",
            "1  -> -2 -> 1\n-2 -> 1  -> 2", "1  -> -1 -> 1\n-1 -> 1  -> -1"},
     {"(0, 1)", "(1, 0)", "(1, 1)", "(1, -2)", "(1, 2)", "(1, -1)"},
     "((1, 0) (0, 1)) ((1, 2) (1, -2)), order 2",                                         2},
 // [[2, 0], [0, 1]]: a 4-cycle and two fixed points.
    {"OrderFour",     "2",     "0",     "0",     nullptr, IDC_MAKE_DETERMINANT_2,
     {"1  -> 2  -> 1\n0  -> 0  -> 0", "0  -> 0  -> 0\n1  -> 1  -> 1",
            "1  -> 2  -> 1\n1  -> 1  -> -2", "1  -> 2  -> 1\n2  -> 2  -> 1",
            "1  -> 2  -> 1\n-2 -> -2 -> -1", "1  -> 2  -> 1\n-1 -> -1 -> 2"},
     {"(1, 0)", "(0, 1)", "(1, -2)", "(1, 1)", "(1, -1)", "(1, 2)"},
     "((1, 1) (1, -2) (1, -1) (1, 2)), order 4",                                          4},
 // [[1, 1], [-2, 0]]: one cycle through all six points.
    {"OrderSix",      "1",     "1",     "-2",    nullptr, IDC_MAKE_DETERMINANT_2,
     {"1  -> 1  -> 1\n0  -> -2 -> -2", "0  -> 1  -> 1\n1  -> 0  -> 0",
            "1  -> 2  -> 1\n1  -> -2 -> -1", "1  -> -2 -> 1\n2  -> -2 -> 1",
            "1  -> -1 -> 1\n-2 -> -2 -> 2", "1  -> 0  -> 0\n-1 -> -2 -> 1"},
     {"(1, -2)", "(1, 0)", "(1, -1)", "(1, 1)", "(1, 2)", "(0, 1)"},
     "((1, 0) (1, -2) (1, 2) (1, 1) (1, -1) (0, 1)), order 6",                            6},
 // [[1, 1], [1, 1]]: five points go to (1, 1); the image (0, 0) of (1, -1) reads as (0, 1).
    {"Singular",      nullptr, nullptr, nullptr, nullptr, kNotMadeByTheDialog,
     {"1  -> 1  -> 1\n0  -> 1  -> 1", "0  -> 1  -> 1\n1  -> 1  -> 1",
            "1  -> 2  -> 1\n1  -> 2  -> 1", "1  -> -2 -> 1\n2  -> -2 -> 1",
            "1  -> -1 -> 1\n-2 -> -1 -> 1", "1  -> 0  -> 0\n-1 -> 0  -> 1"},
     {"(1, 1)", "(1, 1)", "(1, 1)", "(1, 1)", "(1, 1)", "(0, 1)"},
     "Not a permutation: (1, 0) and (0, 1) both go to (1, 1)",                            0},
 // A matrix never set: "Error" flows into every image.
    {"ErrorEntries",  nullptr, nullptr, nullptr, nullptr, kCalculateOnly,
     {"1  ->  -> 1\n0  ->  -> Error", "0  ->  -> 1\n1  ->  -> Error",
            "1  -> Error -> 1\n1  -> Error -> Error", "1  -> Error -> 1\n2  -> Error -> Error",
            "1  -> Error -> 1\n-2 -> Error -> Error", "1  -> Error -> 1\n-1 -> Error -> Error"},
     {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
     "Not a permutation: not every point goes to a point of the line",                    0},
};

} // namespace

const std::span<const ActionCase> kActionCases = kCases;

std::array<QString, 6> FieldTextsOf(const ActionCase &c)
{
    std::array<QString, 6> texts;
    for (int i = 0; i < 6; ++i)
        texts[i] = QString::fromUtf8(c.fields[i]);
    return texts;
}

QFont FieldFont()
{
    QFont font(QString::fromUtf8(kMatrixDialogTemplate.fontFace), kMatrixDialogTemplate.pointSize);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}
