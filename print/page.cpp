/*
 * Draws a page onto a Printer. Page adds the block offsets and page shifts from the page state to
 * each text position, and adds the line origin to each line end. It caches the face and size in
 * force, so fitting code can try other sizes on the printer and then put the page's size back.
 * Text and amounts that must stay inside a box or cell go through fitInBox or fitInCell, which
 * measure on the printer and record texts that were shortened. When guidePlaces is set, each
 * item's place is appended there; an ItemPlace makes a multi-part item one entry and stops its
 * inner text() calls from adding their own. The free functions measure digit ink, split amounts
 * across digit boxes and print them, and draw the shared header box.
 */
#include "print/page.h"

#include "core/numbers.h"
#include "print/device_printer.h"
#include "print/fonts.h"
#include "print/page_images.h"
#include "text/japanese_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace hz {

namespace {

// The least room between a fitted item's printed width and the middle of a rule: half a frame line and the gap a
// reader still sees as a gap.
constexpr double ruleClearance = 0.35;
// The least room between a boxed text's ink and the middle of a rule around it: half the rule's line and the gap a
// reader still sees as a gap.
constexpr double gridClearance = 0.2;
// Clearance for a side that roomBetweenRules is told is a frame line. Frames are drawn at
// drawwidth::frame, three times a grid line's width, so they need more room than gridClearance
// gives.
constexpr double frameClearance = 0.4;

} // namespace

// Sets both the printer and the cached fontName_ and fontSize_. fitInBox, fitInCell and
// printFitted restore the printer from the cache, so setting the printer alone would let the two
// drift apart.
void Page::font(const QString &faceName, double points) {
    printer_.setFontName(faceName);
    fontName_ = faceName;
    fontSize(points);
}

void Page::fontSize(double points) {
    printer_.setFontSize(points);
    fontSize_ = points;
}

void Page::drawWidth(int pixels) { printer_.setDrawWidth(pixels); }

// The two integer offsets are summed through add before the fractional layout x is added.
double Page::textX(double x) const { return x + add(state.blockOffsetX, state.pageShiftX); }

double Page::textY(double y) const { return y + add(state.blockOffsetY, state.pageShiftY); }

void Page::moveToText(double x, double y, const QString &s) {
    // A place is recorded only outside an ItemPlace and only for non-empty text. The line-by-line
    // text() calls of a fitted item therefore do not add entries beside the item's own.
    if (guidePlaces && !inItem_ && !s.isEmpty())
        guidePlaces->push_back({GuidePlace::Text, fontName_, fontSize_, textX(x), textY(y), s});
    printer_.setCurrentX(textX(x));
    printer_.setCurrentY(textY(y));
}

void Page::text(double x, double y, const QString &s) {
    moveToText(x, y, s);
    printer_.print(s);
}

void Page::columnCharacter(double x, double y, const QString &c) {
    moveToText(x, y, c);
    printer_.printVertical(c);
}

void Page::text(const TextItem &item) {
    fontSize(item.size);
    text(item.x, item.y, QString::fromUtf16(item.text));
}

void Page::number(double x, double y, std::int64_t v) { text(x, y, printedNumber(v)); }

void Page::line(double x1, double y1, double x2, double y2) {
    // Lines take only the line origin, never the block offsets or page shifts that text() adds.
    printer_.line(x1 + state.lineOriginX, y1 + state.lineOriginY, x2 + state.lineOriginX, y2 + state.lineOriginY);
}

void Page::box(const BoxItem &b) {
    // Each corner goes through line() separately, so every end gets the line origin.
    line(b.x1, b.y1, b.x2, b.y1);
    line(b.x2, b.y1, b.x2, b.y2);
    line(b.x2, b.y2, b.x1, b.y2);
    line(b.x1, b.y2, b.x1, b.y1);
}

void Page::rightAlignedAmount(double right, double y, std::int64_t v) {
    // Records the whole amount as one Amount place at its right edge; the text() call below adds
    // no entry of its own.
    const ItemPlace place(*this, GuidePlace::Amount, right, y);
    const double w = printer_.textWidth(plain(v));
    text(right - w, y, fmtAmount(v));
}

void Page::rightAlignedAmountCut(double right, double y, std::int64_t v, std::int64_t divisor) {
    const ItemPlace place(*this, GuidePlace::Amount, right, y);
    // The width is that of the uncut amount, so the cut figure starts where the full one would
    // have started.
    const double w = printer_.textWidth(plain(v));
    // Rounded toward minus infinity: -1,500 in thousands is -2.
    std::int64_t cut = v / divisor;
    // C++ division truncates toward zero, so only negative inexact quotients need the extra step:
    // 1,500 / 1,000 stays 1, while -1,500 gives -1 and is then lowered to -2.
    if (v % divisor != 0 && v < 0)
        --cut;
    text(right - w, y, fmtAmount(cut));
}

void Page::rightAlignedAmount(double right, double y, std::int64_t v, CellSpan cell) {
    amountInCell(right, y, plain(v), fmtAmount(v), cell);
}

void Page::amountInCell(double right, double y, const QString &measured, const QString &printed, CellSpan cell) {
    printFitted(fitInCell(right, measured, printed, cell), y, printed);
}

void Page::textInCell(double x, double y, const QString &s, double cellRight, TextKind kind) {
    // Converts cellRight from line coordinates to text coordinates: add the line origin, step
    // ruleClearance back from the rule, then remove the text offsets. The box is one line tall at
    // the current face and size.
    const double right = cellRight + state.lineOriginX - ruleClearance - add(state.blockOffsetX, state.pageShiftX);
    fitInBox(x, y, s, {x, y, right, y + textLineHeightMm(printFont(fontName_, fontSize_))}, false, kind);
}

Page::TextBox Page::roomBetweenRules(double left, double top, double right, double bottom, unsigned frames) const {
    // A point with line x L prints at L + lineOriginX, and text x T prints at T + offsets, so the
    // text x of the same point is L minus this shift. With every offset at 0 and frames =
    // topFrame, left 139 becomes 139.2 and top 9 becomes 9.4.
    const double shiftX = add(state.blockOffsetX, state.pageShiftX) - state.lineOriginX;
    const double shiftY = add(state.blockOffsetY, state.pageShiftY) - state.lineOriginY;
    auto clear = [&](unsigned side) { return (frames & side) != 0 ? frameClearance : gridClearance; };
    return {left + clear(leftFrame) - shiftX, top + clear(topFrame) - shiftY, right - clear(rightFrame) - shiftX,
            bottom - clear(bottomFrame) - shiftY};
}

void Page::textInBox(double x, double y, const QString &s, const TextBox &box, TextKind kind) {
    fitInBox(x, y, s, box, true, kind);
}

void Page::fitInBox(double x, double y, const QString &s, const TextBox &given, bool twoLines, TextKind kind) {
    // Empty text is still passed to text() to move the printer's position; moveToText records no
    // guide place for it.
    if (s.isEmpty()) {
        text(x, y, s);
        return;
    }
    const double base = fontSize_;
    // The box in the layout's coordinates, cut to the sheet.
    const double shiftX = add(state.blockOffsetX, state.pageShiftX);
    const double shiftY = add(state.blockOffsetY, state.pageShiftY);
    // Clamps each edge so that, once the offsets and sheet::originX/Y are added, it lies between 0
    // and sheet::paperWidth/Height.
    const TextBox box{std::max(given.left, -sheet::originX - shiftX), std::max(given.top, -sheet::originY - shiftY),
                      std::min(given.right, sheet::paperWidth - sheet::originX - shiftX),
                      std::min(given.bottom, sheet::paperHeight - sheet::originY - shiftY)};
    // A guide sheet keeps the whole text, at the page's size, and its box; not the lines it is printed in.
    const ItemPlace place(*this, GuidePlace::Text, x, y);
    // The outer ItemPlace has just pushed an entry with empty text; this fills in the full string
    // and the box with the offsets added.
    if (place.kept()) {
        guidePlaces->back().text = s;
        guidePlaces->back().box = TextBox{box.left + shiftX, box.top + shiftY, box.right + shiftX, box.bottom + shiftY};
    }
    const FittedText fitted = fitText(printer_, fontName_, base, s, box, x, y, twoLines, kind);
    if (fitted.shortened)
        keepShortened(s);
    // Uses the printer directly, not fontSize(), so fontSize_ keeps the page's size and the last
    // line restores it.
    printer_.setFontSize(fitted.size);
    for (const BoxLine &l : fitted.lines)
        text(l.x, l.y, s.mid(l.from, l.to - l.from));
    printer_.setFontSize(base);
}

Page::Fitted Page::fitInCell(double anchor, const QString &measured, const QString &printed, CellSpan cell) {
    const double base = fontSize_;
    // The cell in the layout's coordinates, those of anchor.
    const double shift = add(state.blockOffsetX, state.pageShiftX);
    // The cell's rules are converted from line coordinates into anchor's text coordinates, each
    // narrowed by ruleClearance. For example, with all offsets 0 and cell {30, 60}, lo = 30.35 and
    // hi = 59.65.
    const double lo = cell.left + state.lineOriginX + ruleClearance - shift;
    const double hi = cell.right + state.lineOriginX - ruleClearance - shift;

    // Where the amount starts at size points, if it fits there.
    auto place = [&](double points) -> std::optional<double> {
        printer_.setFontSize(points);
        const double w = printer_.textWidth(printed);
        const double placed = anchor - printer_.textWidth(measured);
        if (placed >= lo && placed + w <= hi)
            return placed;
        const double ended = std::min(anchor, hi) - w;
        if (ended >= lo)
            return ended;
        return std::nullopt;
    };

    printer_.setFontSize(base);
    const double w = printer_.textWidth(printed);
    double ratio = 1;
    if (w > 0) {
        const double m = printer_.textWidth(measured);
        double placedRatio = m > 0 ? (anchor - lo) / m : 1;
        if (w > m)
            placedRatio = std::min(placedRatio, (hi - anchor) / (w - m));
        // Text widths scale with size, so this ratio estimates the scale needed. Example: anchor
        // 50, lo 30, hi 51, measured width 20, printed width 24. The layout place allows
        // min(20/20, 1/4) = 0.25, ending at the edge allows 20/24 ≈ 0.83, and ratio is therefore
        // 0.83.
        ratio = std::max((std::min(anchor, hi) - lo) / w, placedRatio);
    }
    // Nowhere: the smallest size (never larger than the page's), ending at the edge.
    Fitted fitted{0, std::min(base, smallestTenths / 10.0)};
    printer_.setFontSize(fitted.size);
    fitted.x = std::min(anchor, hi) - printer_.textWidth(printed);
    // The first size at which place() succeeds is taken.
    for (double points : sizesToTry(base, ratio))
        if (const auto x = place(points)) {
            fitted = {*x, points};
            break;
        }
    printer_.setFontSize(base);
    return fitted;
}

void Page::printFitted(const Fitted &fitted, double y, const QString &printed) {
    // An exact comparison works here because fitInCell copies the size it tried unchanged into
    // fitted.size.
    if (fitted.size == fontSize_) {
        text(fitted.x, y, printed);
        return;
    }
    // On the baseline of the page's size, with the figures beside it.
    const double drop = textAscentMm(printFont(fontName_, fontSize_)) - textAscentMm(printFont(fontName_, fitted.size));
    printer_.setFontSize(fitted.size);
    text(fitted.x, y + drop, printed);
    printer_.setFontSize(fontSize_);
}

void Page::keepShortened(const QString &s) {
    // A linear search keeps each string once, in the order it was first seen.
    if (std::find(shortened_.begin(), shortened_.end(), s) == shortened_.end())
        shortened_.push_back(s);
}

void Page::noteLeftBlank(const QString &what) {
    if (std::find(leftBlank_.begin(), leftBlank_.end(), what) == leftBlank_.end())
        leftBlank_.push_back(what);
}

void Page::paintPicture(const QImage &image, double width, double height) {
    // After this call the two flags are opposite; before any call both are false.
    overScan_ = !isGuideSheet(image);
    overDrawing_ = !overScan_;
    printer_.paintPicture(image, 0, 0, width, height);
}

Page::TextBox Page::roomInFormBox(const TextBox &box) const {
    if (overScan_)
        return box;
    // Over a scan the box is returned unchanged. Otherwise only the right and bottom edges move
    // in, each by two clearances.
    return {box.left, box.top, box.right - 2 * formRuleClearance, box.bottom - 2 * formRuleClearance};
}

ItemPlace::ItemPlace(Page &page, GuidePlace::Kind kind, double x, double y, double pitch, int boxes, bool negative)
    : page_(page), outer_(page.guidePlaces && !page.inItem_) {
    if (!outer_)
        return;
    page.guidePlaces->push_back(
        {kind, page.fontName_, page.fontSize_, page.textX(x), page.textY(y), {}, pitch, boxes, negative});
    page.inItem_ = true;
}

ItemPlace::ItemPlace(Page &page, double x, double y, const QString &text, const Page::TextBox &box)
    : ItemPlace(page, GuidePlace::Text, x, y) {
    // A nested place has no entry of its own, so there is nothing to fill in.
    if (!outer_)
        return;
    GuidePlace &place = page.guidePlaces->back();
    place.text = text;
    place.box = Page::TextBox{page.textX(box.left), page.textY(box.top), page.textX(box.right), page.textY(box.bottom)};
}

ItemPlace::~ItemPlace() {
    if (outer_)
        page_.inItem_ = false;
}

namespace {

// True for digits mixed with commas, minus signs, blanks and periods, and containing at least one
// digit. Both "" and "-" give false.
bool isFigure(const QString &s) {
    bool digit = false;
    for (const QChar c : s) {
        if (c.isDigit())
            digit = true;
        else if (c != u',' && c != u'-' && c != u' ' && c != u'.')
            return false;
    }
    return digit;
}

} // namespace

QRectF figureInkMm(const QFont &font, const QString &text) {
    if (!isFigure(text))
        return textInkMm(font, text);
    QString withSign = text;
    // isFigure guarantees a digit, so first is a valid index.
    const auto first = std::find_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }) - text.begin();
    if (first > 0 && text.at(first - 1) == u' ')
        withSign[first - 1] = u'-';
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    // Measures 20 variants: each digit 0–9 in every digit place, first with the text as given and
    // then with the blank before the first digit turned into a minus. For " 12", that is " 00"
    // through " 99" and "-00" through "-99". Only the left and right edges are kept.
    for (const QString &t : {text, withSign})
        for (char16_t d = u'0'; d <= u'9'; ++d) {
            QString each = t;
            for (QChar &c : each)
                if (c.isDigit())
                    c = QChar(d);
            const QRectF ink = textInkMm(font, each);
            left = std::min(left, ink.left());
            right = std::max(right, ink.right());
        }
    // The height comes from one string holding every digit and the minus sign, plus a comma when
    // the text has one.
    const QRectF high = textInkMm(font, text.contains(u',') ? QStringLiteral("0123456789,-") : QStringLiteral("0123456789-"));
    return QRectF(QPointF(left, high.top()), QPointF(right, high.bottom()));
}

QRectF digitInkMm(const QFont &font, bool withSign) {
    QRectF ink = figureInkMm(font, QStringLiteral(" 0"));
    if (!withSign)
        ink.setLeft(textWidthMm(font, QStringLiteral(" ")) + figureInkMm(font, QStringLiteral("0")).left());
    const QRectF digits = textInkMm(font, QStringLiteral("0123456789"));
    ink.setTop(digits.top());
    ink.setBottom(digits.bottom());
    return ink;
}

QRectF digitCellMm(const QFont &font, double pitch, bool withSign) {
    const QRectF ink = digitInkMm(font, withSign);
    const double left =
        withSign ? ink.right() + formRuleClearance - pitch : ink.center().x() - pitch / 2;
    return QRectF(left, ink.top() - formRuleClearance, pitch, ink.height() + 2 * formRuleClearance);
}

// 5 gives " 5", 0 gives " 0", and -5 gives "-5".
QString printedNumber(std::int64_t v) { return v < 0 ? plain(v) : QLatin1Char(' ') + plain(v); }

void drawTexts(Page &page, std::span<const TextItem> items) {
    for (const TextItem &item : items)
        page.text(item);
}

void drawLines(Page &page, int width, std::span<const LineItem> lines) {
    page.drawWidth(width);
    for (const LineItem &l : lines)
        page.line(l.x1, l.y1, l.x2, l.y2);
}

void drawBoxes(Page &page, int width, std::span<const BoxItem> boxes) {
    page.drawWidth(width);
    for (const BoxItem &b : boxes)
        page.box(b);
}

// Indexes run from 1 to boxes in a 10-element array, so boxes can be at most 9; d[0] stays 0.
DigitSplit splitDigits(std::int64_t amount, int boxes) {
    DigitSplit d{};
    std::int64_t power = 1;
    for (int j = 1; j < boxes; ++j)
        power *= 10;
    // Digit 1 keeps whatever lies above the row; the others are the remainders, truncated toward zero, so each
    // carries the amount's sign.
    d[1] = static_cast<std::int32_t>(amount / power);
    for (int j = 2; j <= boxes; ++j) {
        const std::int64_t rest = amount % power;
        power /= 10;
        // Example: -1,234 in 3 boxes. power 100 gives d1 = -12; -1234 % 100 = -34 with power 10
        // gives d2 = -3; -1234 % 10 = -4 with power 1 gives d3 = -4.
        d[j] = static_cast<std::int32_t>(rest / power);
    }
    return d;
}

int leadingBoxes(std::int32_t digit1) {
    int lead = 0;
    // Counts figures beyond the first: 5 gives 0, 12 gives 1, -214 gives 2. std::abs takes an
    // int64 so that INT32_MIN does not overflow.
    for (std::int64_t rest = std::abs(std::int64_t{digit1}); rest >= 10; rest /= 10)
        ++lead;
    return lead;
}

int mostLeadingBoxes(int boxes) {
    // With 8 boxes, INT32_MIN splits so that digit 1 is -214, which gives 2.
    return leadingBoxes(splitDigits(std::numeric_limits<std::int32_t>::min(), boxes)[1]);
}

void printDigitBoxes(Page &page, const DigitSplit &digits, int boxes, double x, double pitch, double y, int lastBox,
                     bool absolute) {
    const int most = mostLeadingBoxes(boxes);
    // The place starts `most` pitches left of x and spans lastBox + most boxes, enough for the
    // widest 32-bit amount.
    const ItemPlace place(page, GuidePlace::Digits, x - pitch * most, y, pitch, lastBox + most, !absolute);
    // Over the program's drawing of the form, a digit with its minus sign too wide for its box (digitCellMm) prints at
    // the largest smaller size that keeps it clear of the box's rules, on the baseline and at the right edge of the
    // digits beside it.
    const QString face = page.fontName();
    const double points = page.fontPoints();
    // Measured only once a negative digit prints over the drawing: over a scan nothing moves, and most rows have no
    // negative digit.
    std::optional<QRectF> signedInk;
    const auto signedInkMm = [&] {
        if (!signedInk)
            signedInk = digitInkMm(printFont(face, points), true);
        return *signedInk;
    };
    const double room = pitch - 2 * formRuleClearance;
    auto print = [&](double at, std::int32_t v) {
        const std::int32_t shown = absolute && v < 0 ? -v : v;
        // Prints at the page's size unless the digit is negative, printed over the drawing, and
        // its signed ink is wider than the room.
        if (shown >= 0 || !page.overDrawing() || signedInkMm().width() <= room) {
            page.number(at, y, shown);
            return;
        }
        // Starts just under the page's size on a tenth-of-a-point grid and steps down by 0.1 until
        // the signed ink fits or smallestPoints is reached.
        double size = std::floor(points * 10 - sameLength) / 10;
        while (size > smallestPoints && digitInkMm(printFont(face, size), true).width() > room)
            size -= 0.1;
        const QFont smaller = printFont(face, size);
        const double drop = textAscentMm(printFont(face, points)) - textAscentMm(smaller);
        page.fontSize(size);
        // Shifts x so the smaller ink's right edge meets the right edge of the full-size signed
        // ink, moving down by drop to keep the baseline.
        page.number(at + signedInkMm().right() - digitInkMm(smaller, true).right(), y + drop, shown);
        page.fontSize(points);
    };
    // Digit 1 one figure a box, from the left; each figure keeps the digit's sign, as every box does.
    const std::int32_t first = digits[1];
    const int lead = leadingBoxes(first);
    std::int32_t power = 1;
    for (int k = 0; k < lead; ++k)
        power *= 10;
    bool started = false;
    for (int k = lead; k >= 0; --k, power /= 10) {
        // Example: first = -214, lead = 2. Power 100 gives -2 at x - 2 pitch, 10 gives -1 at x -
        // pitch, and 1 gives -4 at x. Each figure keeps the minus sign because of truncating
        // division and remainder.
        const std::int32_t figure = first / power % 10;
        started = started || figure != 0;
        // With lastBox 0, nothing of digit 1 prints, but started is still updated.
        if (started && lastBox >= 1)
            print(x - pitch * k, figure);
    }
    // started carries over from digit 1, so zeros after the first non-zero figure print.
    for (int j = 2; j <= lastBox; ++j) {
        started = started || digits[j] != 0;
        if (started)
            print(x + pitch * (j - 1), digits[j]);
    }
}

void eraDate(Page &page, const std::array<double, 3> &xs, double y, std::int32_t year, std::int32_t month,
             std::int32_t day) {
    page.number(xs[0], y, year);
    page.number(xs[1], y, month);
    page.number(xs[2], y, day);
}

namespace {

constexpr LineItem headerFrame[] = {{102, 9, 192, 9}, {102, 9, 102, 24}, {192, 9, 192, 24}};
constexpr LineItem headerDividers[] = {{109, 9, 109, 24}, {129, 9, 129, 24}, {139, 9, 139, 24}};
// Three full-width characters at 6 pt would reach the divider at 109; 5.5 pt keeps them inside their cell.
constexpr TextItem headerCaptions[] = {{5.5, 103, 13, u"事　業"}, {5.5, 103, 17, u"年　度"}, {6, 131, 15, u"法人名"}};

} // namespace

void pageHeaderBlock(Page &page, bool withValues) {
    // The box stands at the layout's own place, whatever offsets a page uses for its other items.
    PageState &st = page.state;
    // All six offsets are saved and zeroed, so the header's tables print at their own coordinates;
    // they are restored field by field at the end.
    const std::array<std::int32_t, 6> saved{st.blockOffsetX, st.blockOffsetY, st.pageShiftX,
                                            st.pageShiftY,   st.lineOriginX,  st.lineOriginY};
    st.blockOffsetX = st.blockOffsetY = st.pageShiftX = st.pageShiftY = st.lineOriginX = st.lineOriginY = 0;
    drawLines(page, drawwidth::frame, headerFrame);
    drawLines(page, drawwidth::grid, headerDividers);
    page.font(fontname::mincho, 6);
    drawTexts(page, headerCaptions);
    if (withValues) {
        const auto &n = page.data.companyNumbers;
        page.fontSize(11);
        // Between the 法人名 caption's rule and the frame, from the header's top to the page frame under it.
        page.textInBox(142, 15, page.data.companyTexts[2],
                       page.roomBetweenRules(139, 9, 192, 24, Page::topFrame | Page::rightFrame | Page::bottomFrame));
        page.fontSize(8);
        eraDate(page, {110, 117, 124}, 12, n[3], n[4], n[5]);
        eraDate(page, {110, 117, 124}, 19, n[6], n[7], n[8]);
        // The dots sit between year, month and day on each of the two date lines.
        for (double y : {12.0, 19.0}) {
            page.text(115, y, QStringLiteral("・"));
            page.text(122, y, QStringLiteral("・"));
        }
    }
    st.blockOffsetX = saved[0];
    st.blockOffsetY = saved[1];
    st.pageShiftX = saved[2];
    st.pageShiftY = saved[3];
    st.lineOriginX = saved[4];
    st.lineOriginY = saved[5];
}

void circledOne(Page &page) {
    // The figure is printed at 28 pt over a 30 pt circle, three millimetres to its right.
    page.fontSize(30);
    page.text(12, 12, QStringLiteral("〇"));
    page.fontSize(28);
    page.text(15, 12, QStringLiteral("1"));
}

} // namespace hz
