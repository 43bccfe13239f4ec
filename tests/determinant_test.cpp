#include "app/matrixdlg.h"

#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace {

TEST(DeterminantCommands, TheTypicalUseCompletesTheBottomRightAndShowsA)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        MakeTheTypicalMatrix(user);
        EXPECT_TRUE(user.Messages().empty());
        EXPECT_EQ(Shown(user, IDC_COMBO_C), "1");
        EXPECT_EQ(Shown(user, IDC_COMBO_D), "1");
        EXPECT_EQ(user.FieldText(IDC_POWER1), " 2  1\n 1  1");
        for (int id : kOutputFields)
            EXPECT_EQ(user.FieldText(id).isEmpty(), id != IDC_POWER1) << id;
    });
}

struct RefusalCase
{
    const char *name;
    const char *a, *b, *c, *d;
    const char *message;
};

const RefusalCase kRefusals[] = {
  // Whatever the bottom row holds.
    {"ZerosOverAFullBottomRow",       "0",  "0", "1", "1", kNoNonzeroTopEntry   },
 // The first test comes first: one message only.
    {"ZerosOverAnEmptyBottomRow",     "0",  "0", "",  "",  kNoNonzeroTopEntry   },
 // Top left "0" needs bottom right.
    {"ZeroTopLeftWithoutBottomRight", "0",  "1", "1", "",  kZeroNeedsItsDiagonal},
    {"ZeroTopLeftWithNoBottomEntry",  "0",  "2", "",  "",  kZeroNeedsItsDiagonal},
 // Top right "0" needs bottom left.
    {"ZeroTopRightWithoutBottomLeft", "1",  "0", "",  "1", kZeroNeedsItsDiagonal},
    {"ZeroTopRightWithNoBottomEntry", "-2", "0", "",  "",  kZeroNeedsItsDiagonal},
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.name;
}

class UnusableTopRow : public testing::TestWithParam<std::tuple<RefusalCase, DeterminantButton>>
{
};

TEST_P(UnusableTopRow, IsRefusedAndChangesNothing)
{
    const auto &[c, button] = GetParam();
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&](DialogUser &user) {
        // Results of an earlier matrix, to see that a refusal leaves them alone.
        CalculateTheTypicalMatrix(user);
        const QStringList before = AllFields(user);

        PickEntries(user, c.a, c.b, c.c, c.d);
        const QString shownC = Shown(user, IDC_COMBO_C), shownD = Shown(user, IDC_COMBO_D);
        user.Click(button.id);
        ASSERT_EQ(user.Messages().size(), 1u);
        const MessageSeen &seen = user.Messages()[0];
        EXPECT_EQ(seen.text, c.message);
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        EXPECT_EQ(seen.buttons, QStringList{"OK"});
        EXPECT_EQ(seen.caption, "dialog_test");
        EXPECT_EQ(AllFields(user), before);
        EXPECT_EQ(Shown(user, IDC_COMBO_C), shownC);
        EXPECT_EQ(Shown(user, IDC_COMBO_D), shownD);
        // The matrix is still the earlier one.
        user.Click(IDC_CALCULATE);
        EXPECT_EQ(AllFields(user), before);
    });
}

std::string RefusalName(const testing::TestParamInfo<UnusableTopRow::ParamType> &info)
{
    const auto &[c, button] = info.param;
    return std::string(c.name) + "ForDeterminant" + ItemName(button.determinant).toStdString();
}

// Every unusable top row, by each of the four buttons.
INSTANTIATE_TEST_SUITE_P(DeterminantCommands, UnusableTopRow,
    testing::Combine(testing::ValuesIn(kRefusals), testing::ValuesIn(kDeterminantButtons)),
    &RefusalName);

struct Entries
{
    const char *a, *b, *c, *d; // nullptr: the list is never picked
};

struct Completion
{
    const char *shownC, *shownD, *matrix;
};

struct CompletionCase
{
    const char *name;
    Entries entries;
    int button;
    Completion shown;
};

const CompletionCase kCompletions[] = {
  // Top left "0": bottom left = (0 * 2 - 2) / 1.
    {"ZeroTopLeftGivesTheBottomLeft",      {"0", "1", "", "2"},                  IDC_MAKE_DETERMINANT_2,
     {"-2", "2", " 0  1\n-2  2"}    },
 // Top right "0": bottom right = -1 / 2, the given bottom left kept.
    {"ZeroTopRightGivesTheBottomRight",    {"2", "0", "1", ""},                  IDC_MAKE_DETERMINANT_MINUS1,
     {"1", "2", " 2  0\n 1  2"}     },
 // Both given, top right not "0": the bottom left is computed afresh.
    {"BothGivenTheBottomLeftIsComputed",   {"1", "1", "2", "1"},                 IDC_MAKE_DETERMINANT_1,
     {"0", "1", " 1  1\n 0  1"}     },
    {"BothGivenUnderNegativeEntries",      {"-1", "-2", "2", "2"},               IDC_MAKE_DETERMINANT_MINUS2,
     {"0", "2", "-1  -2\n 0  2"}    },
 // Neither bottom entry given: "Error" flows from the empty bottom left.
    {"NeitherGivenGivesError",             {"1", "2", "", ""},                   IDC_MAKE_DETERMINANT_1,
     {"", "Error", " 1  2\n  Error"}},
    {"NeitherGivenUnderMinusOneGivesRror", {"-1", "1", "", ""},                  IDC_MAKE_DETERMINANT_1,
     {"", "rror", "-1  1\n  rror"}  },
 // The top lists never picked: their entries are empty texts, which pass both tests.
    {"NothingPicked",                      {nullptr, nullptr, nullptr, nullptr}, IDC_MAKE_DETERMINANT_1,
     {"", "Error", "  \n  Error"}   },
    {"OnlyTheBottomRightPicked",           {nullptr, nullptr, nullptr, "1"},     IDC_MAKE_DETERMINANT_2,
     {"Error", "1", "  \nError  1"} },
};

void PrintTo(const CompletionCase &c, std::ostream *os)
{
    *os << c.name;
}

class CompletedBottomRow : public testing::TestWithParam<CompletionCase>
{
};

TEST_P(CompletedBottomRow, IsShownInTheListsAndInA)
{
    const CompletionCase &c = GetParam();
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&c](DialogUser &user) {
        PickEntries(user, c.entries.a, c.entries.b, c.entries.c, c.entries.d);
        user.Click(c.button);
        EXPECT_TRUE(user.Messages().empty());
        EXPECT_EQ(Shown(user, IDC_COMBO_C), c.shown.shownC);
        EXPECT_EQ(Shown(user, IDC_COMBO_D), c.shown.shownD);
        EXPECT_EQ(user.FieldText(IDC_POWER1), c.shown.matrix);
    });
}

INSTANTIATE_TEST_SUITE_P(DeterminantCommands, CompletedBottomRow, testing::ValuesIn(kCompletions),
    [](const testing::TestParamInfo<CompletionCase> &info) { return info.param.name; });

TEST(DeterminantCommands, ReadTheSameEntriesAgainWhateverTheBottomListsShow)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        PickEntries(user, "1", "2", "1", "");
        user.Click(IDC_MAKE_DETERMINANT_1); // bottom right = (1 + 2) / 1
        EXPECT_EQ(Shown(user, IDC_COMBO_D), "-2");
        EXPECT_EQ(user.FieldText(IDC_POWER1), " 1  2\n 1  -2");
        // The shown "-2" is not read back: the bottom right is still not given.
        user.Click(IDC_MAKE_DETERMINANT_1);
        EXPECT_EQ(user.FieldText(IDC_POWER1), " 1  2\n 1  -2");
        user.Click(IDC_MAKE_DETERMINANT_2); // (2 + 2) / 1 from the same entries
        EXPECT_EQ(Shown(user, IDC_COMBO_D), "-1");
        EXPECT_EQ(user.FieldText(IDC_POWER1), " 1  2\n 1  -1");
        // Typed text clears the selection: the entry keeps the text last read, "1".
        user.Type(IDC_COMBO_C, "2");
        user.Click(IDC_MAKE_DETERMINANT_MINUS1); // (-1 + 2) / 1
        EXPECT_EQ(Shown(user, IDC_COMBO_C), "1");
        EXPECT_EQ(user.FieldText(IDC_POWER1), " 1  2\n 1  1");
        EXPECT_TRUE(user.Messages().empty());
    });
}

TEST(DeterminantCommands, ATypedZeroIsNoZeroEntryOfTheTopRow)
{
    // Only picked items are entries: a bottom list typed into still counts as not given.
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        PickEntries(user, "0", "1", nullptr, nullptr);
        user.Type(IDC_COMBO_D, "2");
        user.Click(IDC_MAKE_DETERMINANT_1);
        ASSERT_EQ(user.Messages().size(), 1u);
        EXPECT_EQ(user.Messages()[0].text, kZeroNeedsItsDiagonal);
        EXPECT_EQ(Shown(user, IDC_COMBO_D), "2"); // what the user typed is left as it was
    });
}

} // namespace
