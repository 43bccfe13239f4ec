// Run once per screen configuration; MIREL_TEST_DPR names the device pixel ratio it sets up.
#include "app/picture/actionview.h"
#include "app/picture/actionwindow.h"

#include "tests/actioncases.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Sizes the window may be given: its own, its least, and much wider than high.
const QSize kSizes[] = {
    {460, 500},
    {260, 300},
    {900, 320}
};

class ActionRendering : public testing::TestWithParam<ActionCase>
{
};

// How many pixels of the image are nearer to this colour than to the other one.
int PixelsNearer(const QImage &image, const QColor &colour, const QColor &other)
{
    const auto distance = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
            + std::abs(a.blue() - b.blue());
    };
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += distance(pixel, colour) < distance(pixel, other);
        }
    }
    return count;
}

TEST_P(ActionRendering, EveryLabelInsideTheWindowAndClearOfEveryArrow)
{
    const char *expected = std::getenv("MIREL_TEST_DPR");
    ASSERT_NE(expected, nullptr) << "run with MIREL_TEST_DPR and its screen configuration";
    const ActionCase &c = GetParam();
    // Over a window in the dialog's font, as the program opens it.
    QWidget owner;
    owner.setFont(FieldFont());
    CActionWindow window(&owner);
    window.ShowAction(FieldTextsOf(c));
    window.Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.devicePixelRatio(), std::atof(expected));
    int arrows = 0;
    for (int point = 0; point < 6; ++point)
        arrows += c.images[point] != nullptr;

    // The desktop's palette, and a dark one such as a high-contrast theme gives.
    QPalette dark(QColor(20, 20, 20));
    dark.setColor(QPalette::Base, Qt::black);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(255, 200, 0));
    const std::pair<const char *, QPalette> palettes[] = {
        {"desktop", window.palette()},
        {"dark",    dark            },
    };
    for (const auto &[paletteName, palette] : palettes) {
        window.setPalette(palette);
        for (const QSize &size : kSizes) {
            SCOPED_TRACE(
                testing::Message() << paletteName << " " << size.width() << "x" << size.height());
            window.resize(size);
            QCoreApplication::processEvents();
            ASSERT_EQ(window.size(), size);
            CActionView *view = window.View();
            const CActionDrawing drawing = view->Drawing();
            const QRectF inside = view->rect();
            const std::vector<QPainterPath> outlines = drawing.ArrowOutlines();
            EXPECT_EQ(outlines.size(), size_t(arrows));
            // The points, a field's column where it names no point, and the cycles line.
            ASSERT_GE(drawing.Texts().size(), 7u);
            EXPECT_EQ(drawing.Texts().back().text, c.cyclesLine);
            for (const CActionDrawing::Text &text : drawing.Texts()) {
                SCOPED_TRACE(text.text.toStdString());
                EXPECT_TRUE(inside.contains(text.rect));
                for (const QPainterPath &outline : outlines)
                    EXPECT_FALSE(outline.intersects(text.rect));
                for (const CActionDrawing::Text &other : drawing.Texts()) {
                    if (&other != &text) {
                        EXPECT_FALSE(other.rect.intersects(text.rect)) << other.text.toStdString();
                    }
                }
            }
            // Drawn at the screen's own resolution, with ink and dots to see.
            const QImage shown = view->grab().toImage();
            EXPECT_EQ(shown.size(), view->size() * window.devicePixelRatio());
            // Six dots and their arrows or columns, in the palette's colours, on its base.
            const QColor base = palette.color(QPalette::Base);
            const int pixel = window.devicePixelRatio() * window.devicePixelRatio();
            EXPECT_GT(PixelsNearer(shown, palette.color(QPalette::Text), base), 100 * pixel);
            EXPECT_GT(PixelsNearer(shown, palette.color(QPalette::Highlight), base), 30 * pixel);
            EXPECT_GT(PixelsNearer(shown, base, palette.color(QPalette::Text)),
                shown.width() * shown.height() / 2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ActionRendering,
    testing::ValuesIn(kActionCases.begin(), kActionCases.end()),
    [](const testing::TestParamInfo<ActionCase> &info) { return std::string(info.param.name); });

} // namespace
