#include "app/matrixdlg.h"

#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmapCache>

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>
#include <fstream>
#include <string>

namespace {

// The heap that lasts: Qt's pixmap cache is bounded and fills and expires with timing, so it
// is emptied before each reading.
size_t LastingHeapInUse()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QPixmapCache::clear();
    return mallinfo2().uordblks;
}

long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

TEST(DialogLifecycle, HundredsOfRunsLeaveTheHeapWhereItWas)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer keeps the heap here; LeakSanitizer checks this build at exit";
#endif
    constexpr int kWarmUp = 100; // Qt fills its glyph, style and pixmap caches in the first runs
    constexpr int kMeasured = 200;
    // A leak adds to the heap at every run; the toolkit's caches, which grow and shrink on
    // timers, jump now and then. So the median change from one run to the next is bounded,
    // not the total.
    std::vector<long> changes;
    size_t previous = 0;
    long residentAfterWarmUp = 0;
    long total = 0;
    for (int run = 1; run <= kWarmUp + kMeasured; ++run) {
        CMatrixDlg dlg;
        const int result = DialogUser::Run(dlg, [](DialogUser &user) {
            CalculateTheTypicalMatrix(user);
            user.Click(IDOK);
        });
        ASSERT_EQ(result, IDOK) << "run " << run;
        if (run < kWarmUp)
            continue;
        const size_t heap = LastingHeapInUse();
        if (run == kWarmUp) {
            residentAfterWarmUp = ResidentKiB();
        } else {
            changes.push_back(long(heap) - long(previous));
            total += changes.back();
        }
        previous = heap;
    }
    std::nth_element(
        changes.begin(), changes.begin() + qsizetype(changes.size() / 2), changes.end());
    const long median = changes[changes.size() / 2];
    std::printf("over %d runs: heap in use grew by %ld bytes in all, by %ld at the median run; "
                "resident memory "
                "by %ld KiB\n",
        kMeasured, total, median, ResidentKiB() - residentAfterWarmUp);
    // One small text leaked a run, 32 bytes with its block, would pass this bound.
    EXPECT_LT(median, 16);
}

} // namespace
