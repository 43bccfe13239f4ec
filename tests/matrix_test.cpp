#include "core/matrix.h"

#include "tests/residues.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CompletionCase
{
    const char *a, *b, *c, *d, *determinant;
    const char *expectedC, *expectedD;
};

// Entries in the constructor's order: top left, top right, bottom left, bottom right.
const CompletionCase kCompletionCases[] = {
    {"1",  "2", "1", "",      "",   "1",     ""     }, // an empty determinant completes nothing
    {"1",  "2", "1", "",      "1",  "1",     "-2"   }, // bottom right = (1 + 2*1) / 1
    {"0",  "1", "",  "2",     "2",  "-2",    "2"    }, // bottom left = (0*2 - 2) / 1
    {"2",  "0", "",  "",      "-1", "",      "2"    }, // bottom left stays empty
    {"2",  "0", "1", "",      "-1", "1",     "2"    }, // ...or as it was: it meets "0"
    {"1",  "1", "2", "1",     "1",  "0",     "1"    }, // a given bottom left is replaced
    {"2",  "1", "1", "",      "1",  "1",     "1"    }, // the typical use
    {"1",  "2", "",  "",      "1",  "",      "Error"}, // step 3 meets the empty bottom left
    {"-1", "1", "",  "",      "1",  "",      "rror" },
    {"0",  "0", "",  "",      "1",  "",      "Error"}, // division by "0"
    {"0",  "0", "",  "",      "-1", "",      "rror" },
    {"0",  "0", "",  "1",     "1",  "",      "Error"}, // top right "0": bottom right recomputed
    {"",   "1", "",  "2",     "1",  "Error", "2"    }, // empty top left: a given bottom right counts
    {"1",  "",  "",  "1",     "2",  "rror",  "1"    }, // empty top right is not "0": -1 over it
    {"1",  "2", "",  "Error", "1",  "Error", "Error"}, // any non-empty text counts as given
};

TEST(MatrixCompletion, CompletesTheBottomRowByItsRules)
{
    for (const CompletionCase &c : kCompletionCases) {
        SCOPED_TRACE(testing::Message() << "(\"" << c.a << "\", \"" << c.b << "\", \"" << c.c
                                        << "\", \"" << c.d << "\", \"" << c.determinant << "\")");
        const CMatrix m(c.a, c.b, c.c, c.d, c.determinant);
        EXPECT_EQ(m.m_a, c.a);
        EXPECT_EQ(m.m_b, c.b);
        EXPECT_EQ(m.m_c, c.expectedC);
        EXPECT_EQ(m.m_d, c.expectedD);
    }
}

TEST(MatrixCompletion, ResidueEntriesReachTheChosenDeterminant)
{
    // Every top row with a nonzero divisor and every given bottom entry, checked in integers.
    for (int a = 0; a < 5; ++a) {
        for (int b = 0; b < 5; ++b) {
            for (int given = 0; given < 5; ++given) {
                for (int det = 1; det < 5; ++det) {
                    const bool giveD = b != 0; // with b "0", d is computed from a
                    if (!giveD && a == 0)
                        continue;
                    const CMatrix m(kResidueText[a], kResidueText[b],
                        giveD ? "" : kResidueText[given], giveD ? kResidueText[given] : "",
                        kResidueText[det]);
                    const int c = ResidueOf(m.m_c), d = ResidueOf(m.m_d);
                    SCOPED_TRACE(testing::Message()
                        << a << " " << b << " / " << m.m_c << " " << m.m_d << " det " << det);
                    ASSERT_GE(c, 0);
                    ASSERT_GE(d, 0);
                    EXPECT_EQ(((a * d - b * c) % 5 + 5) % 5, det);
                }
            }
        }
    }
}

CMatrix Rows(const char *a, const char *b, const char *c, const char *d)
{
    return CMatrix(a, b, c, d, "");
}

void ExpectRows(const CMatrix &m, const char *a, const char *b, const char *c, const char *d)
{
    EXPECT_EQ(m.m_a, a);
    EXPECT_EQ(m.m_b, b);
    EXPECT_EQ(m.m_c, c);
    EXPECT_EQ(m.m_d, d);
}

TEST(MatrixProduct, MultipliesRowsByColumns)
{
    ExpectRows(Rows("1", "1", "0", "1").Product(Rows("1", "1", "0", "1")), "1", "2", "0", "1");
    ExpectRows(Rows("2", "1", "1", "1").Product(Rows("2", "1", "1", "1")), "0", "-2", "-2", "2");
    // Not commutative: [[1,1],[0,1]] * [[1,0],[1,1]] differs from the reverse.
    ExpectRows(Rows("1", "1", "0", "1").Product(Rows("1", "0", "1", "1")), "2", "1", "1", "1");
    ExpectRows(Rows("1", "0", "1", "1").Product(Rows("1", "1", "0", "1")), "1", "1", "1", "2");
}

TEST(MatrixProduct, PairsTheRightEntriesForTextsWithoutARule)
{
    // Add and Multiply commute, so what can go wrong is which entries meet: with texts
    // without a rule every pairing of this matrix's rows and the other's columns shows.
    const CMatrix left = Rows("-1", "0", "0", "-1");
    const CMatrix right = Rows("Error", "rror", "", "1");
    ExpectRows(left.Product(right), "rror", "ror", "", "-1");
    // Empty entries: every sum of two products of empty texts is "Error".
    ExpectRows(CMatrix().Product(CMatrix()), "Error", "Error", "Error", "Error");
    // Neither operand changes.
    ExpectRows(left, "-1", "0", "0", "-1");
    ExpectRows(right, "Error", "rror", "", "1");
}

TEST(MatrixFormat, LaysOutTwoLinesForAFixedPitchFont)
{
    const struct
    {
        CMatrix matrix;
        const char *expected;
    } cases[] = {
        {Rows("1",     "-2",    "0",    "2"),     " 1  -2\r\n 0  2"            },
        {Rows("-1",    "2",     "0",    "2"),     "-1  2\r\n 0  2"             },
        {Rows("1",     "0",     "",     ""),      " 1  0\r\n  "                }, // empty row: two blanks
        {Rows("1",     "0",     "",     "Error"), " 1  0\r\n  Error"           },
        {Rows("Error", "Error", "rror", "Error"), "Error  Error\r\nrror  Error"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        const std::string text = c.matrix.Format();
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(text.find("\r\n"), text.rfind("\r\n")); // one line break, never at the end
        EXPECT_NE(text.substr(text.size() - 1), "\n");
    }
}

TEST(MatrixFormat, PadEntryRightAlignsShortEntries)
{
    EXPECT_EQ(CMatrix::PadEntry("1"), " 1  ");
    EXPECT_EQ(CMatrix::PadEntry("-1"), "-1  ");
    EXPECT_EQ(CMatrix::PadEntry(""), "  ");
    EXPECT_EQ(CMatrix::PadEntry("Error"), "Error  ");
}

} // namespace
