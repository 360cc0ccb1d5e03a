// A company copied or restored through the data window is the company copied or backed up: 別表一's six interim
// figures, which are worked out from the interim record, and the capital part come with it, and nothing of the
// company that held the target code before, or of a later state, decides them. Two companies entered through the
// windows: 3 with 法人税 500,000 typed in 中間申告の入力, 4 with 事業税 50,000, each with its own capital part.

#include "app/Form1.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "maintenance/Form10.h"
#include "maintenance/company_files.h"
#include "print/Form12.h"
#include "print/recording_printer.h"
#include "schedules/core/Form11.h"
#include "schedules/core/Form20.h"
#include "schedules/core/Form3.h"
#include "schedules/core/Form5.h"
#include "schedules/core/capital.h"
#include "schedules/core/interim.h"
#include "schedules/core/schedule1.h"
#include "schedules/more/Form7.h"
#include "schedules/more/schedule5_2.h"
#include "tests/print/page_items.h"
#include "tests/scenarios/interim_figures.h"
#include "tests/scenarios/registration.h"
#include "tests/support/fixture.h"

#include <QDir>

#include <array>

namespace hz::test {
namespace {

const Six kEntered3 = {500000, 0, 0, 0, 0, 0};
const Six kEntered4 = {0, 0, 0, 50000, 0, 0};

class WholeCompany : public HzTest {
protected:
    void SetUp() override {
        HzTest::SetUp();
        form1();
        setPresetRates();
        registerSampleCompany(3, QStringLiteral("株式会社三番商事"), QStringLiteral("カブシキガイシャサンバンショウジ"),
                              10, 5);
        enterYear(kEntered3, QStringLiteral("1,000,000"));
        registerSampleCompany(4, QStringLiteral("株式会社四番物産"), QStringLiteral("カブシキガイシャヨンバンブッサン"),
                              10, 5);
        enterYear(kEntered4, QStringLiteral("300,000"));
        QDir().mkpath(hostPath("a:\\"));
        EXPECT_EQ(svc.takeShown(), std::vector<std::string>{}) << "while the companies were entered";
    }

    // The open company's profit, its interim amounts typed in 中間申告の入力 from 別表一, 別表一 computed, and the
    // capital part's 資本準備金 at the start of the year.
    static void enterYear(const Six &interim, const QString &capitalReserve) {
        click(form1().Command5); // 別表四
        typeInto(form5().Text5, QStringLiteral("6,000,000"));
        click(form5().Command4);
        typeInInterimWindow(interim);
        click(form1().Command15); // the capital part
        typeInto(form11().cellBox(1, 1), capitalReserve);
        click(form11().Command1);
    }

    static void typeInInterimWindow(const Six &six) {
        click(form1().Command12); // 別表一
        click(form3().Command9);  // 中間申告の入力
        for (int i = 0; i < 6; ++i)
            typeInto(*interimWindowBoxes()[std::size_t(i)], six[std::size_t(i)] ? fmtAmount(six[std::size_t(i)]) : "");
        click(form20().Command1);
        click(form3().Command4);
    }

    static void openCompany(std::int32_t code) {
        form1().Text1.setText(QString::number(code));
        click(form1().Command2); // 会社呼出
    }

    // The menu's データ with code in the working-code box.
    static Form10 &dataWindow(std::int32_t code) {
        click(form1().Command13);
        form10().Text6.setText(QString::number(code));
        return form10();
    }

    // The 法人税 中間 row of 別表五（二） paying amount (or emptied), through the menu's window.
    static void setCorporateInterimRow(const QString &amount) {
        click(form1().Command7);
        typeInto(*form7().cellBox(taxGridCell(s52::corporateInterim, 2)), amount);
        typeInto(*form7().cellBox(taxGridCell(s52::corporateInterim, 5)), amount);
        click(form7().Command19);
    }
};

// The company opened from the menu: 別表一's six figures on screen and in its record, line 14 as 別表一 prints it (in
// hundreds, "." for an empty box), and the entries 中間申告の入力 shows (the same unless a 中間 row pays).
void expectInterimOf(std::int32_t code, const Six &six, const Six &entered) {
    form1().Text1.setText(QString::number(code));
    HzTest::click(form1().Command2);
    EXPECT_EQ(schedule1InterimBoxes(), shownAsAmounts(six)) << "on screen";
    EXPECT_EQ(schedule1InterimRecord(code), six) << "in 別表一's record";
    HzTest::click(form3().Command9);
    QStringList interimWindow;
    for (TextBox *box : interimWindowBoxes())
        interimWindow << box->text();
    EXPECT_EQ(interimWindow, shownAsAmounts(entered)) << "in 中間申告の入力";
    HzTest::click(form1().Command18); // 印  刷
    PrintRecorder recorder;
    HzTest::click(form12().Command12); // 別表一
    ASSERT_EQ(recorder.jobs.size(), 1u);
    const QString line14 = six[0] ? QString::number(six[0] / 100).rightJustified(6, u'.') : QString(6, u'.');
    EXPECT_EQ(boxRow(recorder.jobs[0], 60, 182.5, 6), line14) << "printed line 14";
    form12().unload();
}

// Copied over company 4 after the overwrite question, with company 3 as entered or as saved before it had an interim
// record (its entries then stand in 別表一's record alone): right after the copy, 4 holds exactly the other records 3
// has; opened, it shows 3's figures everywhere and 3's capital part.
class CopyOver : public WholeCompany, public testing::WithParamInterface<bool> {};

TEST_P(CopyOver, GivesTheTargetTheSourcesInterimFiguresAndCapitalPart) {
    const bool sourceSavedBefore = GetParam();
    if (sourceSavedBefore)
        QFile::remove(hostPath(interimAmountPath(3)));
    Form10 &d = dataWindow(3);
    d.Text39.setText(QStringLiteral("4"));
    svc.answer(mb::Ok);
    click(d.Command18);
    EXPECT_EQ(svc.takeShown(), std::vector<std::string>{"書き換えますか: 株式会社四番物産"});

    const QStringList from = company_files::otherRecordFiles(3), to = company_files::otherRecordFiles(4);
    for (qsizetype i = 0; i < from.size(); ++i) {
        EXPECT_EQ(exists(to[i]), exists(from[i])) << to[i].toStdString();
        if (exists(from[i])) {
            EXPECT_EQ(readFile(to[i]), readFile(from[i])) << to[i].toStdString();
        }
    }
    expectInterimOf(4, kEntered3, kEntered3);
    click(form1().Command15); // the capital part
    EXPECT_EQ(form11().cellBox(1, 1).text(), QStringLiteral("1,000,000"));
    EXPECT_EQ(svc.takeShown(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(WholeCompany, CopyOver, testing::Bool(), [](const testing::TestParamInfo<bool> &info) {
    return info.param ? "SourceWithoutAnInterimRecord" : "SourceAsEntered";
});

// An entry waiting behind a paying 中間 row goes with a copy to a new code: once the row is emptied in the copy,
// 別表一 shows the entry, as it does in the source.
TEST_F(WholeCompany, CopyToANewCodeKeepsAnEntryWaitingBehindAPayingRow) {
    openCompany(3);
    setCorporateInterimRow(QStringLiteral("700,000"));
    const Six paying = {700000, 0, 0, 0, 0, 0};
    Form10 &d = dataWindow(3);
    d.Text39.setText(QStringLiteral("5"));
    click(d.Command18);
    expectInterimOf(5, paying, kEntered3);

    setCorporateInterimRow(QString());
    expectInterimOf(5, kEntered3, kEntered3);
    EXPECT_EQ(svc.takeShown(), std::vector<std::string>{});
}

// A backup made before the company had an interim record (its entries in 別表一's record alone), then newer entries
// in 中間申告の入力: the restore gives back the backed-up return, the newer interim record gone with the restore;
// the capital part the backup lacks stays on the disk as it is.
TEST_F(WholeCompany, RestoreOfABackupWithoutAnInterimRecordGivesBackTheBackedUpFigures) {
    openCompany(3);
    Form10 &d = dataWindow(3);
    click(d.Command1); // フロッピーへコピーする
    for (const QString &older : QStringList{interimAmountPath(3), schedule5_1CapitalPath(3)})
        QFile::remove(hostPath(company_files::onFloppy(older)));
    const QByteArray capital = readFile(schedule5_1CapitalPath(3));

    openCompany(3);
    typeInInterimWindow({0, 0, 0, 80000, 0, 0});
    ASSERT_EQ(schedule1InterimRecord(3), (Six{0, 0, 0, 80000, 0, 0}));

    dataWindow(3);
    svc.answer(mb::Ok);
    click(d.Command2); // フロッピーよりHDDへ戻す
    EXPECT_FALSE(exists(interimAmountPath(3)));
    EXPECT_EQ(readFile(schedule5_1CapitalPath(3)), capital);
    expectInterimOf(3, kEntered3, kEntered3);
    EXPECT_EQ(readInterimAmounts(3).amounts, kEntered3) << "the restored 別表一's figures taken as the entries";
    EXPECT_EQ(svc.takeShown(), std::vector<std::string>{"書き換えますか: 株式会社三番商事"});
}

} // namespace
} // namespace hz::test
