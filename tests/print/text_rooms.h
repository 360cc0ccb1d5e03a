#pragma once

// The rooms of the pages that print a text the filer typed, and what a text printed in them came out as: for the tests
// of where a text breaks or is cut on the pages.

#include "print/fonts.h"
#include "print/pages.h"
#include "tests/print/page_checks.h"
#include "tests/support/print_support.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <span>
#include <string>
#include <utility>

namespace hz::test {

// A room of a page that prints a text the filer typed, and where the text goes in the print data.
struct Room {
    const char *page;
    const char *room;
    void (*put)(PrintData &, const QString &);
};
inline void putCompanyName(PrintData &d, const QString &s) { d.companyTexts[2] = s; }
inline void putShareholderAddress(PrintData &d, const QString &s) {
    d.sched2Texts[2] = QStringLiteral("1");
    d.sched2Texts[3] = s;
}
inline void putShareholderName(PrintData &d, const QString &s) {
    d.sched2Texts[2] = QStringLiteral("1");
    d.sched2Texts[4] = s;
}
constexpr Room shareholderAddress{"別表二", "株主の住所", putShareholderAddress};
constexpr Room shareholderName{"別表二", "株主の氏名", putShareholderName};
// The narrowest rooms a company's name prints in: 別表二's shareholder's name and the 法人名 of its header, and the
// name on 第六号様式別表九.
constexpr Room narrowNameRooms[] = {
    shareholderName,
    {"別表二", "法人名", putCompanyName},
    {"県税の欠損金", "法人名", putCompanyName},
};

// Each text, written with "|" at the places where a reader accepts a line ending, put into each room and printed on
// its page: check is given the text without its marks, those places and the page.
template <typename Check>
void forEachSetting(std::span<const Room> rooms, std::span<const char16_t *const> texts, Check check) {
    PageState state;
    for (const Room &room : rooms)
        for (const char16_t *t : texts) {
            const auto [text, allowed] = unmarked(QString::fromUtf16(t));
            SCOPED_TRACE(std::string(room.page) + " " + room.room + ": " + text.toStdString());
            PrintData data;
            room.put(data, text);
            check(room, text, allowed, recordPage(QString::fromUtf8(room.page), data, state));
        }
}

// Each text printed in each room: whole, on one line or on two broken at one of its places. Returns how many of them
// took two lines.
inline int expectBrokenWhereMarked(std::span<const Room> rooms, std::span<const char16_t *const> texts) {
    int broken = 0;
    forEachSetting(
        rooms, texts,
        [&](const Room &, const QString &text, const std::vector<qsizetype> &allowed, const PrintJobLog &job) {
            const std::vector<PrintOp> lines = printedWhole(job, text);
            EXPECT_FALSE(lines.empty());
            if (lines.size() == 2) {
                ++broken;
                EXPECT_THAT(allowed, testing::Contains(lines[0].text.size()))
                    << "「" << lines[0].text.toStdString() << "」/「" << lines[1].text.toStdString() << "」 at "
                    << lines[0].size << " pt";
            }
        });
    return broken;
}

// The lines a page printed of text from its start (one, or two printed one after the other), and the room it gave it.
struct PrintedText {
    std::vector<PrintOp> lines;
    Page::TextBox room{};
};
inline PrintedText printedIn(const Room &room, const QString &text) {
    PrintData data;
    room.put(data, text);
    PrintJobLog log;
    PrintedText out;
    for (const GuidePlace &p : recordWithPlaces(*pageSpec(QString::fromUtf8(room.page)), data, log))
        if (p.text == text && p.box)
            out.room = *p.box;
    const std::vector<PrintOp> ops = log.texts();
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].text.isEmpty() || !text.startsWith(ops[i].text))
            continue;
        std::vector<PrintOp> lines{ops[i]};
        if (i + 1 < ops.size() && !ops[i + 1].text.isEmpty() &&
            text.mid(ops[i].text.size()).startsWith(ops[i + 1].text))
            lines.push_back(ops[i + 1]);
        if (out.lines.empty() || lines.size() > out.lines.size())
            out.lines = lines;
    }
    return out;
}

inline QString withoutTrailingBlanks(QString s) {
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// Each line of a text cut to its room ends at one of the places a reader accepts (allowed), the last of them before the
// room's edge: the text up to the next would not fit the line at its size. The last line ends short of the text.
inline void expectEachLineEndsWhereAReaderStops(const QString &text, const std::vector<qsizetype> &allowed,
                                                const PrintedText &printed) {
    ASSERT_FALSE(printed.lines.empty());
    qsizetype from = 0;
    for (const PrintOp &line : printed.lines) {
        const qsizetype end = from + line.text.size();
        EXPECT_THAT(allowed, testing::Contains(end)) << "「" << line.text.toStdString() << "」";
        if (const auto next = std::upper_bound(allowed.begin(), allowed.end(), end); next != allowed.end()) {
            const QString longer = withoutTrailingBlanks(text.mid(from, *next - from));
            EXPECT_GT(line.x + textWidthMm(printFont(fontname::mincho, line.size), longer), printed.room.right)
                << "「" << line.text.toStdString() << "」 could end 「" << longer.toStdString() << "」";
        }
        from = end;
    }
    EXPECT_LT(from, text.size());
}

} // namespace hz::test
