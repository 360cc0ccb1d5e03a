// A text fitted into its room is measured from its pieces (each character with its marks, measured once per face and
// size), and sizes whose scaled widths cannot fit are passed over: it must print exactly as when every setting is
// measured whole, as the printer measures it. The faces and sizes kept for it stay bounded.

#include "print/fonts.h"
#include "print/page.h"
#include "print/recording_printer.h"
#include "tests/print/long_text_company.h"
#include "tests/support/fixture.h"
#include "tests/support/print_support.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>

namespace hz::test {
namespace {

class FittingByPieces : public HzTest {
protected:
    void TearDown() override {
        setFittingWhole(false);
        HzTest::TearDown();
    }
};

// Texts of every kind a filer types, and those that trip a measure by pieces: half-width katakana and its voiced
// marks, Latin letters a face might join (fi, ff), an opening bracket, blanks inside and at the end, a decomposed
// voiced mark, characters the brush face lacks, characters Qt lays out with their neighbours.
const QStringList measuredTexts = {
    longCompanyName20,
    longAddresses[3],
    QStringLiteral("株式会社グローバルコンサルティングパートナーズジャパン"),
    QStringLiteral("ｶﾌﾞｼｷｶﾞｲｼｬﾐﾅﾄﾐﾗｲｿｳｺﾞｳｼｮｳｼﾞﾊﾟｰﾄﾅｰｽﾞ"),
    QStringLiteral("Office fifty-five, Staff Affairs -> 3F (North)"),
    QStringLiteral("（株）みなとシステムズ　第２営業所 "),
    QStringLiteral("減価償却超過額（建物附属設備）「注記」"),
    QStringLiteral("愛知県名古屋市中区栄三丁目１８番１号 ナディアパーク１２Ｆ"),
    QStringLiteral("カ\u3099ンダ\u309A商店"),
    QStringLiteral("渡邊翔太・髙橋﨑子（代表取締役）"),
    QStringLiteral("052-123-4567 ＦＡＸ０５２－１２３－４５６８"),
    // Measured in clusters: a tab, an emoji, a character of the user-defined area, joined Arabic letters.
    QStringLiteral("東京\t本社 株式会社😀商事"),
    QStringLiteral("髙\uE000橋商店 株式会社 شركة سلام"),
};

// Each text measures by its pieces exactly as the printer measures each of its stretches: the same width to the last
// bit, the ink within inkTolerance.
TEST_F(FittingByPieces, ATextMeasuresByItsPiecesAsThePrinterMeasuresItWhole) {
    for (const QString &face : {fontname::mincho, fontname::brush})
        for (const double points : {6.0, 7.3, 8.0, 9.9, 11.0, 12.0})
            for (const QString &text : measuredTexts) {
                SCOPED_TRACE(face.toStdString() + " " + std::to_string(points) + " pt: " + text.toStdString());
                const QFont font = printFont(face, points);
                const std::vector<qsizetype> places = piecesOf(font, text);
                ASSERT_EQ(places.front(), 0);
                ASSERT_EQ(places.back(), text.size());
                const PieceLayout layout(font, text, places);
                for (std::size_t a = 0; a < places.size(); ++a)
                    for (std::size_t b = a + 1; b < places.size(); ++b) {
                        const qsizetype from = places[a], to = places[b];
                        const QString piece = text.mid(from, to - from);
                        ASSERT_EQ(layout.widthMm(from, to), textWidthMm(font, piece)) << piece.toStdString();
                        // The ink of the stretches that begin or end the text, and of a few inside it.
                        if (from != 0 && to != text.size() && (b - a) % 5 != 1)
                            continue;
                        const QRectF ink = layout.inkMm(from, to), whole = textInkMm(font, piece);
                        ASSERT_EQ(ink.isNull(), whole.isNull()) << piece.toStdString();
                        EXPECT_NEAR(ink.left(), whole.left(), inkTolerance / 2) << piece.toStdString();
                        EXPECT_NEAR(ink.right(), whole.right(), inkTolerance / 2) << piece.toStdString();
                        EXPECT_NEAR(ink.top(), whole.top(), inkTolerance / 2) << piece.toStdString();
                        EXPECT_NEAR(ink.bottom(), whole.bottom(), inkTolerance / 2) << piece.toStdString();
                    }
            }
}

// A text with a character Qt lays out with its neighbours, or in a face it picks by the script around it, is measured
// and drawn in clusters, each alone where the ones before it end. A tab (whose width would depend on where it stands),
// a joiner, an emoji, an ideographic variation, Hangul, a character of code page 932's user-defined area, ∑ in
// IPAMincho (which lacks it; the brush face has it) and a surrogate without its pair are each a grapheme cluster, as a
// Thai letter with its marks is; joined Arabic letters or Devanagari, with the blanks between them, are one. The
// printer draws each where its measures put it, and a line never begins inside a cluster.
TEST_F(FittingByPieces, TextsLaidOutWithTheirNeighboursAreMeasuredAndDrawnInClusters) {
    const struct {
        const char16_t *text;
        std::vector<qsizetype> places;
    } cases[] = {
        {u"東京\t本社", {0, 1, 2, 3, 4, 5}},
        {u"株式会社 شركة سلام", {0, 1, 2, 3, 4, 5, 14}},
        {u"नमस्ते कंपनी", {0, 12}},
        {u"สยามกัมมาจล", {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}},
        {u"한국상사", {0, 1, 2, 3, 4}},
        {u"株式会社\u200Dみなと", {0, 1, 2, 3, 5, 6, 7, 8}},
        {u"家族👨\u200D👩\u200D👧商事", {0, 1, 2, 10, 11, 12}},
        {u"葛\U000E0100飾区", {0, 3, 4, 5}},
        {u"髙\uE000橋", {0, 1, 2, 3}},
        {u"合計∑", {0, 1, 2, 3}},
        {u"東\xD800京", {0, 1, 2, 3}},
    };
    constexpr double dpi = 1200;
    for (const auto &c : cases)
        for (const QString &face : {fontname::mincho, fontname::brush}) {
            const QString text = QString::fromUtf16(c.text);
            SCOPED_TRACE(face.toStdString() + ": " + text.toStdString());
            const QFont font = printFont(face, 11);
            EXPECT_EQ(piecesOf(font, text), c.places);
            // Drawn 2 mm in from the corner of a sheet at the printer's resolution, its ink stands where it measures.
            // In IPAMincho: the brush face's dry strokes fade out under the darkness a pixel of ink is counted at.
            const QRectF measured = textInkMm(font, text);
            if (face == fontname::brush || measured.isNull())
                continue;
            QImage sheet(int((textWidthMm(font, text) + 4) * dpi / mmPerInch), int(12 * dpi / mmPerInch),
                         QImage::Format_RGB32);
            sheet.setDotsPerMeterX(qRound(dpi / mmPerInch * 1000)), sheet.setDotsPerMeterY(sheet.dotsPerMeterX());
            sheet.fill(Qt::white);
            {
                QPainter painter(&sheet);
                painter.setPen(Qt::black);
                drawText(painter, QPointF(2, 2) * dpi / mmPerInch, font, text);
            }
            snapshotImage(sheet, QStringLiteral("clusters-%1").arg(&c - cases));
            const QRectF drawn = inkInMm(sheet, dpi, QRectF(0, 0, 1000, 1000)).translated(-2, -2);
            const double pixel = 1.5 * mmPerInch / dpi;
            EXPECT_NEAR(drawn.left(), measured.left(), pixel);
            EXPECT_NEAR(drawn.right(), measured.right(), pixel);
            EXPECT_NEAR(drawn.top(), measured.top(), pixel);
            EXPECT_NEAR(drawn.bottom(), measured.bottom(), pixel);
        }
}

// The sizes passed over unmeasured are those whose widths, scaled from the page's size, exceed the room by more than
// a few hundredths: a width at a smaller size is never more than a fiftieth under its scaled width.
TEST_F(FittingByPieces, AWidthAtASmallerSizeIsItsScaledWidthToAFiftieth) {
    for (const QString &face : {fontname::mincho, fontname::brush})
        for (const double base : {8.0, 9.0, 11.0, 12.0})
            for (const QString &text : measuredTexts) {
                const double atBase = textWidthMm(printFont(face, base), text);
                for (int tenths = 60; tenths < base * 10; ++tenths) {
                    const double points = tenths / 10.0;
                    const double scaled = atBase * points / base;
                    EXPECT_GT(textWidthMm(printFont(face, points), text), scaled * 0.98)
                        << face.toStdString() << " " << points << " pt of " << base << ": " << text.toStdString();
                }
            }
}

// One fitting of a text: in a face at a size, into a room on two lines (textInBox) or one (textInCell).
struct Fitting {
    const char *what;
    QString face;
    double points;
    Page::TextBox room;
    bool twoLines = true;
    TextKind kind = TextKind::name;
};

std::vector<PrintOp> fitted(const Fitting &f, const QString &text) {
    PrintJobLog log;
    RecordingPrinter printer(log);
    PrintData data;
    PageState state;
    Page page(printer, data, state);
    page.font(f.face, f.points);
    if (f.twoLines)
        page.textInBox(f.room.left, f.room.top, text, f.room, f.kind);
    else
        page.textInCell(f.room.left, f.room.top, text, f.room.right, f.kind);
    return log.texts();
}

QString repeatedTo(const QString &pool, int length) {
    QString s;
    while (s.size() < length)
        s += pool;
    return s.left(length);
}

// The names and addresses of the tests' companies, and texts that fit nowhere, in rooms of the pages' sizes: every
// line prints with the same text, at the same size and place, to the last bit, as when each setting is measured
// whole. Each text also goes through as a row's prose after going through as a name: the kept places of a text are
// those of its kind.
TEST_F(FittingByPieces, EveryTextPrintsAsWhenEachSettingIsMeasuredWhole) {
    QStringList texts = longAddresses;
    texts << longCompanyName20 << QStringLiteral("有限会社西日本ホールディングス")
          << QStringLiteral("一般社団法人東日本不動産研究会") << QStringLiteral("長谷川多恵子法律会計")
          << QStringLiteral("株式会社グローバルコンサルティングパートナーズジャパン")
          << QStringLiteral("株式会社ヤマダデンキコンサルティングサービス")
          << QStringLiteral("東京都世田谷区三軒茶屋二丁目１１番２３号 サンタワーズＢ棟８０２号室")
          << QStringLiteral(
                 "東京都千代田区神田小川町三丁目２８番地５ 神田小川町第２ビル本館１０階みなとみらい総合事務所")
          << QStringLiteral("役員給与の損金不算入額（使用人兼務役員分）")
          << QStringLiteral("社会福祉法人やすらぎの里みなとみらい") << QStringLiteral("（株）みなとシステムズ")
          << QStringLiteral("東京都 千代田区　丸の内 ")
          << QStringLiteral("Minatomirai Sogo Shoji Higashi-Nihon Fudosan") << QStringLiteral("カ\u3099ンダ\u309A商店")
          << QStringLiteral("東京\t本社") << QStringLiteral("渡邊翔太")
          << QStringLiteral("株式会社😀みなと商事 葛\U000E0100飾区役所前 髙\uE000橋 한국상사")
          << QStringLiteral("ｶﾌﾞｼｷｶﾞｲｼｬﾐﾅﾄﾐﾗｲｿｳｺﾞｳｼｮｳｼﾞ")
          // No reader's break: half-width katakana and letters of no known word.
          << repeatedTo(QStringLiteral("ﾐﾅﾄﾐﾗｲｿｳｺﾞｳｼｮｳｼﾞﾋｶﾞｼﾆﾎﾝﾌﾄﾞｳｻﾝ"), 48)
          << repeatedTo(QStringLiteral("Minatomiraisogoshojihigashinihon"), 44) << QString(u'東').repeated(120)
          << repeatedTo(QStringLiteral("コリオヂケメホマヒゼギムビベワアホツタロクナイヒソヘ"), 75)
          << repeatedTo(QStringLiteral("ﾐﾅﾄﾐﾗｲｿｳｺﾞｳｼｮｳｼﾞﾋｶﾞｼﾆﾎﾝﾌﾄﾞｳｻﾝ"), 150);
    const Fitting rooms[] = {
        {"header", fontname::mincho, 11, {142, 15, 191.6, 23.8}},
        {"50 x 8", fontname::mincho, 11, {20, 20, 70, 28}},
        {"narrow", fontname::mincho, 9, {78, 40, 100, 47}},
        {"low", fontname::mincho, 8, {27, 45, 127, 48.6}},
        {"low and narrow", fontname::mincho, 8, {27, 45, 60, 48.6}},
        // Too low for two lines at any size, but a hair; high enough for two only near the smallest size.
        {"lower", fontname::mincho, 11, {27, 45, 127, 48.35}},
        {"two small lines", fontname::mincho, 8, {27, 60, 70, 64.1}},
        {"brush", fontname::brush, 11, {27, 53, 120, 58.5}},
        {"one line", fontname::mincho, 9, {30, 100, 95, 0}, false},
        // 社会福祉法人やすらぎの里みなとみらい breaks as prose where it does not as a name.
        {"prose", fontname::mincho, 9, {25, 150, 50, 155.6}, true, TextKind::prose},
    };
    for (const Fitting &room : rooms)
        for (const QString &text : texts) {
            SCOPED_TRACE(std::string(room.what) + ": " + text.toStdString());
            setFittingWhole(false);
            const std::vector<PrintOp> byPieces = fitted(room, text);
            setFittingWhole(true);
            const std::vector<PrintOp> whole = fitted(room, text);
            setFittingWhole(false);
            ASSERT_EQ(byPieces.size(), whole.size());
            for (std::size_t i = 0; i < whole.size(); ++i) {
                EXPECT_EQ(byPieces[i].text.toStdString(), whole[i].text.toStdString());
                EXPECT_EQ(byPieces[i].size, whole[i].size) << whole[i].text.toStdString();
                EXPECT_EQ(byPieces[i].x, whole[i].x) << whole[i].text.toStdString();
                EXPECT_EQ(byPieces[i].y, whole[i].y) << whole[i].text.toStdString();
            }
        }
}

// However many sizes are measured, no more than keptFaces faces and sizes are kept; one measured again after it went
// measures as before, and a text laid out from a size that went since still measures as the printer does.
TEST_F(FittingByPieces, TheFacesAndSizesKeptAreBounded) {
    const QString text = longAddresses[3];
    const QFont first = printFont(fontname::mincho, 10.05);
    const double width = textWidthMm(first, text);
    const PieceLayout layout(first, text, piecesOf(first, text));
    for (int k = 0; k < keptFaces + 40; ++k)
        textWidthMm(printFont(k % 2 ? fontname::brush : fontname::mincho, 6.01 + k * 0.01), text);
    EXPECT_LE(facesKept(), keptFaces);
    EXPECT_EQ(textWidthMm(first, text), width);
    EXPECT_EQ(layout.widthMm(0, text.size()), width);
    const QRectF ink = layout.inkMm(0, text.size()), whole = textInkMm(first, text);
    EXPECT_NEAR(ink.left(), whole.left(), inkTolerance / 2);
    EXPECT_NEAR(ink.bottom(), whole.bottom(), inkTolerance / 2);
}

} // namespace
} // namespace hz::test
