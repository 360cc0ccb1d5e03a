// An interim figure entered in three places, 別表一's own box, 中間申告の入力 and the bulk input: whatever the order,
// the figure entered last is the one on 別表一's screen, in its record, in 中間申告の入力, after 会社呼出 and on paper.
// A typing in 別表一's box counts from the moment it is typed, an entry in the other two from their 計算実行.
//
// Rates of the "とりあえず１８万円" preset, capital 10 million, a profit of 6,000,000 on 別表四: 法人税額 line 13 is
// 6,000,000 × 22 % = 1,320,000, and line 15, the tax due, is 1,320,000 less the interim corporate tax of line 14.
// The preset's levies are 県 50,000 and 市 130,000 a year; the bulk input splits an inhabitant tax's interim payment
// into half the levy (25,000 and 65,000) and the rest.

#include "app/Form1.h"
#include "print/Form12.h"
#include "print/recording_printer.h"
#include "schedules/core/Form20.h"
#include "schedules/core/Form3.h"
#include "schedules/core/Form5.h"
#include "schedules/more/Form14.h"
#include "schedules/more/bulk_input.h"
#include "tests/print/page_items.h"
#include "tests/scenarios/interim_figures.h"
#include "tests/scenarios/registration.h"
#include "tests/support/fixture.h"

#include <cctype>
#include <ostream>
#include <vector>

namespace hz::test {
namespace {

constexpr std::int32_t kCode = 5;
constexpr std::int32_t kCorporateTax = 1320000; // 法人税額 line 13, as above

enum class Where { schedule1, interimWindow, bulkInput };

// One entry of one figure (in the order of Six). The bulk input takes an inhabitant tax as one payment, tax and
// levy together, under the figure of its tax part.
struct Entry {
    Where where;
    int figure;
    std::int32_t amount;
};

struct Case {
    const char *name;
    std::vector<Entry> entries;
    Six last; // the six figures once the last entry is made
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

// The bulk input's box of each interim figure it takes.
int bulkFigureOf(int figure) {
    switch (figure) {
    case 0:
        return bulk::interimCorporateTax;
    case 1:
        return bulk::interimPrefecturalTax;
    case 3:
        return bulk::interimEnterpriseTax;
    default:
        return bulk::interimMunicipalTax;
    }
}

class EnteredLast : public HzTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        HzTest::SetUp();
        form1();
        setPresetRates();
        registerSampleCompany(kCode, QStringLiteral("株式会社後先商事"),
                              QStringLiteral("カブシキガイシャアトサキショウジ"), 10, 5);
        click(form1().Command5); // 別表四
        typeInto(form5().Text5, QStringLiteral("6,000,000"));
        click(form5().Command4);
        click(form1().Command12); // 別表一
        ASSERT_EQ(svc.takeShown(), std::vector<std::string>{});
    }

    void enter(const Entry &e) {
        const QString amount = fmtAmount(std::int64_t(e.amount));
        switch (e.where) {
        case Where::schedule1: // typed, not computed
            typeInto(*schedule1InterimBoxList()[std::size_t(e.figure)], amount);
            break;
        case Where::interimWindow:
            click(form3().Command9); // 中間申告の入力
            typeInto(*interimWindowBoxes()[std::size_t(e.figure)], amount);
            click(form20().Command1);
            click(form20().Command4); // この画面の消去
            break;
        case Where::bulkInput:
            click(form1().Command19); // 一 括入 力
            typeInto(form14().bulkFigureBox(bulkFigureOf(e.figure)), amount);
            click(form14().Command1);
            break;
        }
    }

    void expectEverywhere(const Six &six, const char *after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(schedule1InterimBoxes(), shownAsAmounts(six));
        EXPECT_EQ(schedule1InterimRecord(kCode), six);
        // Line 15: the corporate tax less line 14.
        EXPECT_EQ(form3().Text7.text(), fmtAmount(std::int64_t(kCorporateTax - six[0])));
    }
};

TEST_P(EnteredLast, IsTheFigureEverywhere) {
    const Case &c = GetParam();
    for (const Entry &e : c.entries)
        enter(e);
    EXPECT_EQ(schedule1InterimBoxes(), shownAsAmounts(c.last)) << "別表一 at once, before its compute";

    click(form3().Command4); // 別表一's 計算実行
    expectEverywhere(c.last, "別表一's compute");
    click(form3().Command9);
    QStringList interimWindow;
    for (TextBox *b : interimWindowBoxes())
        interimWindow << b->text();
    EXPECT_EQ(interimWindow, shownAsAmounts(c.last)) << "中間申告の入力";
    click(form20().Command4);

    form1().Text1.setText(QString::number(kCode));
    click(form1().Command2); // 会社呼出
    expectEverywhere(c.last, "会社呼出");

    click(form1().Command18); // 印  刷: its load recomputes every schedule
    {
        PrintRecorder recorder;
        click(form12().Command12); // 別表一
        ASSERT_EQ(recorder.jobs.size(), 1u);
        const PrintJobLog &job = recorder.jobs.front();
        EXPECT_EQ((QStringList{boxRow(job, 60, 176, 6), boxRow(job, 60, 182.5, 6), boxRow(job, 60, 189, 6)}),
                  (QStringList{hundredsInBoxes(kCorporateTax), hundredsInBoxes(c.last[0]),
                               hundredsInBoxes(kCorporateTax - c.last[0])}))
            << "lines 13 to 15";
    }
    form12().unload();
    expectEverywhere(c.last, "the print window's load");
    EXPECT_EQ(svc.takeShown(), std::vector<std::string>{});
}

constexpr Where box = Where::schedule1, window = Where::interimWindow, bulkInput = Where::bulkInput;

INSTANTIATE_TEST_SUITE_P(
    Orders, EnteredLast,
    testing::Values(
        // The corporate tax of line 14 in every order of two places.
        Case{"box then window", {{box, 0, 450000}, {window, 0, 500000}}, {500000, 0, 0, 0, 0, 0}},
        Case{"box then bulk", {{box, 0, 450000}, {bulkInput, 0, 600000}}, {600000, 0, 0, 0, 0, 0}},
        Case{"window then box", {{window, 0, 500000}, {box, 0, 450000}}, {450000, 0, 0, 0, 0, 0}},
        Case{"bulk then box", {{bulkInput, 0, 600000}, {box, 0, 450000}}, {450000, 0, 0, 0, 0, 0}},
        Case{"window then bulk", {{window, 0, 500000}, {bulkInput, 0, 600000}}, {600000, 0, 0, 0, 0, 0}},
        Case{"bulk then window", {{bulkInput, 0, 600000}, {window, 0, 500000}}, {500000, 0, 0, 0, 0, 0}},
        // An entry of one figure leaves a typing of another to 別表一's compute.
        Case{
            "box, then window for another figure", {{box, 0, 450000}, {window, 3, 80000}}, {450000, 0, 0, 80000, 0, 0}},
        Case{"box, then bulk for another figure",
             {{box, 0, 450000}, {bulkInput, 3, 90000}},
             {450000, 0, 0, 90000, 0, 0}},
        Case{"box, window, box again",
             {{box, 0, 450000}, {window, 0, 500000}, {box, 0, 480000}},
             {480000, 0, 0, 0, 0, 0}},
        // Each other figure typed in 別表一's box, then entered in 中間申告の入力.
        Case{"prefectural tax, box then window", {{box, 1, 30000}, {window, 1, 35000}}, {0, 35000, 0, 0, 0, 0}},
        Case{"prefectural levy, box then window", {{box, 2, 20000}, {window, 2, 25000}}, {0, 0, 25000, 0, 0, 0}},
        Case{"enterprise tax, box then window", {{box, 3, 70000}, {window, 3, 80000}}, {0, 0, 0, 80000, 0, 0}},
        Case{"municipal tax, box then window", {{box, 4, 60000}, {window, 4, 65000}}, {0, 0, 0, 0, 65000, 0}},
        Case{"municipal levy, box then window", {{box, 5, 50000}, {window, 5, 65000}}, {0, 0, 0, 0, 0, 65000}},
        // Then in the bulk input: 45,000 of 県民税 is 25,000 levy and 20,000 tax, 90,000 of 市民税 65,000 and 25,000.
        Case{"enterprise tax, box then bulk", {{box, 3, 70000}, {bulkInput, 3, 90000}}, {0, 0, 0, 90000, 0, 0}},
        Case{"prefectural pair, box then bulk",
             {{box, 1, 30000}, {box, 2, 10000}, {bulkInput, 1, 45000}},
             {0, 20000, 25000, 0, 0, 0}},
        Case{"municipal pair, box then bulk",
             {{box, 4, 60000}, {box, 5, 50000}, {bulkInput, 4, 90000}},
             {0, 0, 0, 0, 25000, 65000}}),
    [](const testing::TestParamInfo<Case> &info) {
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

} // namespace
} // namespace hz::test
