// A text set in lines for a box or a label: the lines found from the characters' advances end exactly where lines
// grown a character at a time, each measured whole in the font, end.

#include "platform/services.h"
#include "tests/support/fixture.h"
#include "tests/support/scripted_services.h"
#include "text/lines.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>

namespace hz::test {
namespace {

class Lines : public HzTest {};

qsizetype unitsAt(const QString &s, qsizetype k) {
    return k + 1 < s.size() && s.at(k).isHighSurrogate() && s.at(k + 1).isLowSurrogate() ? 2 : 1;
}

// The line ends as the rule reads: each line grown a character at a time while the whole line, measured in the font,
// fits the width; blanks after it hang; it ends at the last place in it where a reader breaks, the strongest class
// first, else where the width ends it. Each paragraph (between "\n"s) on its own.
std::vector<qsizetype> referenceLineEnds(const QString &s, const QFont &font, double width) {
    const QFontMetricsF metrics(font);
    std::vector<qsizetype> ends;
    qsizetype from = 0;
    const QStringList paragraphs = s.split(u'\n');
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        const QString &paragraph = paragraphs[p];
        const auto fits = [&](qsizetype a, qsizetype b) {
            return std::ceil(metrics.horizontalAdvance(paragraph.sliced(a, b - a))) <= width;
        };
        const std::vector<BreakPlace> places = breakPlaces(paragraph, TextKind::prose);
        for (qsizetype start = 0; start < paragraph.size();) {
            qsizetype edge = start + unitsAt(paragraph, start);
            while (edge < paragraph.size() && fits(start, edge + unitsAt(paragraph, edge)))
                edge += unitsAt(paragraph, edge);
            while (edge < paragraph.size() && paragraph.at(edge).isSpace())
                ++edge;
            if (edge >= paragraph.size())
                break;
            qsizetype end = edge;
            for (const BreakPlace least : {BreakPlace::Katakana, BreakPlace::InsideWord, BreakPlace::Anywhere})
                if (const qsizetype at = lastPlaceAtLeast(places, edge, least); at > start) {
                    end = at;
                    break;
                }
            ends.push_back(from + end);
            start = end;
        }
        from += paragraph.size();
        if (p + 1 < paragraphs.size())
            ends.push_back(from++);
    }
    return ends;
}

// A message naming a filer's name and address, one after the other times times, as long as a record line allows.
QString longMessage(qsizetype times) {
    const QString named = QStringLiteral("株式会社グローバルコンサルティングパートナーズジャパン 東京都千代田区神田小川町三丁目"
                                         "２８番地５ 神田小川町第２ビル本館１０階、")
                              .repeated(times);
    return QStringLiteral("「") + named + QStringLiteral("」は保存できない文字を含んでいます。");
}

TEST_F(Lines, EndWhereLinesMeasuredWholeEnd) {
    const QFont windows(QStringLiteral("IPAPGothic"), 10);
    // A face that kerns Latin pairs (AV, To): a line measured whole is narrower than its characters' advances summed.
    const QFont kerned(QStringLiteral("DejaVu Sans"), 10);
    struct Case {
        const char *name;
        QFont font;
        QString text;
    };
    const Case cases[] = {
        {"a long message", windows, longMessage(25)},
        {"paragraphs", windows,
         QStringLiteral("「c:\\法人税\\別表\\10401.txt」を読み取れません。\n\nファイルが壊れているか、別のプログラムで"
                        "書き換えられています。\n会社を選び直してください。\n")},
        {"blanks at the lines' ends", windows,
         QStringLiteral("申告書の 　　 控除額     を入力して    ください。  ").repeated(20)},
        {"no place to break", windows, QStringLiteral("1234567890").repeated(70)},
        {"kerned Latin", kerned, QStringLiteral("AVAWAY Toffee, LTAVWAy. Yo! WAVE To Ta Te VA ").repeated(18)},
        {"surrogate pairs", windows, QStringLiteral("𠮷野家の𩸽定食と𠀋、").repeated(30)},
        {"tabs", windows, QStringLiteral("科目\t金額\t摘要\t").repeated(30)},
    };
    for (const Case &c : cases)
        for (const double width : {1.0, 50.0, 121.0, 333.0, 600.0})
            EXPECT_EQ(lineEnds(c.text, c.font, width), referenceLineEnds(c.text, c.font, width))
                << c.name << " at " << width << " px";
}

// A box naming a long text sets it in lines the box keeps, each ending where a reader breaks.
TEST_F(Lines, ABoxSetsALongTextInLines) {
    expectBoxLinesEndWhereAReaderBreaks(longMessage(50), mb::OkWarning, QStringLiteral("印刷"));
}

// A full-width blank at a line's end hangs past the width in the layout; the box must not see it and wrap again.
TEST_F(Lines, ABoxKeepsItsLinesWhereOneEndsAtAFullWidthBlank) {
    QString words;
    for (int i = 0; i < 12; ++i)
        words += QStringLiteral("新横浜第%1ビル　＃３０１　総務部　経理課　").arg(i);
    // Each shift moves the blanks along the lines, so that one of them falls at a line's end.
    for (int shift = 0; shift < 16; ++shift)
        expectBoxLinesEndWhereAReaderBreaks(QStringLiteral("「") + QString(shift, u'株') + words +
                                                QStringLiteral("」は保存できません。"),
                                            mb::OkWarning, QStringLiteral("印刷"));
}

} // namespace
} // namespace hz::test
