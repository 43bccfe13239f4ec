/*
 * Checks CActionModel on its own, without a window: six field texts go in, and the image of each
 * point, the cycles line, the order and the description come out. Each model is built from a
 * complete set of texts and then only queried. The first test compares the model with the shared
 * table of cases, and the last takes two cases from that table by position. The tests between them
 * write their texts by hand, including ones that form no permutation.
 */
#include "app/picture/actionmodel.h"

#include "tests/actioncases.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(ActionModel, ReadsEachArrowLoopCycleAndOrderFromTheFieldsTexts)
{
    for (const ActionCase &c : kActionCases) {
        SCOPED_TRACE(c.name);
        const CActionModel model(FieldTextsOf(c));
        ASSERT_TRUE(model.IsCalculated());
        for (int point = 0; point < CActionModel::kPoints; ++point) {
            SCOPED_TRACE(CActionModel::Label(point).toStdString());
            const int image = model.ImageOf(point);
            // A null image ends the check for this point; the comparison below would otherwise
            // read a string from a null pointer.
            if (!c.images[point]) {
                EXPECT_EQ(image, CActionModel::kNoPoint);
                continue;
            }
            // Stops here, so that Label is not asked for the name of kNoPoint.
            ASSERT_NE(image, CActionModel::kNoPoint);
            EXPECT_EQ(CActionModel::Label(image).toStdString(), c.images[point]);
        }
        EXPECT_EQ(model.CyclesLine().toStdString(), c.cyclesLine);
        EXPECT_EQ(model.Order(), c.order);
        EXPECT_EQ(model.IsPermutation(), c.order != 0);
    }
}

TEST(ActionModel, KnowsNothingBeforeTheFirstCalculate)
{
    const CActionModel model(CActionModel::FieldTexts{});
    EXPECT_FALSE(model.IsCalculated());
    EXPECT_FALSE(model.IsPermutation());
    EXPECT_EQ(model.CyclesLine(), "Nothing calculated yet: press Calculate in the main window.");
    // With nothing calculated there are no points to describe, so the description is the cycles
    // line alone.
    EXPECT_EQ(model.Description(), model.CyclesLine());
}

TEST(ActionModel, TakesTheImageFromTheThirdColumnAlone)
{
    // The image column names (1, 1) and the normal form (1, 2): the picture follows the
    // normal form, as the field shows it, whatever stands before it.
    CActionModel::FieldTexts texts;
    // All six fields share this text, so every point goes to (1, 2). That is no permutation, yet
    // each image must still be reported.
    texts.fill(QStringLiteral("1  -> 1  -> 1\n0  -> 1  -> 2"));
    const CActionModel model(texts);
    for (int point = 0; point < CActionModel::kPoints; ++point)
        EXPECT_EQ(CActionModel::Label(model.ImageOf(point)), "(1, 2)") << point;
    // A column that is no point keeps its text, empty and "rror" as much as "Error".
    texts[0] = QStringLiteral("1  -> rror -> 1\n0  ->  -> ");
    // In the first text the middle column holds "rror" while the third reads 1 over nothing; in
    // the second the middle column is empty and the third reads "rror" over "Error". Skipping
    // empty columns would shift the wrong text into third place.
    texts[1] = QStringLiteral("0  ->  -> rror\n1  ->  -> Error");
    const CActionModel errors(texts);
    EXPECT_EQ(errors.ImageOf(0), CActionModel::kNoPoint);
    EXPECT_EQ(errors.ImageTop(0), "1");
    EXPECT_EQ(errors.ImageBottom(0), "");
    EXPECT_EQ(errors.ImageOf(1), CActionModel::kNoPoint);
    EXPECT_EQ(errors.ImageTop(1), "rror");
    EXPECT_EQ(errors.ImageBottom(1), "Error");
}

TEST(ActionModel, TheOrderIsTheLeastCommonMultipleOfTheCycles)
{
    // No matrix gives cycles of different lengths, but texts may: (1, 0) and (0, 1) swap, and
    // (1, 1), (1, 2), (1, -2) go round; (1, -1) stays.
    const CActionModel::FieldTexts texts
        = {"1  -> 0  -> 0\n0  -> 1  -> 1", "0  -> 1  -> 1\n1  -> 0  -> 0",
            "1  -> 1  -> 1\n1  -> 2  -> 2", "1  -> 1  -> 1\n2  -> -2 -> -2",
            "1  -> 1  -> 1\n-2 -> 1  -> 1", "1  -> 1  -> 1\n-1 -> -1 -> -1"};
    const CActionModel model(texts);
    // The lengths 2, 3 and 1 have the least common multiple 6, where the longest cycle alone would
    // give 3. The fixed point (1, -1) counts for the order but is left out of the line.
    EXPECT_EQ(model.CyclesLine(), "((1, 0) (0, 1)) ((1, 1) (1, 2) (1, -2)), order 6");
    EXPECT_EQ(model.Order(), 6);
}

TEST(ActionModel, DescribesThePictureLineByLineAndPointByPoint)
{
    const ActionCase &worked = kActionCases[1];
    // The case is taken by its position in the table, so a reordered table stops the test here
    // instead of failing on the text below.
    ASSERT_STREQ(worked.name, "WorkedExample");
    EXPECT_EQ(CActionModel(FieldTextsOf(worked)).Description(),
        "((1, 0) (1, -2) (0, 1) (1, 1) (1, -1)), order 5. (1, 0) goes to (1, -2). "
        "(0, 1) goes to (1, 1). (1, 1) goes to (1, -1). (1, 2) goes to (1, 2). "
        "(1, -2) goes to (0, 1). (1, -1) goes to (1, 0).");
    const ActionCase &errors = kActionCases.back();
    ASSERT_STREQ(errors.name, "ErrorEntries");
    const QStringList sentences
        = CActionModel(FieldTextsOf(errors)).Description().split(QStringLiteral(". "));
    // The cycles line and six points make seven parts. Splitting removes the full stop from all
    // but the last, which is why only the last expected sentence ends with one.
    ASSERT_EQ(sentences.size(), 7);
    EXPECT_EQ(sentences[0], "Not a permutation: not every point goes to a point of the line");
    EXPECT_EQ(sentences[1], "(1, 0) goes to no point: its field shows 1 over Error");
    EXPECT_EQ(sentences[6], "(1, -1) goes to no point: its field shows 1 over Error.");
}

} // namespace
