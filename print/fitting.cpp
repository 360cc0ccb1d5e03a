#include "print/fitting.h"

#include "print/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <utility>

namespace hz {

namespace {

// How far the ink of two glyphs may move against their size from one size to another: the outlines are laid on a grid
// of 1/64 dot and their sizes rounded to the dot.
constexpr double stackSpare = 0.1;
// The longest piece whose ink alone tells whether two lines stand in a box: a character with its marks, an emoji with
// its joiners.
constexpr qsizetype longestPiece = 16;

} // namespace

std::vector<double> sizesToTry(double base, double ratio) {
    std::vector<double> sizes{base};
    const int below = static_cast<int>(std::ceil(base * 10 - sameLength)) - 1; // the largest tenth under base
    // From a ratio of 1 on every size below the page's is tried; the clamp keeps the product a small number.
    const int start = std::min(static_cast<int>(std::floor(std::clamp(ratio, 0.0, 1.0) * base * 10)) + 5, below);
    for (int tenths = start; tenths >= smallestTenths; --tenths)
        sizes.push_back(tenths / 10.0);
    return sizes;
}

namespace {

// A text set into its box: its size, and where it breaks (0: one line of the whole text), its lines placed when it is
// printed; or the lines of a text cut to what fits.
struct Setting {
    double size;
    qsizetype breakAt = 0;
    std::optional<std::vector<BoxLine>> lines = std::nullopt;
};

// The classes of places a text may break into two lines, strongest first, and how much larger than the choice among
// the stronger classes a weaker one must print the text to be taken instead: between two words rather than between
// the parts of a name only where that prints it more than a tenth larger; between the words of a katakana run (the
// dictionary knows few names, and a name read across two lines is worth it only where it saves much) where it
// prints at least a fifth larger; inside a word only where no stronger class fits at any size; after a unit of a lot
// number (１１番|２３号) only where that does not either; anywhere a line may begin and end only where none of those
// fits. Any of them is better than a cut: a reader reads on across 「…１１番」/「２３号…」, but nobody reads a room
// number that was left off.
struct BreakClass {
    BreakPlace place;
    double gain;
    bool orEqual; // taken where at least gain times larger; else only where more than that
};
constexpr double onlyWhereNoneFits = std::numeric_limits<double>::infinity();
constexpr BreakClass breakClasses[] = {
    {BreakPlace::Parts, 1, false},
    {BreakPlace::Words, 1.1, false},
    {BreakPlace::Katakana, 1.2, true},
    {BreakPlace::InsideWord, onlyWhereNoneFits, true},
    {BreakPlace::LotUnit, onlyWhereNoneFits, true},
    {BreakPlace::Anywhere, onlyWhereNoneFits, true},
};
constexpr std::size_t classCount = std::size(breakClasses);

// How much of its size a text gives up for a break of the same class nearer the middle of it.
constexpr double nearMiddleAllowance = 0.05;

// The places of s of each class of breakClasses, nearest the middle of its width first.
std::array<std::vector<qsizetype>, classCount> breakChoices(const std::vector<BreakPlace> &kinds, const QString &s,
                                                            const std::function<double(qsizetype)> &widthTo) {
    const double whole = widthTo(s.size());
    struct Place {
        qsizetype k;
        BreakPlace kind;
        double fromMiddle;
    };
    std::vector<Place> places;
    for (qsizetype k = 1; k < s.size(); ++k)
        places.push_back({k, kinds[std::size_t(k)], std::abs(widthTo(k) - whole / 2)});
    // Of two places as near the middle, the first line takes the longer part.
    std::sort(places.begin(), places.end(), [](const Place &a, const Place &b) {
        if (std::abs(a.fromMiddle - b.fromMiddle) > sameLength)
            return a.fromMiddle < b.fromMiddle;
        return a.k > b.k;
    });
    std::array<std::vector<qsizetype>, classCount> out;
    for (const Place &p : places)
        for (std::size_t c = 0; c < classCount; ++c)
            if (p.kind == breakClasses[c].place)
                out[c].push_back(p.k);
    return out;
}

// setFittingWhole's switch.
bool fittingWhole = false;

// breakPlaces of the texts fitted last: a set of pages prints the company's name and address on each of them.
std::vector<BreakPlace> keptBreakPlaces(const QString &s, TextKind kind) {
    if (fittingWhole)
        return breakPlaces(s, kind);
    struct Kept {
        QString text;
        TextKind kind;
        std::vector<BreakPlace> places;
    };
    constexpr std::size_t keptTexts = 32;
    static std::deque<Kept> kept; // the latest first
    const auto found =
        std::find_if(kept.begin(), kept.end(), [&](const Kept &k) { return k.kind == kind && k.text == s; });
    if (found != kept.end()) {
        std::rotate(kept.begin(), found, found + 1);
        return kept.front().places;
    }
    kept.push_front({s, kind, breakPlaces(s, kind)});
    if (kept.size() > keptTexts)
        kept.pop_back();
    return kept.front().places;
}

// Whether a setting fits: unsure where it turns on an ink known only to within inkTolerance.
enum class Verdict { no, yes, unsure };

Verdict allOf(Verdict a, Verdict b) {
    if (a == Verdict::no || b == Verdict::no)
        return Verdict::no;
    return a == Verdict::unsure || b == Verdict::unsure ? Verdict::unsure : Verdict::yes;
}

// a ≤ b, where a is an ink's edge known to within inkTolerance.
Verdict notPast(double a, double b) {
    if (a <= b - inkTolerance)
        return Verdict::yes;
    return a > b + inkTolerance ? Verdict::no : Verdict::unsure;
}

// A text's width at a smaller size is its width at the page's size scaled by the sizes, give or take the pixel size
// and the advances Qt rounds (well under 2 %): a setting whose widths so scaled exceed its room by more than this
// share cannot fit, and the size's face need not be built to know it.
constexpr double scalingSlack = 0.03;

// Measures the pieces of one text in the page's face at any size, as the printer measures them, and where their ink
// falls. Widths are the printer's own; a text Qt lays out piece by piece (piecesOf) is measured from its pieces,
// which add up to the same widths, and a setting is judged by its pieces' ink; only where that ink leaves it unsure,
// and for the setting printed, is the ink measured whole. Sizes whose widths, scaled from the page's size, cannot
// fit are passed over unmeasured.
class BoxMeasure {
public:
    BoxMeasure(Printer &printer, const QString &face, const QString &s, const TextRoom &box, double base)
        : printer_(printer), face_(face), s_(s), box_(box), base_(base) {
        printer_.setFontSize(base);
        whole_ = printer_.textWidth(s);
        const QFont font = printFont(face, base);
        if (!fittingWhole)
            places_ = piecesOf(font, s);
        if (places_.empty())
            return;
        // Pieces only where they add up to what the printer measures.
        PieceLayout layout(font, s, places_);
        byPieces_ = layout.widthMm(0, s.size()) == whole_;
        if (byPieces_)
            sizes_.emplace(base, Sized{font, std::move(layout)});
    }

    // The width of the whole text at the page's size.
    double whole() const { return whole_; }

    // Two lines stand in the box's height at no size, broken at no place of kinds where a line may break: not even at
    // the smallest size, by the ink of every piece there, with room to spare for what rounding moves at a larger size,
    // as a line's pitch and its glyphs grow with the size. Asked only of a box lower than two lines' full height at the
    // smallest size.
    bool twoLinesNeverStack(const std::vector<BreakPlace> &kinds) {
        if (!byPieces_ || places_.size() < 3)
            return false;
        const double smallest = std::min(base_, smallestTenths / 10.0);
        const double pitch = smallest * mmPerPoint;
        if (pitch + textLineHeightMm(at(base_).font) * smallest / base_ < box_.bottom - box_.top)
            return false;
        const PieceLayout &layout = *at(smallest).layout;
        // The highest ink of the pieces before each place, and the lowest of those from it on.
        const std::size_t count = places_.size() - 1;
        std::vector<double> tops(count + 1, std::numeric_limits<double>::infinity());
        std::vector<double> bottoms(count + 1, -std::numeric_limits<double>::infinity());
        // A run of joined letters is left out: its ink is that of all its outlines, and a bound from fewer pieces
        // still holds.
        std::vector<QRectF> inks(count);
        for (std::size_t i = 0; i < count; ++i)
            if (places_[i + 1] - places_[i] <= longestPiece)
                inks[i] = layout.pieceInkMm(i);
        for (std::size_t i = 0; i < count; ++i)
            tops[i + 1] = inks[i].isNull() ? tops[i] : std::min(tops[i], inks[i].top());
        for (std::size_t i = count; i-- > 0;)
            bottoms[i] = inks[i].isNull() ? bottoms[i + 1] : std::max(bottoms[i + 1], inks[i].bottom());
        double least = std::numeric_limits<double>::infinity();
        for (std::size_t i = 1; i < count; ++i)
            if (kinds[std::size_t(places_[i])] != BreakPlace::Never)
                least = std::min(least, pitch + bottoms[i] - tops[i]);
        return least - (box_.bottom - box_.top + 2 * sameLength + inkTolerance) > stackSpare;
    }

    // Whether a line may begin at k: anywhere where the text is measured whole, else where a piece begins.
    bool isPlace(qsizetype k) const { return !byPieces_ || sizes_.at(base_).layout->isPlace(k); }

    // The width from the text's start to k at the page's size, for telling which breaks lie nearer its middle; to the
    // piece k stands in, where a line cannot break at k.
    double widthTo(qsizetype k) {
        while (!isPlace(k))
            --k;
        return width(base_, 0, k);
    }

    double width(double points, qsizetype from, qsizetype to) {
        if (const PieceLayout *layout = piecesBetween(points, from, to))
            return layout->widthMm(from, to);
        printer_.setFontSize(points);
        return printer_.textWidth(s_.mid(from, to - from));
    }

    // One line of the whole text from x: whether it fits at this size, on the baseline it has at the page's size,
    // moved up or down the least that keeps its ink inside the box's height.
    bool oneLineFits(double points, double x, double y) {
        if (byPieces_ &&
            width(base_, 0, trimmed(0, s_.size())) * points / base_ * (1 - scalingSlack) > box_.right + sameLength - x)
            return false;
        if (const Verdict v = oneLineByPieces(points, x, 0, s_.size()); v != Verdict::unsure)
            return v == Verdict::yes;
        BoxLine l{x, y, 0, s_.size()};
        return oneLine(points, l);
    }

    // The text from from to to on one line from (x, y), placed as oneLine places it, where it fits. Measured whole
    // at once, as the lines of a cut, the only ones asked for, are most often those printed, which are placed by
    // their ink measured whole: their pieces' ink would be measured for nothing.
    std::optional<BoxLine> oneLineIfFits(double points, double x, double y, qsizetype from, qsizetype to) {
        BoxLine l{x, y, from, to};
        return oneLine(points, l) ? std::optional(l) : std::nullopt;
    }

    // The text from from to to on two lines from x broken at k, placed as twoLines places them, where they fit;
    // measured whole at once as oneLineIfFits.
    std::optional<std::vector<BoxLine>> twoLinesIfFit(double points, double x, qsizetype from, qsizetype k,
                                                      qsizetype to) {
        auto [lines, fit] = twoLines(points, x, from, k, to);
        return fit ? std::optional(std::move(lines)) : std::nullopt;
    }

    // The first of breaks at which the text fits on two lines from x at this size; 0 where none does.
    qsizetype twoLinesBreak(double points, double x, const std::vector<qsizetype> &breaks) {
        if (cannotFitTwoLines(points, x, breaks))
            return 0;
        // The places where both lines are narrow enough, found by their widths alone: the first line's grows with
        // the place, the second's shrinks. Where the text has pieces, a line begins only where one does.
        const qsizetype n = s_.size();
        const double room = box_.right - x;
        const qsizetype count = byPieces_ ? qsizetype(places_.size()) - 1 : n;
        const auto placeAt = [&](qsizetype i) { return byPieces_ ? places_[std::size_t(i)] : i; };
        qsizetype lo = 1, hi = count;
        while (lo < hi) {
            const qsizetype i = (lo + hi) / 2, mid = placeAt(i);
            if (width(points, mid, n) - leadingBlank(points, mid, n) <= room + sameLength)
                hi = i;
            else
                lo = i + 1;
        }
        const qsizetype first = placeAt(lo);
        lo = 0, hi = count - 1;
        while (lo < hi) {
            const qsizetype i = (lo + hi + 1) / 2;
            if (width(points, 0, trimmed(0, placeAt(i))) <= room + sameLength)
                lo = i;
            else
                hi = i - 1;
        }
        const qsizetype last = placeAt(lo);
        bool stackAsked = false;
        for (qsizetype k : breaks) {
            if (k < first || k > last || !isPlace(k))
                continue;
            if (!std::exchange(stackAsked, true) && cannotStackTwoLines(points))
                return 0;
            const Verdict v = twoLinesByPieces(points, x, 0, k, n);
            if (v == Verdict::yes || (v == Verdict::unsure && twoLines(points, x, 0, k, n).second))
                return k;
        }
        return 0;
    }

    // The lines of a setting as they print: placed by the ink of each line measured whole.
    std::vector<BoxLine> placed(const Setting &setting, double x, double y) {
        if (setting.lines)
            return *setting.lines;
        if (setting.breakAt > 0)
            return twoLines(setting.size, x, 0, setting.breakAt, s_.size()).first;
        BoxLine l{x, y, 0, s_.size()};
        oneLine(setting.size, l);
        return {l};
    }

    // The most characters of the text from from whose advance fits room, never half of a surrogate pair. Looked for
    // from the line's start by doubling, so that a long text costs no more than the line: each measure of a run
    // measured whole lays out all of it.
    qsizetype fullest(double points, qsizetype from, double room) {
        qsizetype lo = 0, hi = s_.size() - from;
        for (qsizetype step = 1; step < hi; step *= 2) {
            if (width(points, from, from + step) > room + sameLength) {
                hi = step - 1;
                break;
            }
            lo = step;
        }
        while (lo < hi) {
            const qsizetype mid = (lo + hi + 1) / 2;
            if (width(points, from, from + mid) <= room + sameLength)
                lo = mid;
            else
                hi = mid - 1;
        }
        if (lo > 0 && from + lo < s_.size() && s_.at(from + lo - 1).isHighSurrogate())
            --lo;
        return lo;
    }

    // One line at this size from its start, on the baseline it has at the page's size, moved up or down the least
    // that keeps its ink inside the box's height (a layout's place may set a text on its row's rule); false where it
    // does not fit even so.
    bool oneLine(double points, BoxLine &l) {
        l.y += ascent(base_) - ascent(points);
        const QRectF ink = inkOf(points, l.from, l.to);
        const QRectF r = ink.translated(l.x, l.y);
        if (!r.isEmpty() && r.height() <= box_.bottom - box_.top) {
            if (r.top() < box_.top)
                l.y += box_.top - r.top();
            else if (r.bottom() > box_.bottom)
                l.y -= r.bottom() - box_.bottom;
        }
        return fits(points, l, ink);
    }

    // The text from from to to on two lines from x broken at k, one em apart, their ink together in the middle of
    // the box's height, each that begins with an opening bracket set without its blank half; and whether both fit.
    std::pair<std::vector<BoxLine>, bool> twoLines(double points, double x, qsizetype from, qsizetype k, qsizetype to) {
        const double pitch = points * mmPerPoint;
        const QRectF firstInk = inkOf(points, from, k);
        const QRectF secondInk = inkOf(points, k, to);
        const QRectF both = firstInk.united(secondInk.translated(0, pitch));
        const double top = (box_.top + box_.bottom - both.height()) / 2 - both.top();
        std::vector<BoxLine> lines{{x - leadingBlank(points, from, k), top, from, k},
                                   {x - leadingBlank(points, k, to), top + pitch, k, to}};
        const bool fit = fits(points, lines[0], firstInk) && fits(points, lines[1], secondInk);
        return {std::move(lines), fit};
    }

private:
    struct Sized {
        QFont font;
        std::optional<PieceLayout> layout;
    };
    Sized &at(double points) {
        auto it = sizes_.find(points);
        if (it == sizes_.end()) {
            it = sizes_.emplace(points, Sized{printFont(face_, points), std::nullopt}).first;
            if (byPieces_)
                it->second.layout.emplace(it->second.font, s_, places_);
        }
        return it->second;
    }
    // The pieces at this size, where the text from from to to is measured by them.
    const PieceLayout *piecesBetween(double points, qsizetype from, qsizetype to) {
        if (!byPieces_)
            return nullptr;
        const PieceLayout &layout = *at(points).layout;
        return layout.isPlace(from) && layout.isPlace(to) ? &layout : nullptr;
    }

    double ascent(double points) { return textAscentMm(at(points).font); }
    QRectF inkOf(double points, qsizetype from, qsizetype to) {
        return textInkMm(at(points).font, s_.mid(from, to - from));
    }
    qsizetype trimmed(qsizetype from, qsizetype to) const {
        while (to > from && s_.at(to - 1).isSpace())
            --to;
        return to;
    }

    // The blank half of an opening bracket that begins a line: a line of two set from it begins at its ink.
    double leadingBlank(double points, qsizetype from, qsizetype to) {
        if (from >= to || !QStringView(u"（「『【〔").contains(s_.at(from)))
            return 0;
        return width(points, from, from + 1) / 2;
    }

    // The line at this size from (x, y) keeps its ink (ink, where it prints from its own corner) inside the box and
    // its advance, a blank half of its opening bracket and blanks at its end aside, ends by the right side.
    bool fits(double points, const BoxLine &l, const QRectF &ink) {
        if (!advanceFits(points, l))
            return false;
        const QRectF r = ink.translated(l.x, l.y);
        return r.isEmpty() || (r.left() >= box_.left - sameLength && r.right() <= box_.right + sameLength &&
                               r.top() >= box_.top - sameLength && r.bottom() <= box_.bottom + sameLength);
    }
    bool advanceFits(double points, const BoxLine &l) {
        return l.x + leadingBlank(points, l.from, l.to) >= box_.left - sameLength &&
               l.x + width(points, l.from, trimmed(l.from, l.to)) <= box_.right + sameLength;
    }

    // What the pieces' ink says of lines whose advances fit: each line's ink inside the box across, and the lines'
    // ink together no higher than the box, as oneLine and twoLines move it into the box's height where it is not.
    Verdict inkByPieces(const std::vector<std::pair<BoxLine, QRectF>> &lines, double pitch) {
        Verdict v = Verdict::yes;
        QRectF both;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto &[l, ink] = lines[i];
            if (ink.isNull())
                continue;
            if (ink.width() <= inkTolerance || ink.height() <= inkTolerance)
                return Verdict::unsure;
            v = allOf(v, allOf(notPast(box_.left - sameLength, l.x + ink.left()),
                               notPast(l.x + ink.right(), box_.right + sameLength)));
            both = both.united(ink.translated(0, pitch * double(i)));
        }
        if (both.isNull())
            return v;
        const double height = box_.bottom - box_.top;
        if (both.height() <= height - inkTolerance)
            return v;
        return allOf(v, both.height() > height + 2 * sameLength + inkTolerance ? Verdict::no : Verdict::unsure);
    }
    Verdict oneLineByPieces(double points, double x, qsizetype from, qsizetype to) {
        const PieceLayout *layout = piecesBetween(points, from, to);
        if (!layout)
            return Verdict::unsure;
        const BoxLine l{x, 0, from, to};
        if (!advanceFits(points, l))
            return Verdict::no;
        return inkByPieces({{l, layout->inkMm(from, to)}}, 0);
    }
    Verdict twoLinesByPieces(double points, double x, qsizetype from, qsizetype k, qsizetype to) {
        const PieceLayout *layout = piecesBetween(points, from, to);
        if (!layout || !layout->isPlace(k))
            return Verdict::unsure;
        const BoxLine first{x - leadingBlank(points, from, k), 0, from, k};
        const BoxLine second{x - leadingBlank(points, k, to), 0, k, to};
        if (!advanceFits(points, first) || !advanceFits(points, second))
            return Verdict::no;
        return inkByPieces({{first, layout->inkMm(from, k)}, {second, layout->inkMm(k, to)}}, points * mmPerPoint);
    }

    // No break lets two lines stand in the box's height at this size, by the ink of two pieces alone: the lines' ink
    // reaches at least from the top of the first piece's to the bottom of the last's a line lower, wherever the text
    // breaks. So a box too low for two lines costs two pieces' ink at a size, not every piece's.
    bool cannotStackTwoLines(double points) { return stackExcess(points) > 0; }

    // By how much the two pieces' reach exceeds the most the box's height takes; -infinity where they tell nothing.
    double stackExcess(double points) {
        if (!byPieces_ || places_.size() < 3)
            return -std::numeric_limits<double>::infinity();
        // Not of a run of joined letters, whose ink is that of all its outlines.
        const std::size_t end = places_.size() - 2;
        if (places_[1] - places_[0] > longestPiece || places_[end + 1] - places_[end] > longestPiece)
            return -std::numeric_limits<double>::infinity();
        const PieceLayout &layout = *at(points).layout;
        const QRectF first = layout.pieceInkMm(0), last = layout.pieceInkMm(end);
        if (first.isNull() || last.isNull())
            return -std::numeric_limits<double>::infinity();
        const double reach = points * mmPerPoint + last.bottom() - first.top();
        return reach - (box_.bottom - box_.top + 2 * sameLength + inkTolerance);
    }

    // No break of breaks lets both lines' advances fit at this size, by their widths at the page's size scaled.
    bool cannotFitTwoLines(double points, double x, const std::vector<qsizetype> &breaks) {
        if (!byPieces_)
            return false;
        const qsizetype n = s_.size();
        if (need_.empty())
            need_.assign(std::size_t(n) + 1, -1);
        double least = std::numeric_limits<double>::infinity();
        for (const qsizetype k : breaks) {
            if (!isPlace(k))
                continue;
            double &need = need_[std::size_t(k)];
            if (need < 0)
                need = std::max(width(base_, 0, trimmed(0, k)) - leadingBlank(base_, 0, k),
                                width(base_, k, trimmed(k, n)) - leadingBlank(base_, k, n));
            least = std::min(least, need);
        }
        return least * points / base_ * (1 - scalingSlack) > box_.right + sameLength - x;
    }

    Printer &printer_;
    const QString &face_;
    const QString &s_;
    const TextRoom &box_;
    const double base_;
    std::vector<qsizetype> places_;
    double whole_ = 0;
    bool byPieces_ = false;
    std::map<double, Sized> sizes_;
    std::vector<double> need_; // at the page's size, by break: the wider line's advance from its start, or -1
};

} // namespace

void setFittingWhole(bool whole) { fittingWhole = whole; }

FittedText fitText(Printer &printer, const QString &face, double base, const QString &s, const TextRoom &box, double x,
                   double y, bool twoLines, TextKind kind) {
    BoxMeasure measure(printer, face, s, box, base);
    const double startX = std::max(x, box.left);
    const double room = box.right - startX;
    const double whole = measure.whole();
    const std::vector<double> sizes = sizesToTry(base, whole > 0 ? (twoLines ? 2 : 1) * room / whole : 1);
    const auto tried = [&](double most, double least) {
        return std::views::filter(
            sizes, [=](double points) { return points <= most + sameLength && points >= least - sameLength; });
    };

    // The largest size from most down to least at which the text fits on one line.
    const auto oneLine = [&](double most, double least) -> std::optional<Setting> {
        for (double points : tried(most, least))
            if (measure.oneLineFits(points, startX, y))
                return Setting{points};
        return std::nullopt;
    };
    // The largest size from most down to least at which it fits on two lines broken at one of breaks, the first of
    // them where both fit at that size.
    const auto brokenAt = [&](const std::vector<qsizetype> &breaks, double most,
                              double least) -> std::optional<Setting> {
        if (!breaks.empty())
            for (double points : tried(most, least))
                if (const qsizetype k = measure.twoLinesBreak(points, startX, breaks); k > 0)
                    return Setting{points, k};
        return std::nullopt;
    };
    // The best break of one class: at the largest size, then a place nearer the middle where that costs the text no
    // more than a twentieth of its size. Whether a line fits often turns on a stroke of one character a hair lower
    // than the others: so 役員給与の損金不算入額 does not print 「役員」 over the rest for a tenth of a point.
    const auto bestOf = [&](const std::vector<qsizetype> &breaks, double least) -> std::optional<Setting> {
        std::optional<Setting> best = brokenAt(breaks, base, least);
        if (!best)
            return best;
        const auto used = std::find(breaks.begin(), breaks.end(), best->breakAt);
        const std::vector<qsizetype> nearer(breaks.begin(), used);
        if (std::optional<Setting> closer =
                brokenAt(nearer, best->size, std::max(best->size * (1 - nearMiddleAllowance), least)))
            return closer;
        return best;
    };

    // A setting as it prints: its lines placed by their ink measured whole.
    const auto asPrinted = [&](const Setting &setting, bool shortened) {
        return FittedText{setting.size, measure.placed(setting, startX, y), shortened};
    };

    // What fits at the smallest size: two lines where the box holds them, else one. Each line ends where a reader may
    // stop before the edge, the next filling from there, so that what is printed says nothing false: …ビル１２階 cut
    // to …ビル, not to …ビル１, the first floor; 「…三丁目」/「２８番地５…」, not 「…三丁目２８番」/「地５…」. Ending a
    // line a few characters early loses nothing a reader could use, as the text is cut anyway.
    const auto cutToFit = [&](const std::vector<BreakPlace> &places) {
        Setting cut{std::min(base, smallestTenths / 10.0)};
        // Blanks that end a line take no room on it: a break at them falls after them.
        const auto pastBlanks = [&](qsizetype k) {
            while (k > 0 && k < s.size() && s.at(k).isSpace())
                ++k;
            return k;
        };
        const qsizetype edge = pastBlanks(measure.fullest(cut.size, 0, room));
        const qsizetype firstEnd = twoLines ? readersEnd(places, 0, edge) : edge;
        const qsizetype secondEdge = pastBlanks(firstEnd + measure.fullest(cut.size, firstEnd, room));
        const qsizetype secondEnd = readersEnd(places, firstEnd, secondEdge);
        if (twoLines && firstEnd > 0 && secondEnd > firstEnd)
            cut.lines = measure.twoLinesIfFit(cut.size, startX, 0, firstEnd, secondEnd);
        if (!cut.lines && edge > 0)
            if (const std::optional<BoxLine> line =
                    measure.oneLineIfFits(cut.size, startX, y, 0, readersEnd(places, 0, edge)))
                cut.lines = {{*line}};
        if (!cut.lines)
            cut.lines.emplace();
        return cut;
    };
    // One line where it fits at the page's size; else the strongest class of break that prints the text as large as
    // breakClasses asks, and one line where that prints it as large. Inside a word, a lot number or what reads as one
    // only where nothing stronger fits, one line included. Only where nothing fits whole at the smallest size is the
    // text cut, where a reader may stop.
    std::optional<Setting> chosen = oneLine(base, 0);
    if (chosen && (chosen->size >= base - sameLength || !twoLines || s.size() < 2))
        return asPrinted(*chosen, false);
    const std::vector<BreakPlace> places = keptBreakPlaces(s, kind);
    if (twoLines && s.size() > 1 && !measure.twoLinesNeverStack(places)) {
        const std::optional<Setting> single = std::move(chosen);
        chosen.reset();
        const auto choices = breakChoices(places, s, [&](qsizetype k) { return measure.widthTo(k); });
        for (std::size_t c = 0; c < classCount; ++c) {
            const BreakClass &cls = breakClasses[c];
            const double least = chosen ? chosen->size * cls.gain : std::isinf(cls.gain) && single ? cls.gain : 0;
            if (least > base + sameLength)
                continue;
            std::optional<Setting> found = bestOf(choices[c], least);
            if (found &&
                (!chosen || (cls.orEqual ? found->size >= least - sameLength : found->size > least + sameLength)))
                chosen = std::move(found);
        }
        if (single && (!chosen || single->size >= chosen->size - sameLength))
            chosen = single;
    }
    bool shortened = false;
    if (!chosen) {
        Setting cut = cutToFit(places);
        qsizetype printed = 0;
        for (const BoxLine &l : *cut.lines)
            printed += l.to - l.from;
        shortened = printed < s.size();
        chosen = std::move(cut);
    }
    return asPrinted(*chosen, shortened);
}

} // namespace hz
