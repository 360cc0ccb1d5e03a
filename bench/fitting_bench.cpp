// Fits the long texts that cost the most into their rooms, one case a run, for counting instructions with callgrind:
//
//     valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=fit.out hojinzei_fitting name
//
// Each phase of a case is counted apart, in a dump of its own named after it ("desc: Trigger: Client Request:"):
// "first" is the first fitting in the process, with every font and table it builds, "later" the same fitting again
// (three times in a room of its own, once on a page), "another" a text of the same kind not fitted before (in a room,
// once). A case on a page prints the page once without the text first ("page"), which the others count too. The lines
// the fitting set go to the standard output. The "lines" cases lay a long message out in lines for a box or a label
// ("box" counts it), and print how many lines it took.

#include "print/page.h"
#include "print/page_images.h"
#include "print/pages.h"
#include "print/recording_printer.h"
#include "text/japanese_text.h"
#include "text/lines.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace hz {
namespace {

const QString longName = QStringLiteral("株式会社グローバルコンサルティングパートナーズジャパン");
// An address that does not fit the room even on two lines at 6 pt.
const QString longAddress =
    QStringLiteral("東京都千代田区神田小川町三丁目２８番地５ 神田小川町第２ビル本館１０階みなとみらい総合事務所"
                   "東京都千代田区神田小川町三丁目")
        .left(60);

// Texts of the same kinds and lengths, fitted after them.
const QString otherName = QStringLiteral("株式会社インターナショナルマーケティングソリューションズ");
const QString otherAddress =
    QStringLiteral("大阪府大阪市北区梅田三丁目１番３号 ノースゲートビルディング１５階みなとみらい総合法律事務所大阪府大阪市北区")
        .left(60);

// Half-width katakana of no word the program knows, as a filer types a company's reading in its name's place.
QString halfWidthKatakana(int length) {
    QString s = QStringLiteral("ｶﾌﾞｼｷｶﾞｲｼｬ");
    while (s.size() < length)
        s += QStringLiteral("ﾐﾅﾄﾐﾗｲｿｳｺﾞｳｼｮｳｼﾞﾋｶﾞｼﾆﾎﾝﾌﾄﾞｳｻﾝﾎｯｶｲﾄﾞｳｷﾀﾐﾅﾐﾆｼﾋｶﾞｼ");
    return s.left(length);
}

// The same with a tab in its middle, as text pasted from a table brings: Qt lays a tab out by where it stands on its
// line, so no character of such a text is measured on its own.
QString withTab(QString s) {
    s.insert(s.size() / 2, QLatin1Char('\t'));
    return s;
}

QString latinLetters(int length) {
    QString s;
    while (s.size() < length)
        s += QStringLiteral("Minatomiraisogoshojihigashinihonfudosan");
    return s.left(length);
}

// One phase, counted on its own: the instructions between its start and end go to a dump named after it.
void phase(const char *name, const std::function<void()> &work) {
    CALLGRIND_TOGGLE_COLLECT;
    work();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name);
}

void printLines(const PrintJobLog &log) {
    QTextStream out(stdout);
    for (const PrintOp &op : log.texts())
        if (!op.text.isEmpty())
            out << op.size << " pt at " << op.x << ", " << op.y << ": " << op.text << '\n';
}

// text in a room of 50 × 8 mm at 11 pt, as a page's header or a row prints a company's name; then another text.
void inRoom(const QString &text, int later, const QString &another) {
    const auto fit = [&](PrintJobLog &log, const QString &fitted) {
        RecordingPrinter printer(log);
        PrintData data;
        PageState state;
        Page page(printer, data, state);
        page.font(fontname::mincho, 11);
        page.textInBox(20, 20, fitted, {20, 20, 70, 28});
    };
    PrintJobLog shown;
    phase("first", [&] { fit(shown, text); });
    phase("later", [&] {
        for (int k = 0; k < later; ++k) {
            PrintJobLog log;
            fit(log, text);
        }
    });
    phase("another", [&] {
        PrintJobLog log;
        fit(log, another);
    });
    printLines(shown);
}

// 第六号様式 (the prefectural return) over its guide sheet with name as the company's name and nothing else.
void inPrefecturalName(const QString &name, int later) {
    const PageSpec &entry = *pageSpecForPicture(2);
    const QImage sheet = pageImage(2);
    const auto draw = [&](const QString &text, PrintJobLog &log) {
        RecordingPrinter printer(log);
        PrintData data;
        data.companyTexts[2] = text;
        PageState state;
        Page page(printer, data, state);
        page.paintPicture(sheet, entry.pictureWidth, entry.pictureHeight);
        entry.draw(page);
    };
    PrintJobLog empty, shown;
    phase("page", [&] { draw(QString(), empty); });
    phase("first", [&] { draw(name, shown); });
    phase("later", [&] {
        for (int k = 0; k < later; ++k) {
            PrintJobLog log;
            draw(name, log);
        }
    });
    // The lines of the name: the page prints nothing else that long.
    PrintJobLog named;
    for (const PrintOp &op : shown.texts())
        if (op.text.size() > 3 && name.contains(op.text))
            named.ops.push_back(op);
    printLines(named);
}

// The break places of the four long texts: "first" with every list and dictionary read in the process, "later" the
// same again.
void breakPlacesOfLongTexts() {
    const auto read = [] {
        for (const QString *text : {&longName, &longAddress, &otherName, &otherAddress})
            breakPlaces(*text);
    };
    phase("first", read);
    phase("later", read);
}

// A message naming a filer's text as long as a record line allows, as a box shows it: a name and an address, again and
// again, inside 「」, then what the box says of it.
QString longMessage(int length) {
    QString named;
    while (named.size() < length)
        named += longName + QStringLiteral(" ") + longAddress;
    const QString after = QStringLiteral("」は保存できない文字を含んでいます。");
    return (QStringLiteral("「") + named).left(length - after.size()) + after;
}

// A text with no place where a line may break: one number.
QString oneNumber(int length) {
    QString s;
    while (s.size() < length)
        s += QStringLiteral("1234567890");
    return s.left(length);
}

// text laid out in lines of width pixels in the windows' font.
void inLinesOf(const QString &text, double width) {
    const QFont font(QStringLiteral("IPAPGothic"), 10);
    qsizetype lines = 0;
    QElapsedTimer timer;
    timer.start();
    phase("box", [&] { lines = inLines(text, font, width).count(u'\n') + 1; });
    const qint64 ns = timer.nsecsElapsed();
    // Another text of the same length, as the next box shows one: the dictionaries are read by now.
    const QString another = QStringLiteral("「") + text.mid(2);
    timer.restart();
    phase("another", [&] { inLines(another, font, width); });
    const qint64 anotherNs = timer.nsecsElapsed();
    QTextStream(stdout) << text.size() << " characters at " << width << " px: " << lines << " lines, " << ns / 1e6
                        << " ms; another " << anotherNs / 1e6 << " ms\n";
}

} // namespace
} // namespace hz

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A drive of its own: no scan of a form the user placed replaces the guide sheet.
    QTemporaryDir drive;
    qputenv("HOJINZEI_DRIVE_C", drive.path().toUtf8());
    QGuiApplication app(argc, argv);
    using namespace hz;
    const std::map<std::string, std::function<void()>> cases = {
        {"name", [] { inRoom(longName, 3, otherName); }},
        {"address", [] { inRoom(longAddress, 3, otherAddress); }},
        {"halfwidth150", [] { inPrefecturalName(halfWidthKatakana(150), 1); }},
        {"halfwidth1000", [] { inPrefecturalName(halfWidthKatakana(1000), 1); }},
        {"tab150", [] { inPrefecturalName(withTab(halfWidthKatakana(149)), 1); }},
        {"tab1000", [] { inPrefecturalName(withTab(halfWidthKatakana(999)), 1); }},
        {"latin150", [] { inPrefecturalName(latinLetters(150), 1); }},
        {"latin1000", [] { inPrefecturalName(latinLetters(1000), 1); }},
        {"breakplaces", [] { breakPlacesOfLongTexts(); }},
        {"lines600", [] { inLinesOf(longMessage(10000), 600); }},
        {"lines50", [] { inLinesOf(longMessage(10000), 50); }},
        {"unbroken50", [] { inLinesOf(oneNumber(10000), 50); }},
    };
    // Any other text, as the company's name on the prefectural return ("text") or in the room of 50 × 8 mm ("room").
    if (argc == 3 && std::string(argv[1]) == "text") {
        inPrefecturalName(QString::fromUtf8(argv[2]), 1);
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "room") {
        inRoom(QString::fromUtf8(argv[2]), 1, QString());
        return 0;
    }
    const auto found = argc == 2 ? cases.find(argv[1]) : cases.end();
    if (found == cases.end()) {
        std::fputs("usage: hojinzei_fitting name|address|halfwidth150|halfwidth1000|tab150|tab1000|latin150|latin1000|"
                   "breakplaces\n"
                   "       hojinzei_fitting lines600|lines50|unbroken50\n"
                   "       hojinzei_fitting text|room TEXT\n",
                   stderr);
        return 2;
    }
    found->second();
    return 0;
}
