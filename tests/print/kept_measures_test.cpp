// What a face and size keeps of its measures stays within its bounds however many texts are measured at it, and what
// it dropped measures again as before.

#include "print/fonts.h"
#include "print/printer.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hz::test {
namespace {

class MeasuresKept : public HzTest {};

// count texts of length characters, no two alike: kanji in turn from 一, each with mark after it where one is given.
QStringList distinctTexts(int count, int length, QChar mark = QChar()) {
    QStringList texts;
    char16_t c = u'一';
    for (int k = 0; k < count; ++k) {
        QString text;
        for (int i = 0; i < length; ++i) {
            text += QChar(c++);
            if (!mark.isNull())
                text += mark;
        }
        texts << text;
    }
    return texts;
}

void expectSameInk(const QRectF &a, const QRectF &b) {
    EXPECT_NEAR(a.left(), b.left(), inkTolerance / 2);
    EXPECT_NEAR(a.right(), b.right(), inkTolerance / 2);
    EXPECT_NEAR(a.top(), b.top(), inkTolerance / 2);
    EXPECT_NEAR(a.bottom(), b.bottom(), inkTolerance / 2);
}

// Pieces of one character, pieces of a character with its mark, and texts measured whole, each flooded past its
// bound; a text measured first measures the same at the end, and so does a layout made before the flood.
TEST_F(MeasuresKept, EveryMeasureKeptIsBounded) {
    struct Flood {
        const char *name;
        QStringList texts;
        qsizetype hz::KeptMeasures::*kept;
        qsizetype bound;
    };
    const Flood floods[] = {
        {"characters", distinctTexts(60, 40), &hz::KeptMeasures::characters, keptCharacters},
        {"characters with a mark", distinctTexts(60, 40, QChar(0x0301)), &hz::KeptMeasures::pieceUnits,
         keptPieceUnits},
        {"texts measured whole", distinctTexts(200, 60), &hz::KeptMeasures::inkUnits, keptInkUnits},
    };
    for (const Flood &flood : floods) {
        SCOPED_TRACE(flood.name);
        const QFont font = printFont(fontname::brush, 9.7);
        const QString &first = flood.texts.front();
        const PieceLayout before(font, first, piecesOf(font, first));
        const QRectF firstInk = before.inkMm(0, first.size()), firstWhole = textInkMm(font, first);
        qsizetype most = 0;
        for (const QString &text : flood.texts) {
            const PieceLayout layout(font, text, piecesOf(font, text));
            layout.inkMm(0, text.size());
            textInkMm(font, text);
            most = std::max(most, measuresKept(font).*flood.kept);
        }
        EXPECT_LE(most, flood.bound);
        EXPECT_GT(qsizetype(flood.texts.size() * flood.texts.front().size()), flood.bound);
        const PieceLayout after(font, first, piecesOf(font, first));
        EXPECT_EQ(after.widthMm(0, first.size()), before.widthMm(0, first.size()));
        EXPECT_EQ(after.widthMm(0, first.size()), textWidthMm(font, first));
        expectSameInk(after.inkMm(0, first.size()), firstInk);
        const qsizetype second = piecesOf(font, first)[1];
        expectSameInk(before.inkMm(second, first.size()), after.inkMm(second, first.size()));
        expectSameInk(textInkMm(font, first), firstWhole);
    }
}

// A piece longer than all that is kept (a run of joining letters is one piece) and a text longer than all the ink kept
// are measured, not kept.
TEST_F(MeasuresKept, APieceLongerThanTheBoundIsMeasuredEachTime) {
    const QFont font = printFont(fontname::mincho, 8.3);
    QString joined;
    while (joined.size() <= keptPieceUnits)
        joined += QStringLiteral("شركة سلام ");
    const PieceLayout layout(font, joined, piecesOf(font, joined));
    EXPECT_EQ(layout.widthMm(0, joined.size()), textWidthMm(font, joined));
    EXPECT_LE(measuresKept(font).pieceUnits, keptPieceUnits);
    const QString wide = distinctTexts(1, int(keptInkUnits) + 1).front();
    expectSameInk(textInkMm(font, wide), textInkMm(font, wide));
    EXPECT_LE(measuresKept(font).inkUnits, keptInkUnits);
}

} // namespace
} // namespace hz::test
