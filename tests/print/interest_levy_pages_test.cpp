#include "core/errors.h"
#include "core/numbers.h"
#include "print/fonts.h"
#include "print/pages.h"
#include "print/print_failures.h"
#include "tests/support/fixture.h"
#include "tests/support/print_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace hz::test {

namespace {

const QString creditPage = QStringLiteral("利子割控除");
const QString byPrefecturePage = QStringLiteral("利子の都道府県");

using Item = std::tuple<double, double, std::string>;

// The statement's head as the fixture's company fills it: its name and the year's two dates.
const std::vector<Item> statementHead = {
    {43, 25, "株式会社山田商店"},
    {146, 22, " 19"},
    {157, 22, " 4"},
    {168, 22, " 1"},
    {146, 28, " 20"},
    {157, 28, " 3"},
    {168, 28, " 31"},
};

class InterestLevyPages : public HzTest {
protected:
    void SetUp() override {
        HzTest::SetUp();
        auto &n = data.companyNumbers;
        n[3] = 19, n[4] = 4, n[5] = 1;
        n[6] = 20, n[7] = 3, n[8] = 31;
        data.companyTexts[2] = QStringLiteral("株式会社山田商店");
        data.profileRead = true;
    }
    static double right(double edge, std::int64_t v) {
        return edge - textWidthMm(printFont(fontname::mincho, 11), QString::number(v));
    }
    // Every text of the page with its place, in the order printed.
    static std::vector<Item> items(const PrintJobLog &job) {
        std::vector<Item> out;
        for (const PrintOp &t : job.texts()) {
            EXPECT_EQ(t.font.toStdString(), fontname::mincho.toStdString());
            EXPECT_EQ(t.size, 11);
            out.emplace_back(t.x, t.y, t.text.toStdString());
        }
        return out;
    }

    PrintData data;
    PageState state;
};

TEST_F(InterestLevyPages, CreditAttachmentClaimsTheWholeCreditedLevyInRowOneAndTheTotal) {
    struct Case {
        std::int32_t interest, levy;
    };
    // The levy is the one the prefectural return credits, whatever 別表五（二）'s row holds.
    data.schedule5_2Cells[32] = 9'999;
    // Interest with its levy; a levy typed without interest; neither (the header only).
    for (const Case &c : {Case{1'000'000, 50'000}, {0, 3'000}, {0, 0}}) {
        data.schedule6Cells[1] = c.interest;
        data.prefTaxValues[4] = c.levy;
        const PrintJobLog job = recordPage(creditPage, data, state);
        ASSERT_TRUE(job.ended());
        const std::string interest = fmtAmount(c.interest).toStdString();
        const std::string levy = fmtAmount(c.levy).toStdString();
        const std::vector<Item> want = {
            {43, 37, "株式会社山田商店"},
            {146, 34, " 19"},
            {155, 34, " 4"},
            {163, 34, " 1"},
            {146, 38, " 20"},
            {155, 38, " 3"},
            {163, 38, " 31"},
            {right(104, c.interest), 68, interest},
            {right(138, c.levy), 68, levy},
            {right(172, c.levy), 68, levy},
            {right(104, c.interest), 99, interest},
            {right(138, c.levy), 99, levy},
            {right(172, c.levy), 99, levy},
        };
        EXPECT_EQ(items(job), want) << c.interest << " " << c.levy;
    }
}

// The statement claims the levy on the row of the company's prefecture, read from its 納税地, and is named after
// that prefecture. The rows stand 9 mm apart, 愛知 (23) at y 260 and 三重 (24) level with the 合計 at 269: the left
// half 01 to 24 (有 at 42, the amount to 100), the right half 25 to 47 (有 at 123, the amount to 181).
TEST_F(InterestLevyPages, ByPrefectureStatementFillsTheRowOfTheCompanysPrefectureAndTheTotal) {
    const struct {
        const char16_t *address;
        double officeX, amountRight, y;
        const char16_t *name;
    } cases[] = {
        {u"愛知県名古屋市中区三の丸三丁目１番２号", 42, 100, 260, u"利子の愛知県"},
        {u"北海道札幌市中央区北三条西六丁目", 42, 100, 62, u"利子の北海道"},   // 01: 260 − 22 × 9
        {u"東京都新宿区西新宿二丁目８番１号", 42, 100, 170, u"利子の東京都"},  // 13: 260 − 10 × 9
        {u"横浜市中区日本大通１", 42, 100, 179, u"利子の神奈川県"},            // 14, through its city
        {u"静岡市葵区追手町９番６号", 42, 100, 251, u"利子の静岡県"},          // 22, through its city
        {u"三重県津市広明町１３番地", 42, 100, 269, u"利子の三重県"},          // 24: level with the 合計
        {u"滋賀県大津市京町四丁目１番１号", 123, 181, 62, u"利子の滋賀県"},    // 25: 269 − 23 × 9
        {u"京都市中京区寺町通御池上る", 123, 181, 71, u"利子の京都府"},        // 26: 269 − 22 × 9, through its city
        {u"福岡県福岡市博多区東公園７番７号", 123, 181, 197, u"利子の福岡県"}, // 40: 269 − 8 × 9
        {u"沖縄県那覇市泉崎一丁目２番２号", 123, 181, 260, u"利子の沖縄県"},   // 47: a row above the 合計
    };
    // The Schedule 5(2) levy is not this page's figure: the statement repeats what the prefectural return credits.
    data.schedule5_2Cells[32] = 9'999;
    for (const auto &c : cases)
        for (double credit : {12'345.0, 0.0}) {
            data.companyTexts[3] = QString::fromUtf16(c.address);
            data.prefTaxValues[4] = credit;
            const PrintJobLog job = recordPage(byPrefecturePage, data, state);
            ASSERT_TRUE(job.ended());
            EXPECT_EQ(job.title, QString::fromUtf16(c.name));
            EXPECT_EQ(pageName(*pageSpec(byPrefecturePage), data), QString::fromUtf16(c.name));
            const auto v = static_cast<std::int64_t>(credit);
            const std::string amount = fmtAmount(v).toStdString();
            std::vector<Item> want = statementHead;
            want.insert(want.end(), {
                                        {c.officeX, c.y, "有"},
                                        {right(c.amountRight, v), c.y, amount},
                                        {right(181, v), 269, amount},
                                    });
            EXPECT_EQ(items(job), want) << data.companyTexts[3].toStdString() << " " << credit;
        }
    EXPECT_TRUE(svc.boxes.empty());
}

// An address whose prefecture cannot be read leaves every row empty and prints the total alone, and the page says
// so, by its name, which names no prefecture either, once the action that printed it ends: once however often it
// printed the page.
// The rows left empty are said once a report, and only of a company whose profile was read: one that could not be
// read was said by the load, and its empty address is not the company's.
TEST_F(InterestLevyPages, ByPrefectureStatementOfAnAddressWithoutAPrefecturePrintsTheTotalAlone) {
    data.prefTaxValues[4] = 5'000;
    const struct {
        const char16_t *address;
        bool profileRead;
        const char16_t *note; // what the box says of the address; nullptr where there is no box
    } cases[] = {
        {u"中区三の丸三丁目１番２号", true,
         u"利子の都道府県：納税地「中区三の丸三丁目１番２号」から都道府県を読み取れないため、"},
        {u"", true, u"利子の都道府県：納税地がないため、"},
        {u"", false, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.address).toStdString() + (c.profileRead ? " read" : " not read"));
        svc.boxes.clear();
        data.companyTexts[3] = QString::fromUtf16(c.address);
        data.profileRead = c.profileRead;
        PrintJobLog job;
        reportingPrintFailures([&] {
            for (int copy = 0; copy < 2; ++copy)
                job = recordPage(byPrefecturePage, data, state);
        });
        ASSERT_TRUE(job.ended());
        EXPECT_EQ(job.title, QStringLiteral("利子の都道府県"));
        std::vector<Item> want = statementHead;
        want.insert(want.end(), {
                                    {right(181, 5'000), 269, "5,000"},
                                });
        EXPECT_EQ(items(job), want);
        if (!c.note) {
            EXPECT_TRUE(svc.boxes.empty());
            continue;
        }
        ASSERT_EQ(svc.boxes.size(), 1u);
        EXPECT_EQ(svc.boxes[0].title, QStringLiteral("印刷"));
        EXPECT_EQ(svc.boxes[0].prompt.count(QString::fromUtf16(c.note)), 1);
        EXPECT_TRUE(svc.boxes[0].prompt.contains(QStringLiteral("第九号の二様式の都道府県の行を空けて合計だけを印刷")));
    }
}

// A name too long for its box is said of the statement by the statement's name, that of the company's prefecture.
TEST_F(InterestLevyPages, ByPrefectureStatementIsNamedAfterItsPrefectureInTheBoxOfTextsCutShort) {
    const QString name = QString(u'東').repeated(200);
    data.companyTexts[2] = name;
    data.companyTexts[3] = QStringLiteral("東京都新宿区西新宿二丁目８番１号");
    reportingPrintFailures([&] { recordPage(byPrefecturePage, data, state); });
    ASSERT_EQ(svc.boxes.size(), 1u);
    EXPECT_TRUE(svc.boxes[0].prompt.endsWith(QStringLiteral("\n利子の東京都：「%1…」").arg(name.left(30))))
        << svc.boxes[0].prompt.toStdString();
}

TEST_F(InterestLevyPages, ACreditBeyondAWholeNumberFailsTheStatement) {
    data.prefTaxValues[4] = 2'147'483'648.0;
    PrintRecorder recorder;
    EXPECT_THROW(printPage(*pageSpec(byPrefecturePage), data, state), Error);
    ASSERT_EQ(recorder.jobs.size(), 1u);
    EXPECT_TRUE(recorder.jobs.front().aborted());
}

TEST_F(InterestLevyPages, SampleCompanyRendersWithItsFiguresInPlace) {
    data.schedule6Cells[1] = 1'234'567;
    data.schedule5_2Cells[32] = 61'728;
    data.prefTaxValues[4] = 61'728;
    const QString credit = renderPage(creditPage, data, QStringLiteral("interest-levy-credit"));
    const auto interest = pdfWordsContaining(credit, QStringLiteral("1,234,567"));
    ASSERT_EQ(interest.size(), 2u); // row 1 and 計
    EXPECT_NEAR(interest[0].mm.left(), right(104, 1'234'567), 0.3);
    EXPECT_EQ(pdfWordsContaining(credit, QStringLiteral("61,728")).size(), 4u);

    // A company in 静岡県 (22): its row at y 251, a row above 愛知's.
    data.companyTexts[3] = QStringLiteral("静岡県静岡市葵区追手町９番６号");
    const QString byPrefecture = renderPage(byPrefecturePage, data, QStringLiteral("interest-levy-by-prefecture"));
    auto levy = pdfWordsContaining(byPrefecture, QStringLiteral("61,728"));
    ASSERT_EQ(levy.size(), 2u);
    std::sort(levy.begin(), levy.end(), [](const auto &a, const auto &b) { return a.mm.top() < b.mm.top(); });
    EXPECT_NEAR(levy[0].mm.left(), right(100, 61'728), 0.3);
    EXPECT_NEAR(levy[0].mm.top(), 251, 1.0);
    EXPECT_NEAR(levy[1].mm.left(), right(181, 61'728), 0.3);
    EXPECT_NEAR(levy[1].mm.top(), 269, 1.0);
    const auto office = pdfWordsContaining(byPrefecture, QStringLiteral("有"));
    ASSERT_EQ(office.size(), 1u);
    EXPECT_NEAR(office.front().mm.left(), 42, 0.3);
    EXPECT_NEAR(office.front().mm.top(), 251, 1.0);
}

} // namespace
} // namespace hz::test
