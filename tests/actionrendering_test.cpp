// Run once per screen configuration; MIREL_TEST_DPR names the device pixel ratio it sets up.
#include "app/picture/actionview.h"
#include "app/picture/actionwindow.h"

#include "tests/actioncases.h"
#include "tests/savedialog.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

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

// Whether a pixel is nearer to one colour than to another, antialiasing's blend between them
// counting for the nearer.
bool Nearer(const QColor &pixel, const QColor &colour, const QColor &other)
{
    const auto distance = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
            + std::abs(a.blue() - b.blue());
    };
    return distance(pixel, colour) < distance(pixel, other);
}

int PixelsNearer(const QImage &image, const QColor &colour, const QColor &other)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += Nearer(image.pixelColor(x, y), colour, other);
    }
    return count;
}

// Every arrow of the drawing, its line and its head, shows in the palette's ink where the image
// of it drawn at this ratio has it.
void ExpectArrowsInk(
    const QImage &image, const CActionDrawing &drawing, qreal ratio, const QPalette &palette)
{
    const QColor ink = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    for (const CActionDrawing::Arrow &arrow : drawing.Arrows()) {
        const QPointF head
            = std::accumulate(arrow.head.begin(), arrow.head.end(), QPointF()) / arrow.head.size();
        for (const QPointF &at : {head, arrow.line.pointAtPercent(0.5)}) {
            // The pixel the point falls in or one beside it: a line thinner than a pixel shares
            // its ink among them.
            const int x = int(std::floor(at.x() * ratio));
            const int y = int(std::floor(at.y() * ratio));
            bool inked = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    inked = inked || Nearer(image.pixelColor(x + dx, y + dy), ink, base);
            }
            EXPECT_TRUE(inked) << "no ink at the arrow's point " << at.x() << ", " << at.y();
        }
    }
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
            // Scaled to fit: it fills most of the window's width or of its height.
            const QRectF bounds = drawing.Bounds();
            EXPECT_GT(
                std::max(bounds.width() / inside.width(), bounds.height() / inside.height()), 0.8);
            // Two arrows between the same points, as in a 2-cycle, are seen as two.
            for (const CActionDrawing::Arrow &arrow : drawing.Arrows()) {
                for (const CActionDrawing::Arrow &other : drawing.Arrows()) {
                    if (&other != &arrow) {
                        const QPointF apart
                            = arrow.line.pointAtPercent(0.5) - other.line.pointAtPercent(0.5);
                        EXPECT_GT(std::hypot(apart.x(), apart.y()), 5);
                    }
                }
            }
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
            // A field's column is written beyond its point's label, away from the circle,
            // whose centre the labels surround.
            QPointF centre;
            int labels = 0;
            for (std::size_t i = 0; i + 1 < drawing.Texts().size(); ++i) {
                if (!drawing.Texts()[i].framed) {
                    centre += drawing.Texts()[i].rect.center();
                    ++labels;
                }
            }
            ASSERT_EQ(labels, 6);
            centre /= labels;
            const auto fromCentre = [&centre](const QRectF &rect) {
                const QPointF away = rect.center() - centre;
                return std::hypot(away.x(), away.y());
            };
            for (std::size_t i = 1; i < drawing.Texts().size(); ++i) {
                if (drawing.Texts()[i].framed) {
                    EXPECT_GT(fromCentre(drawing.Texts()[i].rect),
                        fromCentre(drawing.Texts()[i - 1].rect))
                        << drawing.Texts()[i - 1].text.toStdString();
                }
            }
            // Drawn at the screen's own resolution, with ink and dots to see.
            const QImage shown = view->grab().toImage();
            EXPECT_EQ(shown.size(), view->size() * window.devicePixelRatio());
            // Every arrow is drawn in the palette's ink, at the screen's own resolution.
            ExpectArrowsInk(shown, drawing, window.devicePixelRatio(), palette);
            const QColor base = palette.color(QPalette::Base);
            // Six dots and their arrows or columns, in the palette's colours, on its base.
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

TEST(ActionRenderingSaved, APngHasThePixelsOfTheWindowOnTheScreen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QWidget owner;
    owner.setFont(FieldFont());
    CActionWindow window(&owner);
    window.ShowAction(FieldTextsOf(kActionCases[1]));
    window.Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // A failed save says why in a message box, which nothing else here would answer.
    QTimer failedSave;
    failedSave.setInterval(5);
    QObject::connect(&failedSave, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "the save failed: " << box->text().toStdString();
            box->reject();
        }
    });
    failedSave.start();
    const QString png = folder.filePath("action.png");
    AnswerTheSaveDialog([&] { QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier); }, png);
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), window.size() * window.devicePixelRatio());
    // The drawing fills the picture as it would fill the whole window.
    ExpectArrowsInk(image, window.View()->Drawing(window.size()), window.devicePixelRatio(),
        window.View()->palette());
}

} // namespace
