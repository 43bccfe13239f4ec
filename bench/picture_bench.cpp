// How soon the picture of the action shows its first frame once its window is mapped, after
// Calculate, beside the same window with nothing drawn; on an X display (bench/picture.sh).
//   picture_bench                          each open a new window, as Google Benchmark times it
//   picture_bench --first-open=picture|floor  the first open of the process alone; prints
//                                          milliseconds from mapped to frame, then from F2
#include "app/matrixdlg.h"

#include "app/picture/actionview.h"
#include "app/picture/actionwindow.h"
#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

struct Frame
{
    double mappedToFrame; // ms from the window's first expose to its first frame flushed
    double askedToFrame; // ms from F2 to that frame
};

// Watches the picture's window being made, mapped and painted; with nothingDrawn its drawing
// paints nothing, and the window shows its background and its button alone.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(bool nothingDrawn)
        : m_nothingDrawn(nothingDrawn)
    {
        m_clock.start();
    }

    std::optional<Frame> Seen() const { return m_frame; }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_nothingDrawn && qobject_cast<CActionView *>(object))
            return true;
        if (event->type() != QEvent::Expose || m_frame || m_delivering)
            return false;
        auto *window = qobject_cast<QWindow *>(object);
        if (!window || !window->isExposed() || !IsThePicture(window))
            return false;
        // The widget paints and flushes its backing store while it handles the expose, which
        // is delivered here, past this filter, to time it.
        const qint64 mapped = m_clock.nsecsElapsed();
        m_delivering = true;
        QCoreApplication::sendEvent(window, event);
        m_delivering = false;
        const qint64 flushed = m_clock.nsecsElapsed();
        m_frame = Frame{(flushed - mapped) / 1e6, flushed / 1e6};
        return true;
    }

private:
    static bool IsThePicture(const QWindow *window)
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == window && qobject_cast<CActionWindow *>(widget))
                return true;
        }
        return false;
    }

    bool m_nothingDrawn;
    bool m_delivering = false;
    QElapsedTimer m_clock;
    std::optional<Frame> m_frame;
};

// F2 in the dialog, up to the picture's first frame; the window then goes, so that the next
// open makes and maps a new one.
Frame OpenOnce(DialogUser &user, bool nothingDrawn)
{
    FirstFrame watch(nothingDrawn);
    qApp->installEventFilter(&watch);
    // F2 reaches the dialog once it has the keyboard back from the last picture.
    user.Window()->activateWindow();
    if (!QTest::qWaitForWindowActive(user.Window())) {
        std::fprintf(stderr, "the dialog did not get the keyboard back\n");
        std::exit(1);
    }
    QTest::keyClick(user.Window(), Qt::Key_F2);
    QElapsedTimer deadline;
    deadline.start();
    while (!watch.Seen() && deadline.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    qApp->removeEventFilter(&watch);
    delete user.Window()->findChild<CActionWindow *>();
    QCoreApplication::processEvents();
    if (!watch.Seen()) {
        std::fprintf(stderr, "the picture showed no frame within 10 seconds\n");
        std::exit(1);
    }
    return *watch.Seen();
}

void MappedToFirstFrame(benchmark::State &state, DialogUser &user, bool nothingDrawn)
{
    double asked = 0;
    for (auto _ : state) {
        const Frame frame = OpenOnce(user, nothingDrawn);
        state.SetIterationTime(frame.mappedToFrame / 1000);
        asked += frame.askedToFrame;
    }
    state.counters["F2_to_frame_ms"] = asked / double(state.iterations());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const char *firstOpen = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--first-open=", 13) == 0)
            firstOpen = argv[i] + 13;
    }
    benchmark::Initialize(&argc, argv);
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [firstOpen](DialogUser &user) {
        MakeTheTypicalMatrix(user);
        user.Click(IDC_CALCULATE);
        if (firstOpen) {
            const Frame frame = OpenOnce(user, std::strcmp(firstOpen, "floor") == 0);
            std::printf("%.2f %.2f\n", frame.mappedToFrame, frame.askedToFrame);
            return;
        }
        const auto median = [](benchmark::internal::Benchmark *b) {
            b->Iterations(20)->Repetitions(9)->ReportAggregatesOnly(true)->UseManualTime()->Unit(
                benchmark::kMillisecond);
        };
        median(benchmark::RegisterBenchmark(
            "picture: window mapped to first frame", MappedToFirstFrame, std::ref(user), false));
        median(benchmark::RegisterBenchmark(
            "floor: the same window with nothing drawn", MappedToFirstFrame, std::ref(user), true));
        benchmark::RunSpecifiedBenchmarks();
    });
    benchmark::Shutdown();
    return 0;
}
