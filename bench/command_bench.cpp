// How long the real dialog takes from a click to all twelve fields showing the result, on the
// offscreen platform, beside the share of it that the arithmetic takes.
#include "app/matrixdlg.h"

#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <span>
#include <string>

namespace {

// Every click changes what the fields show: the two buttons alternate, so no update is a no-op.
void DeterminantClick(benchmark::State &state, DialogUser &user)
{
    int click = 0;
    for (auto _ : state)
        user.Click(click++ % 2 ? IDC_MAKE_DETERMINANT_2 : IDC_MAKE_DETERMINANT_1);
}

void CalculateClick(benchmark::State &state, DialogUser &user)
{
    int click = 0;
    for (auto _ : state) {
        state.PauseTiming();
        user.Click(click++ % 2 ? IDC_MAKE_DETERMINANT_2 : IDC_MAKE_DETERMINANT_1);
        state.ResumeTiming();
        user.Click(IDC_CALCULATE);
    }
}

// The toolkit's floor for Calculate: the same eleven fields given new texts and painted, with
// none of the program's code in between.
void ElevenFieldsRepainted(benchmark::State &state, DialogUser &user)
{
    QList<QPlainTextEdit *> fields;
    for (std::span<const int> group :
        {std::span<const int>(kPowerFields), std::span<const int>(kActionFields)}) {
        for (int id : group)
            fields << user.Control<QPlainTextEdit>(id);
    }
    int round = 0;
    for (auto _ : state) {
        const QString text
            = round++ % 2 ? QStringLiteral(" 1  2\n 3  4") : QStringLiteral("-1  -2\n 0  2");
        for (QPlainTextEdit *field : fields)
            field->document()->setPlainText(text);
        QCoreApplication::processEvents();
    }
}

// The arithmetic of a determinant command: the completed matrix and its text.
void CoreOfDeterminant(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CMatrix("2", "1", "1", "", "1").Format());
}

// The arithmetic of Calculate: five powers with their texts, and six images with the division
// that reduces each.
void CoreOfCalculate(benchmark::State &state)
{
    const CMatrix a("2", "1", "1", "1", "");
    const char *const vectors[6][2] = {
        {"1", "0" },
        {"0", "1" },
        {"1", "1" },
        {"1", "2" },
        {"1", "-2"},
        {"1", "-1"}
    };
    for (auto _ : state) {
        CMatrix power = a;
        for (int i = 0; i < 5; ++i) {
            power = power.Product(a);
            benchmark::DoNotOptimize(power.Format());
        }
        for (const auto &vector : vectors) {
            const CMatrix image = a.Product(CMatrix("1", vector[0], "1", vector[1], ""));
            benchmark::DoNotOptimize(CMatrix::Divide(image.m_d, image.m_b));
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    CMatrixDlg dlg;
    DialogUser::Run(dlg, [](DialogUser &user) {
        MakeTheTypicalMatrix(user);
        const auto median = [](benchmark::internal::Benchmark *b) {
            b->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
        };
        median(benchmark::RegisterBenchmark(
            "click Make Determinant to fields shown", DeterminantClick, std::ref(user)));
        median(benchmark::RegisterBenchmark(
            "click Calculate to fields shown", CalculateClick, std::ref(user)));
        median(benchmark::RegisterBenchmark("floor: eleven fields given new texts and painted",
            ElevenFieldsRepainted, std::ref(user)));
        median(
            benchmark::RegisterBenchmark("arithmetic of a determinant command", CoreOfDeterminant));
        median(benchmark::RegisterBenchmark("arithmetic of Calculate", CoreOfCalculate));
        benchmark::RunSpecifiedBenchmarks();
    });
    benchmark::Shutdown();
    return 0;
}
