#include "print/print_failures.h"
#include "tests/support/fixture.h"
#include "text/japanese_text.h"
#include "text/lines.h"

#include <QApplication>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <algorithm>

namespace hz::test {
namespace {

class CutNamesInMessages : public HzTest {};

// The "印刷" box names a text cut short with … after its first characters. Set in lines at widths from four
// characters to the whole message, a line that ends inside the name ends where the whole name has a place between
// two words (or katakana words) wherever it holds one: never inside the fragment the cut leaves
// (「…コンサルタンツインター」/「ナシ…」).
TEST_F(CutNamesInMessages, ALineEndsInsideACutNameOnlyWhereTheWholeNameBreaks) {
    const char16_t *const names[] = {
        u"株式会社エンジニアリングコンサルタンツインターナショナルジャパン",
        u"株式会社マテリアルズインターナショナルホールディングスジャパン",
        u"株式会社トレーディングカンパニービューティーサロンインターナショナル",
        u"ソフィアリスゴールドマンハンコックトライデアキャンベルファクトリア商事株式会社",
    };
    const QFont font = QApplication::font();
    const QFontMetricsF metrics(font);
    for (const char16_t *n : names) {
        const QString name = QString::fromUtf16(n);
        const std::vector<BreakPlace> whole = breakPlaces(name);
        const QString message = printReportMessage({}, {{QStringLiteral("別表二"), name}}, {});
        const qsizetype at = message.indexOf(u'「') + 1, cut = message.indexOf(u'…');
        ASSERT_GT(cut, at) << message.toStdString();
        ASSERT_TRUE(name.startsWith(message.sliced(at, cut - at)));
        SCOPED_TRACE(message.toStdString());
        for (double width = 4 * metrics.horizontalAdvance(u'あ'); width <= metrics.horizontalAdvance(message);
             width += 3) {
            qsizetype start = 0;
            for (const qsizetype end : lineEnds(message, font, width)) {
                // Where a line holds no such place, it ends at its width.
                bool holdsAPlace = false;
                for (qsizetype k = std::max(start, at) + 1; k < std::min(end, cut); ++k)
                    holdsAPlace = holdsAPlace || whole[std::size_t(k - at)] >= BreakPlace::Katakana;
                if (end > at && end < cut && holdsAPlace) {
                    EXPECT_GE(whole[std::size_t(end - at)], BreakPlace::Katakana)
                        << "at " << width << " px: 「" << message.sliced(start, end - start).toStdString() << "」/「"
                        << message.sliced(end).toStdString() << "」";
                }
                start = end;
            }
        }
    }
}

} // namespace
} // namespace hz::test
