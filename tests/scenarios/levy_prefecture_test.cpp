// Companies registered across the country, each with an interest levy (利子割) of 5,000 yen in 別表五（二）, printed
// with the prefectural set (県税一括印刷): the statement of the levy by prefecture (第九号の二様式) claims it on the
// row of the prefecture of the company's 納税地, read from the prefecture the address begins with or from its city.
//
// Hand computation: no profit, so no 法人税割; the whole levy, 5,000, is the prefectural return's credit, and both
// levy attachments claim it. The statement's rows stand 9 mm apart, 愛知 (23) at y 260 and the 合計 at 269: the left
// half 01 to 24 at 260 + (n − 23) × 9 (有 at x 42, the amount to 100), the right half 25 to 47 at 269 − (48 − n) × 9
// (有 at 123, the amount to 181).

#include "app/Form1.h"
#include "print/Form12.h"
#include "print/fonts.h"
#include "print/recording_printer.h"
#include "tests/print/local_return_rows.h"
#include "tests/scenarios/damage.h"
#include "tests/scenarios/interest_levy.h"
#include "tests/scenarios/registration.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

#include <deque>

namespace hz::test {
namespace {

const QString kLevy = QStringLiteral("5,000");

class LevyPrefecture : public HzTest {
protected:
    void SetUp() override {
        HzTest::SetUp();
        form1();
        setPresetRates();
    }

    // Registers the company at its address, enters its levy and prints the prefectural set: the return, 別表九,
    // 別表四の四, the statement, the return again.
    std::deque<PrintJobLog> printLevyCompany(std::int32_t code, const QString &address) {
        registerSampleCompany(code, QStringLiteral("株式会社利子%1").arg(code), QStringLiteral("カブシキガイシャリシ"),
                              3, 4, 19, 4, address);
        enterInterestLevy(kLevy);
        click(form1().Command18); // 印刷
        PrintRecorder recorder;
        click(form12().Command30); // 県税一括印刷
        return recorder.jobs;
    }

    static double amountStart(double right) {
        return right - textWidthMm(printFont(fontname::mincho, 11), QStringLiteral("5000"));
    }
};

TEST_F(LevyPrefecture, TheStatementClaimsTheLevyOnTheRowOfTheCompanysPrefecture) {
    const struct {
        const char *name;
        const char16_t *address;
        double officeX, amountRight, y;
        const char16_t *statement; // the statement's name, on its button and as its print job
    } cases[] = {
        {"静岡県", u"静岡県静岡市葵区追手町９番６号", 42, 100, 251, u"利子の静岡県"},     // 22
        {"東京都", u"東京都千代田区丸の内二丁目７番３号", 42, 100, 170, u"利子の東京都"}, // 13
        {"北海道", u"北海道札幌市中央区北三条西六丁目", 42, 100, 62, u"利子の北海道"},    // 01
        {"福岡県", u"福岡県福岡市博多区東公園７番７号", 123, 181, 197, u"利子の福岡県"},  // 40, the right half
        {"愛知県", u"愛知県豊田市西町三丁目６０番地", 42, 100, 260, u"利子の愛知県"},     // 23
        {"名古屋市", u"名古屋市中区三の丸三丁目１番１号", 42, 100, 260, u"利子の愛知県"}, // 23, through the city
        {"横浜市", u"横浜市中区日本大通１", 42, 100, 179, u"利子の神奈川県"},             // 14, through the city
    };
    std::int32_t code = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::deque<PrintJobLog> jobs = printLevyCompany(++code, QString::fromUtf16(c.address));
        ASSERT_EQ(jobs.size(), 5u);
        const PrintJobLog &credit = jobs[2];
        const PrintJobLog &statement = jobs[3];
        ASSERT_EQ(statement.title, QString::fromUtf16(c.statement));
        EXPECT_EQ(form12().Command16.caption(), QString::fromUtf16(c.statement));
        // 別表四の四's ③ claims the levy; the statement claims the same on its row and in the 合計.
        EXPECT_EQ(row(credit, 68, 140, 175), kLevy);
        ASSERT_EQ(statement.textsEqual(QStringLiteral("有")).size(), 1u);
        EXPECT_EQ(xOf(statement, QStringLiteral("有"), c.y), c.officeX);
        EXPECT_DOUBLE_EQ(xOf(statement, kLevy, c.y), amountStart(c.amountRight));
        EXPECT_DOUBLE_EQ(xOf(statement, kLevy, 269), amountStart(181));
        EXPECT_EQ(statement.textsEqual(kLevy).size(), 2u);
    }
    EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(LevyPrefecture, AnAddressWithoutItsPrefectureLeavesTheRowsEmptyAndSaysSoOnce) {
    const std::deque<PrintJobLog> jobs = printLevyCompany(1, QStringLiteral("中区三の丸三丁目１番２号"));
    ASSERT_EQ(jobs.size(), 5u);
    const PrintJobLog &statement = jobs[3];
    EXPECT_EQ(statement.title, QStringLiteral("利子の都道府県"));
    EXPECT_TRUE(statement.textsEqual(QStringLiteral("有")).empty());
    ASSERT_EQ(statement.textsEqual(kLevy).size(), 1u);
    EXPECT_DOUBLE_EQ(xOf(statement, kLevy, 269), amountStart(181));

    ASSERT_EQ(svc.boxes.size(), 1u);
    EXPECT_EQ(svc.boxes[0].title, QStringLiteral("印刷"));
    EXPECT_EQ(svc.boxes[0].prompt,
              QStringLiteral("次のページは印刷しましたが、空けた欄があります。\n"
                             "利子の都道府県：納税地「中区三の丸三丁目１番２号」から都道府県を読み取れないため、"
                             "第九号の二様式の都道府県の行を空けて合計だけを印刷しました。"
                             "納税地を都道府県名から登録してください。"));
}

// A company whose profile cannot be read: the load says so, every page and set refuses with the same box, and none
// speaks of an address the load never read.
TEST_F(LevyPrefecture, AProfileThatCannotBeReadStopsEveryPageAndNoneCallsItsAddressMissing) {
    printLevyCompany(1, QStringLiteral("静岡県静岡市葵区追手町９番６号"));
    svc.boxes.clear();
    damage(profilePath(1), Damage::truncated);
    click(form1().Command18); // 印刷
    Form12 &f = form12();
    PrintRecorder recorder;
    for (Button *b : {&f.Command12, &f.Command4, &f.Command22, &f.Command23, &f.Command7, &f.Command8, &f.Command14,
                      &f.Command13, &f.Command3, &f.Command2, &f.Command10, &f.Command16, &f.Command9, &f.Command11,
                      &f.Command26, &f.Command25, &f.Command27, &f.Command30, &f.Command31})
        click(*b);
    // The load's box, then one for each click, pages and sets alike: the profile, never a missing address.
    EXPECT_TRUE(recorder.jobs.empty());
    int naming = 0;
    for (const ShownBox &b : svc.boxes) {
        naming += b.prompt.contains(profilePath(1)) ? 1 : 0;
        EXPECT_FALSE(b.prompt.contains(QStringLiteral("納税地"))) << b.prompt.toStdString();
    }
    EXPECT_EQ(naming, 1 + 19);
}

} // namespace
} // namespace hz::test
