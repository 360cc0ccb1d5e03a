#pragma once

#include "app/Form1.h"
#include "print/Form12.h"
#include "print/recording_printer.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

namespace hz::test {

// The menu's 印  刷 (which loads and recomputes every schedule), then one page of the print window, recorded.
inline PrintJobLog printedPage(Button Form12::*page) {
    HzTest::click(form1().Command18);
    PrintRecorder recorder;
    HzTest::click(form12().*page);
    EXPECT_EQ(recorder.jobs.size(), 1u);
    return recorder.jobs.empty() ? PrintJobLog{} : recorder.jobs.front();
}

} // namespace hz::test
