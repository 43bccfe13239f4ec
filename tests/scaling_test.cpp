// Run once per screen configuration; MIREL_TEST_DPR names the device pixel ratio it sets up.
#include "app/matrixdlg.h"

#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(Scaling, NoControlIsClippedOrCoveredAtThisScale)
{
    const char *expected = std::getenv("MIREL_TEST_DPR");
    ASSERT_NE(expected, nullptr) << "run with MIREL_TEST_DPR and its screen configuration";
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [expected](DialogUser &user) {
        QDialog *window = user.Window();
        // Compared exactly and asserted first, since the checks below would prove nothing about
        // this configuration at another ratio. A value that is no number reads as 0 and fails
        // here.
        ASSERT_EQ(window->devicePixelRatio(), std::atof(expected));
        CalculateTheTypicalMatrix(user);
        const QImage shown = window->grab().toImage();
        // The picture is in device pixels and the window's size in logical ones: 400 by 300 at a
        // ratio of 1.5 must give 600 by 450.
        EXPECT_EQ(shown.size(), window->size() * window->devicePixelRatio());

        std::vector<QWidget *> controls;
        // Direct children have their geometry in the window's own coordinates, so it can be held
        // against the window's rectangle and against one another's.
        for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(window->rect().contains(control->geometry()))
                << control->objectName().toStdString();
            if (!qobject_cast<QGroupBox *>(control)) // group boxes hold the other controls
                controls.push_back(control);
        }
        // Only neighbouring lists overlap, by the sliver the form itself gives them.
        const int sliver = window->fontMetrics().averageCharWidth();
        for (size_t i = 0; i < controls.size(); ++i) {
            // Starting past i takes each pair once and never a control with itself.
            for (size_t j = i + 1; j < controls.size(); ++j) {
                const QRect overlap = controls[i]->geometry() & controls[j]->geometry();
                if (overlap.isEmpty())
                    continue;
                SCOPED_TRACE(testing::Message()
                    << controls[i]->objectName().toStdString() << " and "
                    << controls[j]->objectName().toStdString());
                EXPECT_TRUE(qobject_cast<QComboBox *>(controls[i])
                    && qobject_cast<QComboBox *>(controls[j]));
                // The smaller side is the depth of the overlap: a strip 2 wide and 80 high counts
                // as 2, however long the shared edge.
                EXPECT_LE(std::min(overlap.width(), overlap.height()), sliver);
            }
        }
        for (QPushButton *button :
            window->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)) {
            QStyleOptionButton option;
            // Gives the option the button's rectangle and state, from which the style works out
            // the room left for the contents.
            option.initFrom(button);
            const QRect contents
                = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // Both widths are in logical pixels; a wider text would be cut off.
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), contents.width())
                << button->text().toStdString();
        }
    });
}

} // namespace
