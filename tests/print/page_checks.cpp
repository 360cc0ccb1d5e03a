/*
 * Helpers for tests that read a recorded page: they draw a page through a recorder, find texts by
 * place or by the edge they were aligned to, and measure each text's ink against the page's
 * straight rules and the other texts' ink. inkRect turns a recorded text into a rectangle from the
 * print fonts' metrics. layoutFaults and textInBoxFaults compare those rectangles with strokeRect
 * of every horizontal or vertical line in the log. guideRules and addPageRules build Rule lists,
 * which ruleTooNear scans for the nearest rule closer than the clearances.
 */
#include "tests/print/page_checks.h"

#include "core/paths.h"
#include "print/device_printer.h"
#include "print/fonts.h"
#include "print/page_images.h"
#include "print/vertical_text.h"
#include "tests/support/print_support.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace hz::test {

// The draw lambda captures nothing, so it reads the text and box from the statics set just before.
// A later call overwrites them.
std::vector<PrintOp> fittedAt11(const QString &text, const Page::TextBox &box) {
    static QString s;
    static Page::TextBox b;
    s = text;
    b = box;
    const PageSpec entry{u"試し", 0, 0, 0, 0, [](Page &p) {
                             p.font(fontname::mincho, 11);
                             p.textInBox(b.left, b.top, s, b);
                         }};
    PrintRecorder recorder;
    PrintData data;
    PageState state;
    // The recorder made above collects what printPage prints, and the lines are the texts of its
    // first job.
    printPage(entry, data, state);
    return recorder.jobs.front().texts();
}

// Each "|" records how many characters the text holds so far, which is the break's index in the
// unmarked text. For example, "ab|c" gives "abc" with breaks {2}. A leading mark gives 0, and two
// marks in a row give the same index twice.
MarkedText unmarked(const QString &withMarks) {
    MarkedText out;
    for (const QChar c : withMarks) {
        if (c == u'|')
            out.breaks.push_back(out.text.size());
        else
            out.text += c;
    }
    return out;
}

// Places collect through the pointer while the page draws. Millimetre scale is set before any
// drawing, and the picture is painted before entry.draw, so texts land over it.
std::vector<GuidePlace> recordWithPlaces(const PageSpec &entry, PrintData data, PrintJobLog &log, bool withPicture) {
    RecordingPrinter printer(log);
    PageState state;
    Page page(printer, data, state);
    std::vector<GuidePlace> places;
    page.guidePlaces = &places;
    printer.setScaleModeMm();
    if (withPicture && entry.picture != 0)
        page.paintPicture(pageImage(entry.picture), entry.pictureWidth, entry.pictureHeight);
    entry.draw(page);
    return places;
}

// Every pixel is set to colour index 1, and then the one at (5, 5) to index 0. The folder is made
// first so the save has somewhere to go. An ASSERT failure returns from this function at once.
void placeBlankScan(int picture) {
    QImage scan(sheetWidth, sheetHeight, QImage::Format_Mono);
    scan.fill(1);
    scan.setPixel(5, 5, 0);
    const QString host = hostPath(pageImagePath(picture));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(host).absolutePath()));
    ASSERT_TRUE(scan.save(host));
}

namespace {

constexpr double lineDpi = 300; // DrawWidth counts the dots of a 300 dpi printer

// The least gap a reader sees as a gap.
constexpr double readableGap = 0.1;

// The stroke of a straight rule, square caps included, with clearance around it.
QRectF strokeRect(const PrintOp &l, double clearance) {
    // DrawWidth dots become millimetres as dots × 25.4 / 300, then halved. For example, 2 dots is
    // 0.1693 mm, so half is 0.0847, or 0.1847 with readableGap. The rectangle also reaches that
    // far past both ends, taking in the square caps.
    const double half = l.drawWidth * 25.4 / lineDpi / 2 + clearance;
    return QRectF(QPointF(std::min(l.x, l.x2) - half, std::min(l.y, l.y2) - half),
                  QPointF(std::max(l.x, l.x2) + half, std::max(l.y, l.y2) + half));
}

// Names a text in fault messages by its text, size and top-left corner.
std::string describe(const PrintOp &t) {
    return QStringLiteral("\"%1\" %2pt at (%3, %4)").arg(t.text).arg(t.size).arg(t.x).arg(t.y).toStdString();
}

// Tolerance in millimetres for matching a recorded position or edge.
constexpr double near = 0.001;

} // namespace

namespace {
// A line from (x1, y1) to (x2, y2) drawn half wide on either side; its square caps, half past its ends, are part of
// its stroke, not of its middle.
Rule ruleOf(double x1, double y1, double x2, double y2, double half) {
    // The middle has no height or no width; stroke() widens it by half on every side.
    return {QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2))), half};
}

// Each side spans the full edge, so every corner is covered by two rules.
void addBoxRules(std::vector<Rule> &rules, const QRectF &r, double half) {
    rules.push_back(ruleOf(r.left(), r.top(), r.right(), r.top(), half));
    rules.push_back(ruleOf(r.left(), r.bottom(), r.right(), r.bottom(), half));
    rules.push_back(ruleOf(r.left(), r.top(), r.left(), r.bottom(), half));
    rules.push_back(ruleOf(r.right(), r.top(), r.right(), r.bottom(), half));
}

} // namespace

// dx and dy are the separations on each axis, or 0 where the ranges meet. For example, (0,0)-(1,1)
// against (4,5)-(6,6) gives dx 3, dy 4, gap 5. Touching or overlapping rectangles give 0.
double gapBetween(const QRectF &a, const QRectF &b) {
    const double dx = std::max({0.0, b.left() - a.right(), a.left() - b.right()});
    const double dy = std::max({0.0, b.top() - a.bottom(), a.top() - b.bottom()});
    return std::hypot(dx, dy);
}

std::vector<Rule> guideRules(const PageSpec &entry) {
    std::vector<Rule> rules;
    if (entry.picture == 0)
        return rules;
    // Millimetres per pixel of the guide sheet. A half of one pixel makes box rules 2 pixels wide;
    // a half of 3 makes the title frame 6 pixels wide.
    const double pixel = entry.pictureWidth / sheetWidth;
    const GuideLayout layout = guideLayout(entry.picture, entry);
    for (const QRectF &b : layout.boxes)
        addBoxRules(rules, b, pixel);
    addBoxRules(rules, layout.titleBlock, 3 * pixel);
    return rules;
}

void addPageRules(std::vector<Rule> &rules, const PrintJobLog &log) {
    // Only horizontal or vertical lines count. Widths use the same dot conversion as strokeRect,
    // without a clearance.
    for (const PrintOp &l : log.lines())
        if (l.x == l.x2 || l.y == l.y2)
            rules.push_back(ruleOf(l.x, l.y, l.x2, l.y2, l.drawWidth * 25.4 / 300 / 2));
}


// A rule qualifies when the ink comes within ruleClearance of its middle or within fromStroke of
// its stroke. Among those, the one with the smallest fromMiddle is kept, and on a tie the earlier
// one wins.
std::optional<RuleTouch> ruleTooNear(const QRectF &ink, const std::vector<Rule> &rules, double fromStroke) {
    std::optional<RuleTouch> nearest;
    for (const Rule &r : rules) {
        const double fromMiddle = gapBetween(ink, r.middle);
        if ((fromMiddle < ruleClearance || gapBetween(ink, r.stroke()) < fromStroke) &&
            (!nearest || fromMiddle < nearest->fromMiddle))
            nearest = RuleTouch{r, fromMiddle};
    }
    return nearest;
}

QString describeRect(const QRectF &r) {
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(r.left(), 0, 'f', 2)
        .arg(r.top(), 0, 'f', 2)
        .arg(r.right(), 0, 'f', 2)
        .arg(r.bottom(), 0, 'f', 2);
}

// Positions match within near, in print order.
QStringList textsAt(const PrintJobLog &job, double x, double y) {
    QStringList out;
    for (const PrintOp &t : job.texts())
        if (std::abs(t.x - x) < near && std::abs(t.y - y) < near)
            out << t.text;
    return out;
}

QString textAt(const PrintJobLog &job, double x, double y) {
    const QStringList all = textsAt(job, x, y);
    return all.isEmpty() ? QStringLiteral("<none>") : all.size() > 1 ? QStringLiteral("<several>") : all.front();
}

// Commas are dropped because amounts are aligned by their plain digits. An empty text, which is
// how a zero amount prints, is measured as one "0" digit.
double amountRightEdge(const PrintOp &amount) {
    QString digits = amount.text;
    digits.remove(QLatin1Char(','));
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    return amount.x + textWidthMm(printFont(amount.font, amount.size), digits);
}

// The top plus the ascent of the text's own font at its own size.
double baseline(const PrintOp &t) { return t.y + textAscentMm(printFont(t.font, t.size)); }

// A smaller text on the line has its baseline where a page-size text's would be. For example, a 9
// pt figure on an 11 pt line has baseline(t) = y + ascent(11 pt).
bool onLine(const PrintOp &t, double y, double pageSize) {
    return std::abs(t.y - y) < near ||
           (t.size < pageSize && std::abs(baseline(t) - y - textAscentMm(printFont(t.font, pageSize))) < near);
}

// Matches the right edge computed from the plain digits, unlike amountsEndingAt, which uses the
// printed width with commas.
QStringList amountsAt(const PrintJobLog &job, double right, double y) {
    QStringList out;
    for (const PrintOp &t : job.texts())
        if (!t.text.isEmpty() && onLine(t, y) && std::abs(amountRightEdge(t) - right) < near)
            out << t.text;
    return out;
}

// The first match in print order wins. A pair is tried only when its first text is non-empty.
std::vector<PrintOp> printedWhole(const PrintJobLog &job, const QString &text) {
    const std::vector<PrintOp> ops = job.texts();
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].text == text)
            return {ops[i]};
        if (i + 1 < ops.size() && !ops[i].text.isEmpty() && ops[i].text + ops[i + 1].text == text)
            return {ops[i], ops[i + 1]};
    }
    return {};
}

double printedEnd(const PrintOp &t) { return t.x + textWidthMm(printFont(t.font, t.size), t.text); }

QStringList amountsEndingAt(const PrintJobLog &job, double right, double y) {
    QStringList out;
    for (const PrintOp &t : job.texts())
        if (!t.text.isEmpty() && onLine(t, y) && std::abs(printedEnd(t) - right) < near)
            out << t.text;
    return out;
}

// ASSERT stops at the first word not found exactly once, in either the PDF or the log. The left
// edge may differ by 0.5 mm and the top by 1 mm.
void expectPdfWordsWhereRecorded(const QString &pdf, const PrintJobLog &job, const QStringList &words) {
    for (const QString &word : words) {
        const auto found = pdfWordsContaining(pdf, word);
        const auto printed = job.textsEqual(word);
        ASSERT_EQ(found.size(), 1u) << word.toStdString();
        ASSERT_EQ(printed.size(), 1u) << word.toStdString();
        EXPECT_NEAR(found.front().mm.left(), printed.front().x, 0.5) << word.toStdString();
        EXPECT_NEAR(found.front().mm.top(), printed.front().y, 1.0) << word.toStdString();
    }
}

QRectF inkRect(const PrintOp &t) {
    const QFont font = printFont(t.font, t.size);
    // A vertical text is measured by its first code point only. An empty string yields code point
    // 0.
    const QRectF ink = t.vertical ? verticalInkMm(font, t.text.toUcs4().value(0)) : textInkMm(font, t.text);
    // An empty ink gives a null rectangle, which callers drop or which intersects nothing.
    return ink.isEmpty() ? QRectF() : ink.translated(t.x, t.y);
}

QStringList layoutFaults(const PrintJobLog &job, const std::function<bool(const PrintOp &)> &involved,
                         const QStringList &marks, const QStringList &unchecked, bool gapToRules) {
    // Inks are gathered first, so uninvolved texts still count as the other side of an overlap.
    std::vector<std::pair<PrintOp, QRectF>> inks;
    for (const PrintOp &t : job.texts()) {
        if (unchecked.contains(t.text))
            continue;
        const QRectF r = inkRect(t);
        if (!r.isEmpty())
            inks.emplace_back(t, r);
    }
    QStringList faults;
    for (const auto &[t, ink] : inks) {
        if (!involved(t))
            continue;
        for (const PrintOp &l : job.lines()) {
            if (l.x != l.x2 && l.y != l.y2)
                continue;
            if (ink.intersects(strokeRect(l, gapToRules ? readableGap : 0)))
                faults << QStringLiteral("%1 touches the rule (%2, %3)-(%4, %5)")
                              .arg(QString::fromStdString(describe(t)))
                              .arg(l.x)
                              .arg(l.y)
                              .arg(l.x2)
                              .arg(l.y2);
        }
    }
    // Each pair is checked once (j > i). It is skipped when neither text is involved or when
    // either is a mark.
    for (std::size_t i = 0; i < inks.size(); ++i)
        for (std::size_t j = i + 1; j < inks.size(); ++j) {
            if (!involved(inks[i].first) && !involved(inks[j].first))
                continue;
            if (marks.contains(inks[i].first.text) || marks.contains(inks[j].first.text))
                continue;
            if (inks[i].second.intersects(inks[j].second))
                faults << QStringLiteral("%1 overlaps %2")
                              .arg(QString::fromStdString(describe(inks[i].first)))
                              .arg(QString::fromStdString(describe(inks[j].first)));
        }
    return faults;
}

QStringList textInBoxFaults(const PrintJobLog &job, const QString &text, const Page::TextBox &box) {
    const std::vector<PrintOp> texts = job.texts();
    const QRectF room(QPointF(box.left, box.top), QPointF(box.right, box.bottom));
    // Uniting with the starting null rectangle returns the other rectangle, so one op gives its
    // own ink.
    auto inkOf = [](const std::vector<std::size_t> &ops, const std::vector<PrintOp> &all) {
        QRectF ink;
        for (std::size_t i : ops)
            ink = ink.united(inkRect(all[i]));
        return ink;
    };
    // Every way the text was printed whole: one op, or two printed one after the other; the one inside the box
    // first.
    std::vector<std::vector<std::size_t>> whole;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].text == text)
            whole.push_back({i});
        else if (i + 1 < texts.size() && !texts[i].text.isEmpty() && !texts[i + 1].text.isEmpty() &&
                 texts[i].text + texts[i + 1].text == text)
            whole.push_back({i, i + 1});
    }
    const std::string name = QStringLiteral("「%1」").arg(text).toStdString();
    // With no whole printing, the single fault lists every non-empty text that is part of the
    // text.
    if (whole.empty()) {
        QStringList parts;
        for (const PrintOp &t : texts)
            if (!t.text.isEmpty() && text.contains(t.text))
                parts << QString::fromStdString(describe(t));
        return {QStringLiteral("%1 is not printed whole; printed of it: %2")
                    .arg(QString::fromStdString(name), parts.isEmpty() ? QStringLiteral("nothing") : parts.join(", "))};
    }
    const auto inside = std::find_if(whole.begin(), whole.end(), [&](const std::vector<std::size_t> &ops) {
        return room.contains(inkOf(ops, texts));
    });
    // Only the chosen printing is checked. Other printings of the same text then count as
    // overlapping texts if their ink meets it.
    const std::vector<std::size_t> ops = inside != whole.end() ? *inside : whole.front();

    QStringList faults;
    // Page coordinates start at the sheet origin, so the paper reaches back to minus the origin on
    // each axis.
    const QRectF sheetRect(-sheet::originX, -sheet::originY, sheet::paperWidth, sheet::paperHeight);
    for (std::size_t i : ops) {
        const PrintOp &t = texts[i];
        const QRectF ink = inkRect(t);
        const QString what = QString::fromStdString(describe(t));
        // The small tolerance lets a size computed as exactly 6 pt pass.
        if (t.size < 6 - 1e-9)
            faults << QStringLiteral("%1 is smaller than 6 pt").arg(what);
        if (!room.contains(ink))
            faults << QStringLiteral("%1 has ink (%2, %3)-(%4, %5) outside its box (%6, %7)-(%8, %9)")
                          .arg(what)
                          .arg(ink.left())
                          .arg(ink.top())
                          .arg(ink.right())
                          .arg(ink.bottom())
                          .arg(box.left)
                          .arg(box.top)
                          .arg(box.right)
                          .arg(box.bottom);
        if (!sheetRect.contains(ink))
            faults << QStringLiteral("%1 leaves the sheet").arg(what);
        for (const PrintOp &l : job.lines())
            if ((l.x == l.x2 || l.y == l.y2) && ink.intersects(strokeRect(l, readableGap)))
                faults << QStringLiteral("%1 touches the rule (%2, %3)-(%4, %5)")
                              .arg(what)
                              .arg(l.x)
                              .arg(l.y)
                              .arg(l.x2)
                              .arg(l.y2);
        // Every text outside the chosen ops is compared, including ones elsewhere on the page.
        for (std::size_t j = 0; j < texts.size(); ++j)
            if (std::find(ops.begin(), ops.end(), j) == ops.end() && inkRect(texts[j]).intersects(ink))
                faults << QStringLiteral("%1 overlaps %2").arg(what, QString::fromStdString(describe(texts[j])));
    }
    return faults;
}

void expectTextInBox(const PrintJobLog &job, const QString &text, const Page::TextBox &box) {
    // ADD_FAILURE does not stop the test, so every fault is reported.
    for (const QString &f : textInBoxFaults(job, text, box))
        ADD_FAILURE() << f.toStdString();
}

void expectReadableLayout(const PrintJobLog &job, const QStringList &marks, const QStringList &unchecked) {
    const QStringList faults = layoutFaults(
        job, [](const PrintOp &) { return true; }, marks, unchecked);
    for (const QString &f : faults)
        ADD_FAILURE() << f.toStdString();
}

} // namespace hz::test
