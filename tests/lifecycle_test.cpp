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
    constexpr int kHalf = 100;
    // A leak grows the heap in every stretch of runs; a container of the toolkit that grows its
    // capacity once grows it in one. So the smaller growth of two halves is what is bounded.
    size_t heap[3] = {};
    long resident[3] = {};
    for (int run = 1; run <= kWarmUp + 2 * kHalf; ++run) {
        CMatrixDlg dlg;
        const int result = DialogUser::Run(dlg, [](DialogUser &user) {
            MakeTheTypicalMatrix(user);
            user.Click(IDC_CALCULATE);
            user.Click(IDOK);
        });
        ASSERT_EQ(result, IDOK) << "run " << run;
        if (run >= kWarmUp && (run - kWarmUp) % kHalf == 0) {
            heap[(run - kWarmUp) / kHalf] = LastingHeapInUse();
            resident[(run - kWarmUp) / kHalf] = ResidentKiB();
        }
    }
    const long firstHalf = long(heap[1]) - long(heap[0]),
               secondHalf = long(heap[2]) - long(heap[1]);
    std::printf("heap in use grew by %ld and %ld bytes over two stretches of %d runs, resident "
                "memory by %ld "
                "KiB in all\n",
        firstHalf, secondHalf, kHalf, resident[2] - resident[0]);
    // A matrix of four texts or a widget leaked a run would pass this bound; smaller leaks are
    // for LeakSanitizer and valgrind to find.
    EXPECT_LT(std::min(firstHalf, secondHalf), 8 * 1024);
}

} // namespace
