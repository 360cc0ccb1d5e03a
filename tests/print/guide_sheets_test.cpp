// The eight picture pages printed over their guide sheets with large figures, in as many variants as it takes to
// make every row print that a page prints only under some condition: the sheet's title block stands clear of every
// item, every item lies inside a box of the sheet with no box line through it, every box is used, and the labels
// stay off the items.

#include "core/errors.h"
#include "core/paths.h"
#include "print/page_images.h"
#include "print/pages.h"
#include "tests/print/page_checks.h"
#include "tests/support/fixture.h"
#include "tests/support/print_support.h"

#include <QFile>

#include <algorithm>
#include <functional>
#include <limits>
#include <sstream>

namespace hz::test {
namespace {

// A company with long texts and every text of the pages filled.
PrintData company() {
    PrintData d;
    d.companyNumbers = {0, 12, 987654321, 30, 4, 1, 31, 3, 31, 31, 5, 24};
    d.companyTexts[1] = QStringLiteral("カブシキガイシャ　サンプルショウジ");
    d.companyTexts[2] = QStringLiteral("株式会社サンプル商事");
    d.companyTexts[3] = QStringLiteral("愛知県名古屋市中区栄三丁目１５番２７号");
    d.companyTexts[4] = QStringLiteral("ヤマダ　タロウ");
    d.companyTexts[5] = QStringLiteral("愛知県名古屋市千種区今池五丁目２番１号");
    d.companyTexts[6] = QStringLiteral("卸売業");
    d.companyTexts[7] = QStringLiteral("名古屋中");
    d.companyTexts[8] = QStringLiteral("052-123-4567");
    d.companyTexts[9] = QStringLiteral("山田　太郎");
    d.companyTexts[10] = d.companyTexts[9];
    d.accountantTexts = {QString(),
                         QStringLiteral("長谷川一郎右衛門"),
                         QStringLiteral("052-987-6543"),
                         QStringLiteral("名古屋市東区泉一丁目１番１号"),
                         QStringLiteral("123456"),
                         QStringLiteral("名古屋")};
    d.refundBankTexts = {QString(),
                         QStringLiteral("中央信用"),
                         QStringLiteral("栄"),
                         QStringLiteral("1234567"),
                         QStringLiteral("普通預金"),
                         QString(),
                         QStringLiteral("125"),
                         QStringLiteral("中区")};
    d.specialFieldTexts = {QString(), QStringLiteral("名古屋中県税事務所長"), QStringLiteral("名古屋市長")};
    return d;
}

using Variant = std::function<void(PrintData &)>;

void schedule1Profit(PrintData &d) {
    // Income, tax due after the credit and the interim tax: lines 1, 33, 12, 13, 15 and the others.
    d.sched1Amounts = {0,        98765432, 29629600, 12345678, 10000000, 18395033, 18000000,
                       39600000, 80765432, 24229600, 0,        12345678, 87654321};
    d.sched2Texts[1] = QStringLiteral("同族会社"); // 同非区分
}

void schedule1LossAndRefunds(PrintData &d) {
    // A loss (▲ on line 1), a credit larger than the tax (line 16) and an interim tax to refund (lines 17, 19).
    d.sched1Amounts = {0, -98765432, 100, 87654321, 12345678, -12345678, 0, 0, 0, 0, 0, 23456789, 76543210};
    d.sched2Texts[1] = QStringLiteral("非同族会社"); // 同非区分
}

void schedule1Billions(PrintData &d) {
    // Ten digits on every line the page prints when the tax is due: the billions and hundred millions left of the
    // ten-millions box.
    for (std::size_t k = 1; k < d.sched1Amounts.size(); ++k)
        d.sched1Amounts[k] = 2147483647;
    d.sched1Amounts[3] = 1000000000;
    d.companyNumbers[2] = 2147483647; // the capital, placed by its own width
}

void schedule1BillionsOfRefunds(PrintData &d) {
    // A ten-digit loss (the mark two boxes further left) and ten-digit refunds.
    d.sched1Amounts = {0, -2147483647, 1000000000, 2147483647, 1000000000, -1, 0, 0, 0, 0, 0, 0, 0};
}

void schedule1MostNegative(PrintData &d) {
    // Every line below 0 by ten digits, and the capital; no credit, so that 13 and the refunds stay within 32 bits.
    for (std::size_t k = 1; k < d.sched1Amounts.size(); ++k)
        d.sched1Amounts[k] = -2147483647;
    d.sched1Amounts[1] = std::numeric_limits<std::int32_t>::min();
    d.sched1Amounts[3] = 0;
    d.companyNumbers[2] = std::numeric_limits<std::int32_t>::min();
    // The largest parts of a date.
    d.companyNumbers = {0, 12, d.companyNumbers[2], 99, 12, 31, 99, 12, 31, 99, 12, 31};
    d.refundBankTexts[4] = QStringLiteral("当座預金");
}

void prefecturalBillions(PrintData &d) {
    // Ten digits in every row, negative where a row marks negatives, so that every mark moves left with the billions.
    d.sched1Amounts[2] = -2147483647;
    const double big = 2147483647;
    d.enterpriseTaxValues = {0, -big, big, big, big, big, 0, big, -big, 3.4, 5.1, 6.7, big, big, big, big};
    // ⑱'s yearly per-capita amount before 円 × ⑰/12 is no digit row: nine digits are the most it takes. The refund
    // claim adds the enterprise tax's refund and ㉑'s, so ㉑ leaves the claim within 32 bits, ten digits still.
    const double refunded = 1000000000;
    d.enterpriseTaxValues[8] = -(big - refunded);
    d.prefTaxValues = {0, -big, 3.2, -big, big, -big, -big, 999999999, big, -big, -refunded, 0};
    d.schedule4Cells[42] = -2147483647;
    d.schedule4Cells[48] = 2147483647;
    d.schedule4Cells[52] = -2147483647;
    // Ten digits of capital with its reserves, and of their sum.
    d.companyNumbers[2] = 1147483647;
    d.capitalCells[16] = 1000000000;
}

void prefecturalBillionsCredited(PrintData &d) {
    // The levy deducted in ⑪ and what it leaves of the 法人税割額 in ⑫, ten digits each.
    d.prefTaxValues = {0, 1000, 3.2, 2147483647, 1000000000, 0, 0, 0, 0, 0, 0, 0};
    // 資本積立金額 and 合計額 below 0 by ten digits: the marks left of the billions.
    d.companyNumbers[2] = 1;
    d.capitalCells[16] = -2147483647;
}

void prefecturalMostNegative(PrintData &d) {
    // Every row that marks a negative at its most negative, the capital block's three lines too.
    const double least = std::numeric_limits<std::int32_t>::min();
    d.sched1Amounts[2] = std::numeric_limits<std::int32_t>::min();
    for (std::size_t k = 1; k < d.enterpriseTaxValues.size(); ++k)
        d.enterpriseTaxValues[k] = least;
    d.enterpriseTaxValues[9] = 3.4;
    d.enterpriseTaxValues[10] = 5.1;
    d.enterpriseTaxValues[11] = 6.7;
    // The interim refund claimed adds what both taxes due refund: one of them at its most negative.
    d.enterpriseTaxValues[8] = 0;
    d.prefTaxValues = {0, least, 3.2, least, 0, 0, least, least, 0, least, least + 1, 0};
    for (const std::size_t k : {42, 48, 52})
        d.schedule4Cells[k] = std::numeric_limits<std::int32_t>::min();
    d.companyNumbers[2] = -1147483648;
    d.capitalCells[16] = -1000000000;
    d.companyNumbers = {0, 12, d.companyNumbers[2], 99, 12, 31, 99, 12, 31, 99, 12, 31};
    d.refundBankTexts[4] = QStringLiteral("当座預金");
}

void prefecturalCredited(PrintData &d) {
    // Nine digits in every row; the levy below the 法人税割額, credited in ⑪.
    d.sched1Amounts[2] = 987654321;
    d.enterpriseTaxValues = {0,         987654321, 123456789, 234567891, 345678912, 456789123, 0,         567891234,
                             678912345, 3.4,       5.1,       6.7,       789123456, 891234567, 912345678, 987654321};
    d.prefTaxValues = {0,         987654321, 3.2,       987654321, 123456789, 234567891,
                       345678912, 456789123, 567891234, 678912345, 789123456, 0};
    d.schedule4Cells[42] = 987654321;
    d.schedule4Cells[48] = 123456789;
    d.schedule4Cells[52] = 864197532;
    d.capitalCells[16] = 123456789;
}

void prefecturalNegative(PrintData &d) {
    // Every row that marks a negative gets one; what the 法人税割額 leaves of the levy, ten digits, goes to ㉚ and the
    // refund claim, the enterprise tax due below 0 to the refund of the interim payment.
    d.sched1Amounts[2] = -987654321;
    d.enterpriseTaxValues = {0, -987654321, 0, 0, 0, 0, 0, 123456700, -678912345, 3.4, 5.1, 6.7, 0, 0, 0, 0};
    d.prefTaxValues = {0,          -987654321, 3.2, -987654321, 500000000,  0,
                       -345678912, -800000,    0,   -567891234, -678912345, 1487654321};
    d.schedule4Cells[42] = -987654321;
    d.schedule4Cells[48] = 0;
    d.schedule4Cells[52] = -864197532;
}

void prefecturalNegativeLevy(PrintData &d) {
    // A levy below 0 (㉘ marked), credited against the 法人税割額.
    d.prefTaxValues = {0, 1000, 3.2, 87654321, -123456789, 0, 0, 0, 0, 0, 0, 0};
    // 資本積立金額 and 合計額 below 0 by nine digits.
    d.companyNumbers[2] = 1;
    d.capitalCells[16] = -987654321;
}

// The municipal return: 均等割 of 50,000, 130,000 and 3,000,000 yen, amounts still due in each band (one below 0),
// the four bands of the totals, both account types.
Variant municipal(double perCapita, double perCapitaPaid, double due, const char *accountType, double levyPaid) {
    return [=](PrintData &d) {
        d.sched1Amounts[2] = 987654321;
        d.muniTaxValues = {0, 987654000, 12.3, 121481442, levyPaid, 0, perCapita, perCapitaPaid, 0, due};
        d.refundBankTexts[4] = QString::fromUtf8(accountType);
    };
}

void municipalLargestCapital(PrintData &d) {
    // Ten digits of capital, of its reserves and of their sum, each placed by its own width.
    municipal(50000, 25000, 98765, "普通預金", 1234500)(d);
    d.companyNumbers[2] = 1147483647;
    d.capitalCells[16] = 1000000000;
}

void municipalMostNegative(PrintData &d) {
    // The capital block, the tax, the levy, the interim levies and the amount due at their most negative; the
    // per-capita levy as large as a municipality charges.
    municipal(3600000, 3600000 - 2147483647.0, -2147483648.0, "当座預金", 0)(d);
    d.sched1Amounts[2] = std::numeric_limits<std::int32_t>::min();
    d.muniTaxValues[3] = -2147483648.0;
    d.companyNumbers = {0, 12, -1147483648, 99, 12, 31, 99, 12, 31, 99, 12, 31};
    d.capitalCells[16] = -1000000000;
}

void municipalReservesBelowZero(PrintData &d) {
    municipal(130000, 65000, 987654, "当座預金", 0)(d);
    d.capitalCells[16] = -987654321;
}

void lossCarriedForward(PrintData &d) {
    for (std::size_t k = 1; k < d.sched7Amounts.size(); ++k)
        d.sched7Amounts[k] = 987654321;
    d.sched7Amounts[15] = 100000000;
}

void extremeLoss(PrintData &d) {
    // The widest amounts there are, either side of 0.
    for (std::size_t k = 1; k < d.sched7Amounts.size(); ++k)
        d.sched7Amounts[k] = k % 2 ? -2147483647 - 1 : 2147483647;
    d.sched7Amounts[15] = -1;
    d.sched7Amounts[20] = 2147483647;
}

void interestLevy(PrintData &d) {
    d.schedule6Cells[1] = 987654321;
    d.schedule5_2Cells[32] = 148148148;
    d.prefTaxValues[4] = 148148148;
}

void extremeInterestLevy(PrintData &d) {
    d.schedule6Cells[1] = 2147483647;
    d.schedule5_2Cells[32] = -2147483647 - 1;
    d.prefTaxValues[4] = -2147483648.0;
}

// The levy statement on every prefecture's row, 01 北海道 to 47 沖縄県, and on none where the address names no
// prefecture.
std::vector<Variant> levyInEveryPrefecture() {
    const char16_t *prefectures[] = {u"北海道", u"青森県",   u"岩手県", u"宮城県",   u"秋田県", u"山形県", u"福島県",
                                     u"茨城県", u"栃木県",   u"群馬県", u"埼玉県",   u"千葉県", u"東京都", u"神奈川県",
                                     u"新潟県", u"富山県",   u"石川県", u"福井県",   u"山梨県", u"長野県", u"岐阜県",
                                     u"静岡県", u"愛知県",   u"三重県", u"滋賀県",   u"京都府", u"大阪府", u"兵庫県",
                                     u"奈良県", u"和歌山県", u"鳥取県", u"島根県",   u"岡山県", u"広島県", u"山口県",
                                     u"徳島県", u"香川県",   u"愛媛県", u"高知県",   u"福岡県", u"佐賀県", u"長崎県",
                                     u"熊本県", u"大分県",   u"宮崎県", u"鹿児島県", u"沖縄県"};
    std::vector<Variant> out = {extremeInterestLevy};
    for (const char16_t *p : prefectures)
        out.push_back([p](PrintData &d) {
            interestLevy(d);
            d.companyTexts[3] = QString::fromUtf16(p) + QStringLiteral("中央市本町一丁目１番１号");
        });
    out.push_back([](PrintData &d) {
        interestLevy(d);
        d.companyTexts[3] = QStringLiteral("本町一丁目１番１号");
    });
    return out;
}

void nothingMore(PrintData &) {}

struct PictureCase {
    const char *caption;
    std::vector<Variant> variants;
};

const std::vector<PictureCase> &pictureCases() {
    static const std::vector<PictureCase> cases = {
        {"別表一",
         {schedule1Profit, schedule1LossAndRefunds, schedule1Billions, schedule1BillionsOfRefunds,
          schedule1MostNegative}},
        {"法人県民税",
         {prefecturalCredited, prefecturalNegative, prefecturalNegativeLevy, prefecturalBillions,
          prefecturalBillionsCredited, prefecturalMostNegative}},
        {"県税の欠損金", {lossCarriedForward, extremeLoss}},
        {"利子割控除", {interestLevy, extremeInterestLevy}},
        {"利子の都道府県", levyInEveryPrefecture()},
        {"法人市民税",
         {municipal(50000, 25000, 98765, "普通預金", 1234500), municipal(130000, 65000, 987654, "当座預金", 0),
          municipal(50000, 0, 9876543, "普通預金", 987654321), municipal(130000, 0, 98765432, "当座預金", 1234500),
          municipal(3000000, 0, 98765, "普通預金", 0), municipal(50000, 1050000, 98765, "普通預金", 0),
          municipalLargestCapital, municipalReservesBelowZero, municipalMostNegative}},
        {"市民税入力用",
         {municipal(50000, 25000, 98765, "普通預金", 1234500), municipal(130000, 65000, 987654, "当座預金", 0),
          municipal(50000, 0, 9876543, "普通預金", 987654321), municipal(130000, 0, 98765432, "当座預金", 1234500),
          municipal(3000000, 0, 98765, "普通預金", 0), municipal(50000, 1050000, 98765, "普通預金", 0),
          municipalLargestCapital, municipalReservesBelowZero, municipalMostNegative}},
        {"税務代理権限書", {nothingMore}},
    };
    return cases;
}

std::string describe(const PrintOp &t) {
    std::ostringstream out;
    out << '"' << t.text.toStdString() << "\" " << t.size << "pt at (" << t.x << ", " << t.y << ")";
    return out.str();
}

std::string describe(const QRectF &r) {
    std::ostringstream out;
    out << "(" << r.left() << ", " << r.top() << ")-(" << r.right() << ", " << r.bottom() << ")";
    return out.str();
}

constexpr double tolerance = 0.01;
// How far every item's ink keeps from the stroke of each rule of the sheet: a gap a reader sees, whatever half dot the
// sheet's pixels set a rule nearer.
constexpr double clearOfStroke = 0.2;

bool contains(const QRectF &box, const QRectF &ink) {
    return box.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(ink);
}

bool overlaps(const QRectF &a, const QRectF &b) {
    return a.adjusted(tolerance, tolerance, -tolerance, -tolerance).intersects(b);
}

class GuideSheets : public HzTest {};

TEST_F(GuideSheets, EveryItemOfEveryPicturePageLiesInABoxOfItsSheetAndClearOfItsTitle) {
    for (const PictureCase &c : pictureCases()) {
        const QString caption = QString::fromUtf8(c.caption);
        SCOPED_TRACE(c.caption);
        const PageSpec &entry = *pageSpec(caption);
        const GuideLayout layout = guideLayout(entry.picture, entry);
        const std::vector<Rule> guide = guideRules(entry);
        ASSERT_FALSE(layout.titleBlock.isEmpty());
        std::vector<bool> used(layout.boxes.size(), false);
        for (std::size_t v = 0; v < c.variants.size(); ++v) {
            SCOPED_TRACE(v);
            PrintData data = company();
            c.variants[v](data);
            PageState state;
            PrintJobLog job;
            try {
                job = recordPage(caption, data, state);
            } catch (const Error &e) {
                ADD_FAILURE() << "not printed: " << e.description().toStdString();
                continue;
            }
            ASSERT_TRUE(job.ended());
            PrintData again = data;
            renderPage(caption, again, QStringLiteral("guide-%1-%2").arg(caption).arg(v + 1));

            std::vector<Rule> rules = guide;
            addPageRules(rules, job);
            for (const PrintOp &t : job.texts()) {
                const QRectF ink = inkRect(t);
                if (ink.isEmpty())
                    continue;
                EXPECT_FALSE(overlaps(layout.titleBlock, ink)) << describe(t) << " under the title block";
                bool inside = false;
                for (std::size_t b = 0; b < layout.boxes.size(); ++b)
                    if (contains(layout.boxes[b], ink))
                        inside = used[b] = true;
                EXPECT_TRUE(inside) << describe(t) << " lies in no box";
                if (const auto touch = ruleTooNear(ink, rules, clearOfStroke))
                    ADD_FAILURE() << describe(t) << ", ink " << describe(ink) << ", is " << touch->fromMiddle
                                  << " mm from the middle of the rule " << describe(touch->rule.middle);
                for (const GuideLayout::Label &l : layout.labels)
                    EXPECT_FALSE(overlaps(l.rect, ink))
                        << "the label " << l.text.toStdString() << " falls on " << describe(t);
            }
            for (const PrintOp &l : job.lines())
                EXPECT_FALSE(overlaps(layout.titleBlock, QRectF(QPointF(l.x, l.y), QPointF(l.x2, l.y2)).normalized()))
                    << "a line under the title block";
        }
        for (std::size_t b = 0; b < layout.boxes.size(); ++b)
            EXPECT_TRUE(used[b]) << "nothing printed in the box " << describe(layout.boxes[b]);
    }
}

// The drawing still reads as a guide to the form: no box of it lies over another (boxes side by side, as the cells of a
// row of digits, may share a rule).
TEST_F(GuideSheets, NoBoxOfASheetLiesOverAnother) {
    for (const PictureCase &c : pictureCases()) {
        SCOPED_TRACE(c.caption);
        const PageSpec &entry = *pageSpec(QString::fromUtf8(c.caption));
        const GuideLayout layout = guideLayout(entry.picture, entry);
        for (std::size_t a = 0; a < layout.boxes.size(); ++a)
            for (std::size_t b = a + 1; b < layout.boxes.size(); ++b)
                EXPECT_FALSE(overlaps(layout.boxes[a], layout.boxes[b]))
                    << describe(layout.boxes[a]) << " lies over " << describe(layout.boxes[b]);
    }
}

// The texts a page printed outside the rooms of its fields (figures, digits, dates, marks), in the order printed.
std::vector<PrintOp> itemsOutsideRooms(const std::vector<GuidePlace> &places, const PrintJobLog &job) {
    std::vector<PrintOp> out;
    for (const PrintOp &t : job.texts()) {
        const bool inRoom = std::any_of(places.begin(), places.end(), [&](const GuidePlace &p) {
            return p.box && !t.text.isEmpty() && p.text.contains(t.text);
        });
        if (!inRoom)
            out.push_back(t);
    }
    return out;
}

// Over a scan of the form the user supplies, whose rules the program does not know, every figure and mark prints
// where it prints over the program's drawing, at the same size: the drawing's boxes were drawn round the items, not
// the items moved. Only a digit of 別表一 with its minus sign, too wide for the box drawn round it, prints smaller
// over the drawing and at the page's size over the scan.
TEST_F(GuideSheets, OverAScanOfTheFormEveryFigureAndMarkPrintsWhereItStands) {
    for (const PictureCase &c : pictureCases()) {
        const QString caption = QString::fromUtf8(c.caption);
        SCOPED_TRACE(c.caption);
        const PageSpec &entry = *pageSpec(caption);
        for (std::size_t v = 0; v < c.variants.size(); ++v) {
            SCOPED_TRACE(v);
            PrintData data = company();
            c.variants[v](data);
            PrintJobLog overDrawing, overScan;
            const std::vector<GuidePlace> places = recordWithPlaces(entry, data, overDrawing, true);
            placeBlankScan(entry.picture);
            recordWithPlaces(entry, data, overScan, true);
            ASSERT_TRUE(QFile::remove(hostPath(pageImagePath(entry.picture))));
            const std::vector<PrintOp> drawn = itemsOutsideRooms(places, overDrawing);
            const std::vector<PrintOp> scanned = itemsOutsideRooms(places, overScan);
            ASSERT_EQ(drawn.size(), scanned.size());
            ASSERT_FALSE(drawn.empty());
            for (std::size_t k = 0; k < drawn.size(); ++k) {
                const PrintOp &a = drawn[k];
                const PrintOp &b = scanned[k];
                EXPECT_EQ(a.text, b.text);
                const bool signedDigit = caption == QStringLiteral("別表一") && a.text.size() == 2 &&
                                         a.text.front() == u'-' && a.text.back().isDigit();
                if (signedDigit && a.size < b.size)
                    continue;
                EXPECT_TRUE(a.x == b.x && a.y == b.y && a.size == b.size)
                    << describe(b) << " over the scan, " << describe(a) << " over the drawing";
            }
        }
    }
}

TEST_F(GuideSheets, Schedule1sLineOneHasABoxForEachFigureAndOneForTheLossMark) {
    // The widest loss: the mark stands left of the billions and hundred millions, which go left of box 1.
    const PageSpec &entry = *pageSpec(QStringLiteral("別表一"));
    const GuideLayout layout = guideLayout(entry.picture, entry);
    PrintData data = company();
    data.sched1Amounts[1] = std::numeric_limits<std::int32_t>::min();
    PageState state;
    const PrintJobLog job = recordPage(QStringLiteral("別表一"), data, state);
    const auto marks = job.textsEqual(QStringLiteral("▲"));
    ASSERT_EQ(marks.size(), 1u);
    const QRectF mark = inkRect(marks.front());
    std::vector<QRectF> row;
    for (const QRectF &b : layout.boxes)
        if (b.top() < mark.center().y() && b.bottom() > mark.center().y() && b.right() > mark.left() - 1 &&
            b.left() < mark.left() + 11 * 5)
            row.push_back(b);
    std::sort(row.begin(), row.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
    // The mark's, the billions', the hundred millions', and boxes 1 to 8, each on the 5 mm pitch.
    ASSERT_EQ(row.size(), 11u);
    EXPECT_TRUE(contains(row[0], mark)) << describe(row[0]) << " does not hold the mark";
    // Its ink clear of the box's rules, by half a rule and a gap a reader sees.
    for (const double gap : {mark.top() - row[0].top(), row[0].bottom() - mark.bottom(), mark.left() - row[0].left(),
                             row[0].right() - mark.right()})
        EXPECT_GE(gap, 0.25) << describe(row[0]);
    EXPECT_LT(row[0].right(), row[1].left()) << "the mark's box runs into the next";
    for (std::size_t k = 0; k < row.size(); ++k) {
        EXPECT_LE(row[k].width(), 5 + tolerance) << describe(row[k]);
        if (k > 0) {
            EXPECT_NEAR(row[k].left() - row[k - 1].left(), 5, 0.5) << describe(row[k]);
        }
    }
}

} // namespace
} // namespace hz::test
