#include "core/numbers.h"
#include "print/local_returns/attachment_header.h"
#include "print/pages.h"
#include "text/text_parts.h"

#include <array>

// 第九号の二様式, the interest levy by prefecture: the company claims the whole levy of its prefectural return
// (deducted there and refunded beyond the 法人税割 alike) in the prefecture of its 納税地, where it has its office;
// the prefecture's name and code are on the form.
namespace hz {

namespace {

// 法人名 up to the dates of 事業年度.
constexpr AttachmentHeader header{43, 25, {42.7, 24.95, 145, 31}, {146, 157, 168}, 22, 28};

// A prefecture's row: 事務所の有無 and the right edge of 控除・還付を受ける利子割額.
struct PrefectureRow {
    double officeX;
    double amountRight;
    double y;
};

// The rows stand 9 mm apart: codes 01 to 24 down the left half, 愛知 (23) at y 260; codes 25 to 47 down the right
// half, ending a row above the 合計 ㊽, which stands level with 三重 (24). The right half's marks stand as far right of
// the left half's as its amounts do.
constexpr double rowPitch = 9;
constexpr int lastOfLeftHalf = 24;
constexpr int prefectureCount = 47;
constexpr double totalRight = 181;
constexpr double totalY = 269;

constexpr std::array<PrefectureRow, prefectureCount + 1> rows = [] {
    std::array<PrefectureRow, prefectureCount + 1> r{};
    for (int code = 1; code <= prefectureCount; ++code)
        r[std::size_t(code)] = code <= lastOfLeftHalf ? PrefectureRow{42, 100, 260 + (code - 23) * rowPitch}
                                                      : PrefectureRow{42 + (totalRight - 100), totalRight,
                                                                      totalY - (prefectureCount + 1 - code) * rowPitch};
    return r;
}();

// The prefecture whose row the statement fills, read from the 納税地; 0 where it names none. The page's name says
// the same prefecture, so that the filer sees which row was claimed before printing.
int claimedPrefecture(const PrintData &data) { return prefectureCode(data.companyTexts[3]); }

void prefectureRow(Page &page, int code, std::int32_t credit) {
    const PrefectureRow &row = rows[std::size_t(code)];
    page.text(row.officeX, row.y, QStringLiteral("有"));
    page.rightAlignedAmount(row.amountRight, row.y, credit);
}

} // namespace

void InterestLevyByPrefecturePage(Page &page) {
    page.font(fontname::mincho, 11);
    attachmentHeader(page, header);

    // 控除・還付を受ける利子割額: the whole levy of the prefectural return's ㉘, as Schedule 1 saved it.
    const std::int32_t credit = roundHalfEven(page.data.prefTaxValues[4]);
    const QString address = page.data.companyTexts[3];
    // A guide sheet has the boxes of every row; a page, the row of the company's prefecture, or none where its 納税地
    // does not say which.
    if (page.everyPlace()) {
        for (int code = 1; code <= prefectureCount; ++code)
            prefectureRow(page, code, credit);
    } else if (const int code = claimedPrefecture(page.data); code > 0) {
        prefectureRow(page, code, credit);
    } else if (page.data.profileRead) {
        // A profile that could not be read was said by the load; its empty address is no address of the company's.
        const QString why = address.trimmed().isEmpty()
                                ? QStringLiteral("納税地がないため")
                                : QStringLiteral("納税地「%1」から都道府県を読み取れないため").arg(address);
        page.noteLeftBlank(why + QStringLiteral("、第九号の二様式の都道府県の行を空けて合計だけを印刷しました。"
                                                "納税地を都道府県名から登録してください。"));
    }
    page.rightAlignedAmount(totalRight, totalY, credit);
}

QString interestLevyByPrefectureName(const PrintData &data) {
    const int code = claimedPrefecture(data);
    return QStringLiteral("利子の") + (code > 0 ? prefectureName(code) : QStringLiteral("都道府県"));
}

} // namespace hz
