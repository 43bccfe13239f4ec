#include "app/matrixdlg.h"

#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"

#include <QComboBox>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>

namespace {

const int kPowerFields[] = {IDC_POWER2, IDC_POWER3, IDC_POWER4, IDC_POWER5, IDC_POWER6};
const int kActionFields[]
    = {IDC_ACTION1, IDC_ACTION2, IDC_ACTION3, IDC_ACTION4, IDC_ACTION5, IDC_ACTION6};

// Where both lines of an action text put their arrows: they must stand one above the other.
void ExpectArrowsAligned(const QString &action)
{
    const QStringList lines = action.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << action.toStdString();
    EXPECT_EQ(lines[0].indexOf("->"), lines[1].indexOf("->")) << action.toStdString();
    EXPECT_EQ(lines[0].lastIndexOf("->"), lines[1].lastIndexOf("->")) << action.toStdString();
}

TEST(CalculateCommand, ShowsThePowersAndActionsOfTheTypicalMatrix)
{
    // A = [[2, 1], [1, 1]]: A^5 is the negated identity and A^6 the negation of A.
    const QString powers[]
        = {" 0  -2\n-2  2", "-2  -2\n-2  0", "-1  1\n 1  -2", "-1  0\n 0  -1", "-2  -1\n-1  -1"};
    const QString actions[] = {
        "1  -> 2  -> 1\n0  -> 1  -> -2",
        "0  -> 1  -> 1\n1  -> 1  -> 1",
        "1  -> -2 -> 1\n1  -> 2  -> -1",
        "1  -> -1 -> 1\n2  -> -2 -> 2",
        "1  -> 0  -> 0\n-2 -> -1 -> 1", // the image's top is "0": the point (0, 1)
        "1  -> 1  -> 1\n-1 -> 0  -> 0",
    };
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&](DialogUser &user) {
        MakeTheTypicalMatrix(user);
        for (int press = 0; press < 2; ++press) { // a second press shows the same
            user.Click(IDC_CALCULATE);
            EXPECT_EQ(user.FieldText(IDC_POWER1), " 2  1\n 1  1");
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(user.FieldText(kPowerFields[i]), powers[i]) << "A^" << i + 2;
            for (int i = 0; i < 6; ++i) {
                EXPECT_EQ(user.FieldText(kActionFields[i]), actions[i]) << "vector " << i + 1;
                ExpectArrowsAligned(user.FieldText(kActionFields[i]));
            }
        }
    });
}

TEST(CalculateCommand, TheIdentityRepeatsEveryVectorInAllThreeColumns)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        PickEntries(user, "1", "0", "0", "");
        user.Click(IDC_MAKE_DETERMINANT_1);
        ASSERT_EQ(user.FieldText(IDC_POWER1), " 1  0\n 0  1");
        user.Click(IDC_CALCULATE);
        for (int id : kPowerFields)
            EXPECT_EQ(user.FieldText(id), " 1  0\n 0  1") << id;
        EXPECT_EQ(user.FieldText(IDC_ACTION5), "1  -> 1  -> 1\n-2 -> -2 -> -2");
        EXPECT_EQ(user.FieldText(IDC_ACTION2), "0  -> 0  -> 0\n1  -> 1  -> 1");
    });
}

TEST(CalculateCommand, BeforeAnyDeterminantCommandShowsWhatEmptyEntriesGive)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        user.Click(IDC_CALCULATE);
        EXPECT_EQ(user.FieldText(IDC_POWER1), "");
        for (int id : kPowerFields)
            EXPECT_EQ(user.FieldText(id), "Error  Error\nError  Error") << id;
        // (1, 0) and (0, 1) pick out the empty columns; every other image sums empty texts.
        EXPECT_EQ(user.FieldText(IDC_ACTION1), "1  ->  -> 1\n0  ->  -> Error");
        EXPECT_EQ(user.FieldText(IDC_ACTION2), "0  ->  -> 1\n1  ->  -> Error");
        EXPECT_EQ(user.FieldText(IDC_ACTION3), "1  -> Error -> 1\n1  -> Error -> Error");
        EXPECT_EQ(user.FieldText(IDC_ACTION4), "1  -> Error -> 1\n2  -> Error -> Error");
        EXPECT_EQ(user.FieldText(IDC_ACTION5), "1  -> Error -> 1\n-2 -> Error -> Error");
        EXPECT_EQ(user.FieldText(IDC_ACTION6), "1  -> Error -> 1\n-1 -> Error -> Error");
    });
}

TEST(CalculateCommand, UsesTheLastMatrixBuiltNotTheLists)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        MakeTheTypicalMatrix(user);
        user.Click(IDC_CALCULATE);
        const QStringList typical = AllFields(user);
        PickEntries(user, "1", "0", "-2", "2");
        user.Click(IDC_CALCULATE);
        EXPECT_EQ(AllFields(user), typical);
    });
}

TEST(CalculateCommand, ADeterminantCommandChangesOnlyTheFirstField)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        MakeTheTypicalMatrix(user);
        user.Click(IDC_CALCULATE);
        QStringList expected = AllFields(user);
        PickEntries(user, "1", "0", "2", "");
        user.Click(IDC_MAKE_DETERMINANT_2);
        expected[0] = " 1  0\n 2  2";
        EXPECT_EQ(AllFields(user), expected);
    });
}

TEST(CalculateCommand, ResultsSurviveDoneAndShowAgainWhenTheDialogReopens)
{
    CMatrixDlg dlg;
    QStringList shown;
    EXPECT_EQ(DialogUser::Run(dlg,
                  [&shown](DialogUser &user) {
                      MakeTheTypicalMatrix(user);
                      user.Click(IDC_CALCULATE);
                      shown = AllFields(user);
                      user.Click(IDOK); // reads every field back into its text
                  }),
        IDOK);
    DialogUser::Run(dlg, [&shown](DialogUser &user) {
        EXPECT_EQ(AllFields(user), shown);
        // The lists of the new window are attached afresh and start as before.
        EXPECT_EQ(user.Control<QComboBox>(IDC_COMBO_A)->currentIndex(), -1);
        EXPECT_EQ(user.Control<QComboBox>(IDC_COMBO_C)->currentIndex(), 0);
        user.Click(IDC_CALCULATE);
        EXPECT_EQ(AllFields(user), shown);
    });
}

// Integer arithmetic modulo 5, independent of the texts' rules.
const char *const kResidueText[5] = {"0", "1", "2", "-2", "-1"};

int ResidueOf(const QString &text)
{
    for (int r = 0; r < 5; ++r) {
        if (text == kResidueText[r])
            return r;
    }
    return -1;
}

int Inverse(int r)
{
    int inverse = 1;
    while (inverse * r % 5 != 1)
        ++inverse;
    return inverse;
}

using Matrix = std::array<int, 4>; // a, b, c, d

Matrix Times(const Matrix &x, const Matrix &y)
{
    return {(x[0] * y[0] + x[1] * y[2]) % 5, (x[0] * y[1] + x[1] * y[3]) % 5,
        (x[2] * y[0] + x[3] * y[2]) % 5, (x[2] * y[1] + x[3] * y[3]) % 5};
}

// The residues a text shows, read by splitting at blanks, arrows and line breaks.
std::vector<int> ResiduesShown(const QString &text)
{
    std::vector<int> residues;
    static const QRegularExpression separators(QStringLiteral("\\s+|->"));
    for (const QString &token : text.split(separators, Qt::SkipEmptyParts))
        residues.push_back(ResidueOf(token));
    return residues;
}

void PickIfNeeded(DialogUser &user, int listId, const QString &item)
{
    const QComboBox *list = user.Control<QComboBox>(listId);
    if (list->currentIndex() == -1 || list->itemText(list->currentIndex()) != item)
        user.Pick(listId, item);
}

TEST(CalculateCommand, AgreesWithIntegersForEveryMatrixTheButtonsBuild)
{
    const QString bottomChoices[] = {"", "0", "1", "2", "-2", "-1"}; // "" is not given
    const int vectors[6][2] = {
        {1, 0},
        {0, 1},
        {1, 1},
        {1, 2},
        {1, 3},
        {1, 4}
    };
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [&](DialogUser &user) {
        int built = 0;
        for (int a = 0; a < 5; ++a) {
            for (int b = 0; b < 5; ++b) {
                for (const QString &c : bottomChoices) {
                    for (const QString &d : bottomChoices) {
                        PickIfNeeded(user, IDC_COMBO_A, kResidueText[a]);
                        PickIfNeeded(user, IDC_COMBO_B, kResidueText[b]);
                        PickIfNeeded(user, IDC_COMBO_C, c);
                        PickIfNeeded(user, IDC_COMBO_D, d);
                        for (const DeterminantButton &button : kDeterminantButtons) {
                            SCOPED_TRACE(testing::Message()
                                << kResidueText[a] << " " << kResidueText[b] << " / \""
                                << c.toStdString() << "\" \"" << d.toStdString() << "\" det "
                                << button.determinant);
                            const size_t messages = user.Messages().size();
                            user.Click(button.id);
                            // A top row of zeros is refused, and so is a zero whose
                            // diagonal has no bottom entry.
                            const char *refusal = a == 0 && b == 0 ? kNoNonzeroTopEntry
                                : (a == 0 && d.isEmpty()) || (b == 0 && c.isEmpty())
                                ? kZeroNeedsItsDiagonal
                                : nullptr;
                            if (refusal) {
                                ASSERT_EQ(user.Messages().size(), messages + 1);
                                EXPECT_EQ(user.Messages().back().text, refusal);
                                continue;
                            }
                            ASSERT_EQ(user.Messages().size(), messages);
                            if (c.isEmpty() && d.isEmpty())
                                continue; // no residue to complete from: "Error" is shown
                            const Matrix m = {a, b, ResidueOf(Shown(user, IDC_COMBO_C)),
                                ResidueOf(Shown(user, IDC_COMBO_D))};
                            ASSERT_GE(m[2], 0);
                            ASSERT_GE(m[3], 0);
                            EXPECT_EQ(((m[0] * m[3] - m[1] * m[2]) % 5 + 5) % 5,
                                ResidueOf(button.determinant));
                            ASSERT_EQ(ResiduesShown(user.FieldText(IDC_POWER1)),
                                std::vector<int>(m.begin(), m.end()));

                            user.Click(IDC_CALCULATE);
                            Matrix power = m;
                            for (int id : kPowerFields) {
                                power = Times(power, m);
                                EXPECT_EQ(ResiduesShown(user.FieldText(id)),
                                    std::vector<int>(power.begin(), power.end()));
                            }
                            for (int i = 0; i < 6; ++i) {
                                const int x = vectors[i][0], y = vectors[i][1];
                                const int u = (m[0] * x + m[1] * y) % 5,
                                          w = (m[2] * x + m[3] * y) % 5;
                                const int p = u == 0 ? 0 : 1, q = u == 0 ? 1 : w * Inverse(u) % 5;
                                // Line by line: x -> u -> p, then y -> w -> q.
                                EXPECT_EQ(ResiduesShown(user.FieldText(kActionFields[i])),
                                    (std::vector<int>{x, u, p, y, w, q}));
                                ExpectArrowsAligned(user.FieldText(kActionFields[i]));
                            }
                            ++built;
                        }
                    }
                }
            }
        }
        EXPECT_GT(built, 2000);
    });
}

} // namespace
