/*
 * Presses the matrix dialog's Calculate button and checks the output fields, which show powers of
 * a 2x2 matrix modulo 5 and what that matrix does to six vectors. A determinant button has to come
 * first, because it builds the matrix that Calculate works on; picking list items alone leaves the
 * old matrix in use. Each test acts inside DialogUser::Run, within the dialog's modal loop, and
 * the matrix lives in the CMatrixDlg object across its windows. The last test compares the dialog
 * with integer arithmetic over all combinations of residues.
 */
#include "app/matrixdlg.h"

#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"
#include "tests/modfive.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Residues are written from -2 to 2, so 3 shows as -2 and 4 as -1. The top row of A^2 is (2*2 +
// 1*1, 2*1 + 1*1) = (5, 3), shown as "0  -2".
TEST(CalculateCommand, ShowsThePowersAndActionsOfTheTypicalMatrix)
{
    // A = [[2, 1], [1, 1]]: A^5 is the negated identity and A^6 the negation of A.
    const QString powers[]
        = {" 0  -2\n-2  2", "-2  -2\n-2  0", "-1  1\n 1  -2", "-1  0\n 0  -1", "-2  -1\n-1  -1"};
    // Each text holds a vector, its image and the image's normal form, top coordinates on the
    // first line and bottom ones on the second. The normal form divides by the image's top: (1, 0)
    // goes to (2, 1), and 1 / 2 is 3 modulo 5, hence (1, -2).
    const QString actions[] = {
        "1  -> 2  -> 1\n0  -> 1  -> -2",
        "0  -> 1  -> 1\n1  -> 1  -> 1",
        "1  -> -2 -> 1\n1  -> 2  -> -1",
        "1  -> -1 -> 1\n2  -> -2 -> 2",
        "1  -> 0  -> 0\n-2 -> -1 -> 1", // the image's top is "0": the point (0, 1)
        "1  -> 1  -> 1\n-1 -> 0  -> 0",
    };
    CMatrixDlg dlg;
    // Run returns only after the dialog has closed, so the lambda may hold references to locals.
    DialogUser::Run(dlg, [&](DialogUser &user) {
        MakeTheTypicalMatrix(user);
        for (int press = 0; press < 2; ++press) { // a second press shows the same
            user.Click(IDC_CALCULATE);
            EXPECT_EQ(user.FieldText(IDC_POWER1), " 2  1\n 1  1");
            // The first of these fields holds A^2, as A itself has its own field, IDC_POWER1.
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(user.FieldText(kPowerFields[i]), powers[i]) << "A^" << i + 2;
            for (int i = 0; i < 6; ++i) {
                EXPECT_EQ(user.FieldText(kActionFields[i]), actions[i]) << "vector " << i + 1;
            }
        }
    });
}

TEST(CalculateCommand, TheIdentityRepeatsEveryVectorInAllThreeColumns)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        // With top right "0" the bottom right is completed as 1 / 1 = 1, which makes the identity.
        PickEntries(user, "1", "0", "0", "");
        user.Click(IDC_MAKE_DETERMINANT_1);
        ASSERT_EQ(user.FieldText(IDC_POWER1), " 1  0\n 0  1");
        user.Click(IDC_CALCULATE);
        for (int id : kPowerFields)
            EXPECT_EQ(user.FieldText(id), " 1  0\n 0  1") << id;
        EXPECT_EQ(user.FieldText(IDC_ACTION5), "1  -> 1  -> 1\n-2 -> -2 -> -2");
        // An image with top "0" can't be scaled to top 1, so (0, 1) is its own normal form.
        EXPECT_EQ(user.FieldText(IDC_ACTION2), "0  -> 0  -> 0\n1  -> 1  -> 1");
    });
}

TEST(CalculateCommand, BeforeAnyDeterminantCommandShowsWhatEmptyEntriesGive)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        user.Click(IDC_CALCULATE);
        // Calculate doesn't write the first field: even a matrix of empty entries would put spaces
        // and a line break there.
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
        CalculateTheTypicalMatrix(user);
        const QStringList typical = AllFields(user);
        // These entries would make a valid matrix of determinant 2, but no determinant button is
        // pressed, so Calculate must repeat the earlier results.
        PickEntries(user, "1", "0", "-2", "2");
        user.Click(IDC_CALCULATE);
        EXPECT_EQ(AllFields(user), typical);
    });
}

TEST(CalculateCommand, ADeterminantCommandChangesOnlyTheFirstField)
{
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        CalculateTheTypicalMatrix(user);
        QStringList expected = AllFields(user);
        PickEntries(user, "1", "0", "2", "");
        user.Click(IDC_MAKE_DETERMINANT_2);
        // The bottom right is (2 + 0 * 2) / 1 = 2. The remaining fields still show the earlier
        // matrix until Calculate is pressed.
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
                      CalculateTheTypicalMatrix(user);
                      shown = AllFields(user);
                      user.Click(IDOK); // reads every field back into its text
                  }),
        IDOK);
    DialogUser::Run(dlg, [&shown](DialogUser &user) {
        EXPECT_EQ(AllFields(user), shown);
        // The lists of the new window are attached afresh and start as before.
        EXPECT_EQ(user.Control<QComboBox>(IDC_COMBO_A)->currentIndex(), -1);
        EXPECT_EQ(user.Control<QComboBox>(IDC_COMBO_C)->currentIndex(), 0);
        // No determinant button was pressed in this window, so equal results show that the matrix
        // itself was kept, not just the field texts.
        user.Click(IDC_CALCULATE);
        EXPECT_EQ(AllFields(user), shown);
    });
}

// Skips the slow opening and clicking of a list whose selected item is already right. The selected
// item is compared, not the text on show, which a determinant command may have replaced. The test
// for -1 matters for the item "": without a selection itemText gives an empty text too, and the
// pick would be skipped.
void PickIfNeeded(DialogUser &user, int listId, const QString &item)
{
    const QComboBox *list = user.Control<QComboBox>(listId);
    if (list->currentIndex() == -1 || list->itemText(list->currentIndex()) != item)
        user.Pick(listId, item);
}

TEST(CalculateCommand, AgreesWithIntegersForEveryMatrixTheButtonsBuild)
{
    const QString bottomChoices[] = {"", "0", "1", "2", "-2", "-1"}; // "" is not given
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
                        // The buttons share one set of picks, which works because a completed
                        // entry isn't read back as a given one.
                        for (const DeterminantButton &button : kDeterminantButtons) {
                            SCOPED_TRACE(testing::Message()
                                << kResidueText[a] << " " << kResidueText[b] << " / \""
                                << c.toStdString() << "\" \"" << d.toStdString() << "\" det "
                                << button.determinant);
                            // Messages pile up over the whole run, so only the growth in their
                            // number tells what this click did.
                            const size_t messages = user.Messages().size();
                            user.Click(button.id);
                            const char *refusal = RefusalOf(kResidueText[a], kResidueText[b], c, d);
                            if (refusal) {
                                ASSERT_EQ(user.Messages().size(), messages + 1);
                                EXPECT_EQ(user.Messages().back().text, refusal);
                                continue;
                            }
                            ASSERT_EQ(user.Messages().size(), messages);
                            if (c.isEmpty() && d.isEmpty())
                                continue; // no residue to complete from: "Error" is shown
                            // The bottom row is taken from the lists after the click, since the
                            // button may have computed one of its entries. The top row needs no
                            // reading: a and b are the residues themselves.
                            const IntMatrix m = {a, b, ResidueShown(Shown(user, IDC_COMBO_C)),
                                ResidueShown(Shown(user, IDC_COMBO_D))};
                            ASSERT_GE(m[2], 0);
                            ASSERT_GE(m[3], 0);
                            // Checks the completion by itself, before the same matrix serves as
                            // the reference for the powers and actions.
                            EXPECT_EQ(Determinant(m), ResidueOf(button.determinant));
                            ASSERT_EQ(ResiduesShown(user.FieldText(IDC_POWER1)),
                                std::vector<int>(m.begin(), m.end()));
                            user.Click(IDC_CALCULATE);
                            EXPECT_EQ(CheckCalculation(m, FieldTexts(user, kPowerFields),
                                          FieldTexts(user, kActionFields)),
                                "");
                            ++built;
                        }
                    }
                }
            }
        }
        // Guards against a loop that skips nearly everything and still passes. Of 900 picks, 84
        // are refused and 16 have no bottom entry under a usable top row, which leaves 800 for
        // each of the four buttons, or 3200.
        EXPECT_GT(built, 2000);
    });
}

} // namespace
