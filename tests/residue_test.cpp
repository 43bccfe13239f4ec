/*
 * Checks the text arithmetic of CMatrix, whose operands and results are strings, against literal
 * tables, odd cases and integer arithmetic modulo 5. ExpectTable and ExpectRow run an operation
 * over kOperands and look up the expected text by position, so each table and row relies on the
 * order of that array. The later tests need no table: they hold the operations against one another
 * over kAlphabet, or against kResidueText and InverseModFive. The tests share constants alone, so
 * they can run in any order.
 */
#include "core/matrix.h"

#include "tests/residues.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using BinaryOp = std::string (*)(std::string, std::string);
using UnaryOp = std::string (*)(std::string);

// Operands of the result tables, in their order: the five residues, then the two other texts
// that reach the operations most.
const std::array<const char *, 7> kOperands = {"0", "1", "2", "-2", "-1", "", "Error"};
using Table = std::array<std::array<const char *, 7>, 7>;

// The row is the first operand and the column the second. "0" hands back the other text whatever
// it is, so "0" and "" give "", while "" with itself gives "Error". Sums wrap into the balanced
// range: 2 + 2 is 4, written "-1".
const Table kAddTable = {
    {
     {"0", "1", "2", "-2", "-1", "", "Error"},
     {"1", "2", "-2", "-1", "0", "Error", "Error"},
     {"2", "-2", "-1", "0", "1", "Error", "Error"},
     {"-2", "-1", "0", "1", "2", "Error", "Error"},
     {"-1", "0", "1", "2", "-2", "Error", "Error"},
     {"", "Error", "Error", "Error", "Error", "Error", "Error"},
     {"Error", "Error", "Error", "Error", "Error", "Error", "Error"},
     }
};

// "0" on either side wins over everything, even "Error", and "1" hands back the other text. "-1"
// negates the other text by its characters, so "Error" comes out as "rror" and "" stays "". For
// plain residues, 2 times -2 is -4, which is "1" modulo 5.
const Table kMultiplyTable = {
    {
     {"0", "0", "0", "0", "0", "0", "0"},
     {"0", "1", "2", "-2", "-1", "", "Error"},
     {"0", "2", "-1", "1", "-2", "Error", "Error"},
     {"0", "-2", "1", "-1", "2", "Error", "Error"},
     {"0", "-1", "-2", "2", "1", "", "rror"},
     {"0", "", "Error", "Error", "", "Error", "Error"},
     {"0", "Error", "Error", "Error", "rror", "Error", "Error"},
     }
};

// Not symmetric: the row is the dividend and the column the divisor. The row of "0" is "0"
// throughout, even for 0 / 0, since the inverse of "0" is "Error" and "0" times that is "0". The
// row of "-1" negates that same "Error" into "rror". For 2 / -2 the inverse of -2 is 2, and 2
// times 2 is 4, written "-1".
const Table kDivideTable = {
    {
     {"0", "0", "0", "0", "0", "0", "0"},
     {"Error", "1", "-2", "2", "-1", "Error", "Error"},
     {"Error", "2", "1", "-1", "-2", "Error", "Error"},
     {"Error", "-2", "-1", "1", "2", "Error", "Error"},
     {"rror", "-1", "2", "-2", "1", "rror", "rror"},
     {"Error", "", "Error", "Error", "", "Error", "Error"},
     {"Error", "Error", "Error", "Error", "rror", "Error", "Error"},
     }
};

// "Error" loses its first character here as "-1" does, and "" has none to lose.
const std::array<const char *, 7> kNegateRow = {"0", "-1", "-2", "2", "1", "", "rror"};
// Neither "0" nor a text that is no residue has an inverse. 2 and -2 are each other's, as their
// product -4 is 1 modulo 5.
const std::array<const char *, 7> kInverseRow = {"Error", "1", "-2", "2", "-1", "Error", "Error"};

// Tries all 49 ordered pairs, so both orders of two different operands are checked. A mismatch
// doesn't stop the loops, and the trace names the call that failed.
void ExpectTable(const char *name, BinaryOp op, const Table &table)
{
    for (size_t row = 0; row < kOperands.size(); ++row) {
        for (size_t column = 0; column < kOperands.size(); ++column) {
            const std::string x = kOperands[row], y = kOperands[column];
            SCOPED_TRACE(testing::Message() << name << "(\"" << x << "\", \"" << y << "\")");
            // The operation returns a std::string, so this compares characters with the table's
            // literal, not pointers.
            EXPECT_EQ(op(x, y), table[row][column]);
        }
    }
}

void ExpectRow(const char *name, UnaryOp op, const std::array<const char *, 7> &row)
{
    for (size_t column = 0; column < kOperands.size(); ++column) {
        SCOPED_TRACE(testing::Message() << name << "(\"" << kOperands[column] << "\")");
        EXPECT_EQ(op(kOperands[column]), row[column]);
    }
}

TEST(ResidueArithmetic, AddFollowsItsTable)
{
    ExpectTable("Add", &CMatrix::Add, kAddTable);
}

TEST(ResidueArithmetic, MultiplyFollowsItsTable)
{
    ExpectTable("Multiply", &CMatrix::Multiply, kMultiplyTable);
}

TEST(ResidueArithmetic, DivideFollowsItsTable)
{
    ExpectTable("Divide", &CMatrix::Divide, kDivideTable);
}

TEST(ResidueArithmetic, NegateAndInverseFollowTheirRows)
{
    ExpectRow("Negate", &CMatrix::Negate, kNegateRow);
    ExpectRow("Inverse", &CMatrix::Inverse, kInverseRow);
}

struct OddCase
{
    // Goes into the failure trace alone; the call is made through op, so the two must be kept in
    // step by hand.
    const char *name;
    BinaryOp op;
    const char *x, *y, *expected;
};

// Texts outside the result tables: each row pins a rule that a numeric reading would break.
const OddCase kOddCases[] = {
    {"Add",      &CMatrix::Add,      "",     "-",    "0"    }, // "-" + x cancels x as text
    {"Add",      &CMatrix::Add,      "-",    "",     "0"    },
    {"Add",      &CMatrix::Add,      "rror", "ror",  "Error"}, // not "-" + the other
    {"Add",      &CMatrix::Add,      "3",    "1",    "Error"}, // a lone 3 is no residue
    {"Add",      &CMatrix::Add,      "3",    "-3",   "0"    }, // ...but cancels its own negation
    {"Add",      &CMatrix::Add,      "0",    "3",    "3"    },
    {"Add",      &CMatrix::Add,      " 1",   "1",    "Error"}, // no trimming
    {"Add",      &CMatrix::Add,      "1 ",   "-1",   "Error"},
    {"Add",      &CMatrix::Add,      "01",   "-01",  "0"    },
    {"Multiply", &CMatrix::Multiply, "3",    "1",    "3"    }, // "1" returns the other text
    {"Multiply", &CMatrix::Multiply, "-1",   "rror", "ror"  },
    {"Multiply", &CMatrix::Multiply, "-1",   "-",    "--"   }, // one character gains a sign
    {"Multiply", &CMatrix::Multiply, "-",    "0",    "0"    },
    {"Multiply", &CMatrix::Multiply, "3",    "2",    "Error"},
    {"Multiply", &CMatrix::Multiply, " 1",   "2",    "Error"},
    {"Divide",   &CMatrix::Divide,   "2",    "3",    "Error"},
    {"Divide",   &CMatrix::Divide,   "3",    "1",    "3"    },
    {"Divide",   &CMatrix::Divide,   "-1",   "-1 ",  "rror" }, // "-1" times "Error"
};

TEST(ResidueArithmetic, OddTextsFollowTheRulesInOrder)
{
    for (const OddCase &c : kOddCases) {
        SCOPED_TRACE(testing::Message() << c.name << "(\"" << c.x << "\", \"" << c.y << "\")");
        EXPECT_EQ(c.op(c.x, c.y), c.expected);
    }
}

// "0" and "" stay as they are, another single character gains a "-", and a longer text drops its
// first character whatever it is. Negating twice therefore need not restore a text: "Error"
// becomes "rror", then "ror".
TEST(ResidueArithmetic, NegateWorksOnCharactersNotSigns)
{
    const struct
    {
        const char *x, *expected;
    } cases[] = {
        {"Error", "rror"},
        {"rror",  "ror" },
        {"--",    "-"   },
        {"-0",    "0"   },
        {"12",    "2"   },
        {"3",     "-3"  },
        {"-",     "--"  },
        {"x",     "-x"  },
        {"",      ""    },
        {"0",     "0"   },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(CMatrix::Negate(c.x), c.expected);
    }
}

// A broad alphabet: the residues and the texts that near-miss them.
const char *const kAlphabet[] = {"0", "1", "2", "-2", "-1", "", "Error", "rror", "ror", "-", "--",
    "3", "+1", "01", " 1", "1 ", "-0"};

// Guards the order in which the special texts are tried: a rule applied to one operand but not to
// the other would show up as a difference between x, y and y, x. It compares results with each
// other, so it can't tell whether both are wrong alike.
TEST(ResidueArithmetic, AddAndMultiplyCommuteForEveryPair)
{
    for (const char *x : kAlphabet) {
        for (const char *y : kAlphabet) {
            SCOPED_TRACE(testing::Message() << "\"" << x << "\", \"" << y << "\"");
            EXPECT_EQ(CMatrix::Add(x, y), CMatrix::Add(y, x));
            EXPECT_EQ(CMatrix::Multiply(x, y), CMatrix::Multiply(y, x));
        }
    }
}

// Holds for texts that are no residues too, so a shortcut in Divide must keep what Multiply makes
// of an "Error" inverse.
TEST(ResidueArithmetic, DivideMultipliesByTheInverseOfTheSecond)
{
    for (const char *x : kAlphabet) {
        for (const char *y : kAlphabet) {
            SCOPED_TRACE(testing::Message() << "\"" << x << "\", \"" << y << "\"");
            EXPECT_EQ(CMatrix::Divide(x, y), CMatrix::Multiply(x, CMatrix::Inverse(y)));
        }
    }
}

TEST(ResidueArithmetic, ResiduesAgreeWithIntegersModuloFive)
{
    for (int x = 0; x < 5; ++x) {
        const std::string tx = kResidueText[x];
        // The last modulo brings x = 0 back from 5 to index 0; x = 2 gives index 3, "-2".
        EXPECT_EQ(CMatrix::Negate(tx), kResidueText[(5 - x) % 5]) << tx;
        for (int y = 0; y < 5; ++y) {
            const std::string ty = kResidueText[y];
            SCOPED_TRACE(testing::Message() << tx << ", " << ty);
            EXPECT_EQ(CMatrix::Add(tx, ty), kResidueText[(x + y) % 5]);
            // Multiplies before taking the remainder: 3 and 4 give 12, index 2, so "-2" times "-1"
            // is "2".
            EXPECT_EQ(CMatrix::Multiply(tx, ty), kResidueText[x * y % 5]);
            // Zero has no inverse and InverseModFive would find none, so the checks of Inverse and
            // Divide below are for nonzero y.
            if (y == 0)
                continue;
            const int inverse = InverseModFive(y);
            EXPECT_EQ(CMatrix::Inverse(ty), kResidueText[inverse]);
            EXPECT_EQ(CMatrix::Divide(tx, ty), kResidueText[x * inverse % 5]);
        }
    }
}

} // namespace
