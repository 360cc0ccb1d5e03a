#pragma once

#include "app/Form1.h"
#include "maintenance/Form10.h"
#include "platform/services.h"
#include "tests/support/fixture.h"

#include <string>
#include <vector>

namespace hz::test {

// The menu's データ, DATA on the company open in the menu, and 次年度更新する answered OK: the next year replaces the
// one closed. Returns what the rollover showed (its question).
inline std::vector<std::string> rollOverOpenCompany(ScriptedServices &svc) {
    HzTest::click(form1().Command13);
    HzTest::click(form10().Command7);
    svc.answer(mb::Ok);
    HzTest::click(form10().Command5);
    return svc.takeShown();
}

} // namespace hz::test
