// The captions a page sets on several lines, or top to bottom in two columns, end each line where a word ends, as the
// break rules read the whole caption: a reader never finds a word cut in two at a line's end.

#include "text/japanese_text.h"
#include "print/pages.h"
#include "tests/print/page_checks.h"
#include "tests/support/fixture.h"
#include "tests/support/print_support.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace hz::test {
namespace {

constexpr double mmPerPoint = 25.4 / 72;

bool isBlank(QChar c) { return c == u' ' || c == u'\u3000'; }

QString withoutBlanks(QString s) {
    s.removeIf(isBlank);
    return s;
}

// A text that reads as words: it holds kanji or kana, unlike a number, a formula or a fraction's bar.
bool readsAsWords(const QString &s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3041 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF);
    });
}

// How the break rules read the place between the two parts of a caption, and whether a word ends there.
struct Junction {
    QString caption;
    qsizetype place;
    bool atWordsEnd() const { return breakPlaces(caption, TextKind::prose)[std::size_t(place)] >= BreakPlace::Katakana; }
};

Junction junction(const QString &before, const QString &after) {
    const QString first = withoutBlanks(before);
    return {first + withoutBlanks(after), first.size()};
}

std::string shown(const QString &page, const QString &upper, const QString &lower) {
    return QStringLiteral("%1: 「%2」/「%3」").arg(page, upper, lower).toStdString();
}

// A rule of the page that runs across x at a height between top and bottom (horizontal), or down y between left and
// right (vertical).
bool ruleBetween(const PrintJobLog &job, bool horizontal, double from, double to, double low, double high) {
    for (const PrintOp &l : job.lines()) {
        if (horizontal && l.y == l.y2 && l.y > from && l.y < to && std::min(l.x, l.x2) < high &&
            std::max(l.x, l.x2) > low)
            return true;
        if (!horizontal && l.x == l.x2 && l.x > from && l.x < to && std::min(l.y, l.y2) < high &&
            std::max(l.y, l.y2) > low)
            return true;
    }
    return false;
}

// Two texts of the page set one under the other in one cell: the lower one begins within a line's height under
// the upper one, their ink overlaps across, and no rule runs between them.
struct Lines {
    PrintOp upper;
    PrintOp lower;
};

std::vector<Lines> linesOfOneCell(const PrintJobLog &job) {
    std::vector<std::pair<PrintOp, QRectF>> texts;
    for (const PrintOp &t : job.texts())
        if (!t.vertical && readsAsWords(t.text))
            texts.emplace_back(t, inkRect(t));
    std::vector<Lines> found;
    for (const auto &[lower, below] : texts) {
        const PrintOp *upper = nullptr;
        double nearest = 0;
        for (const auto &[t, above] : texts) {
            const double gap = below.top() - above.bottom();
            const double left = std::max(above.left(), below.left());
            const double right = std::min(above.right(), below.right());
            if (&t == &lower || gap < -0.2 || gap > t.size * mmPerPoint * 1.2 || left >= right)
                continue;
            if (withoutBlanks(t.text).size() == 1 && withoutBlanks(lower.text).size() == 1)
                continue; // a column set one character under another
            if (ruleBetween(job, true, above.bottom() - 0.3, below.top() + 0.3, left, right))
                continue;
            if (!upper || gap < nearest) {
                upper = &t;
                nearest = gap;
            }
        }
        if (upper)
            found.push_back({*upper, lower});
    }
    return found;
}

// Texts set one under the other in one cell that are not lines of one caption.
struct NotOneCaption {
    const char16_t *page;
    const char16_t *upper;
    const char16_t *lower;
};
const NotOneCaption notOneCaption[] = {
    // 別表二's three verdicts, each a choice of its own, one of them circled.
    {u"別表二", u"同    族    会    社", u"非同族の同族会社"},
    {u"別表二", u"非同族の同族会社", u"非  同  族  会  社"},
};

// Lines a form itself ends between a word and its particle or the する after it, which the break rules keep together:
// the page sets the caption as the form prints it.
const NotOneCaption formsOwnBreaks[] = {
    {u"別表十一", u"債権等に該当", u"しないものの額"},
    {u"別表十一", u"個別評価の対象", u"となった売掛"},
    {u"別表十一", u"実質的に債権", u"とみられない"},
};

bool listed(std::span<const NotOneCaption> table, const QString &page, const Lines &l) {
    return std::any_of(table.begin(), table.end(), [&](const NotOneCaption &n) {
        return page == QString::fromUtf16(n.page) && l.upper.text == QString::fromUtf16(n.upper) &&
               l.lower.text == QString::fromUtf16(n.lower);
    });
}

class CaptionLines : public HzTest {};

TEST_F(CaptionLines, EveryCaptionSetOnSeveralLinesEndsEachLineWhereAWordEnds) {
    std::set<std::string> read;
    for (const PageSpec &entry : pageSpecs()) {
        const QString page = QString::fromUtf16(entry.caption);
        PrintData data;
        PageState state;
        for (const Lines &l : linesOfOneCell(recordPage(page, data, state))) {
            if (listed(notOneCaption, page, l))
                continue;
            read.insert(shown(page, l.upper.text, l.lower.text));
            // The form's own breaks are set as it prints them; the rules still keep those words together.
            EXPECT_NE(junction(l.upper.text, l.lower.text).atWordsEnd(), listed(formsOwnBreaks, page, l))
                << shown(page, l.upper.text, l.lower.text) << " breaks inside a word";
        }
    }
    // The texts read above are those a reader takes for the lines of one caption.
    for (const auto &[page, upper, lower] :
         {std::tuple{u"別表七", u"欠損金又は災害損失金及び私財提供等が", u"あった場合の欠損金の損金算入に関する明細書"},
          std::tuple{u"別表四", u"損金の額に算入した附帯税", u"加算金、延滞金及び過怠税"},
          std::tuple{u"別表十一", u"個別評価の対象", u"となった売掛"},
          std::tuple{u"別表六", u"①について課される", u"所    得    税    額"}})
        EXPECT_TRUE(read.count(shown(QString::fromUtf16(page), QString::fromUtf16(upper), QString::fromUtf16(lower))))
            << QString::fromUtf16(upper).toStdString();
}

// A caption set top to bottom in two columns side by side: the page and the columns in the order they are read.
struct ColumnCaption {
    const char16_t *page;
    double firstX;
    const char16_t *first;
    double secondX;
    const char16_t *second;
    // Where the rules do not read the place between the columns as a word's end, why it is there; else nullptr.
    const char *why = nullptr;
};
const ColumnCaption columnCaptions[] = {
    {u"別表七", 26, u"災害により", 28, u"生じた損失の額",
     "the rules take 生 for a word of one character that joins により, where 生じた is one word"},
    {u"別表十一", 111.5, u"当期前３年以内に開始した各事業年度設立事業年度である", 114.5,
     u"場合には当該事業年度の貸倒による損失の額等の合計額"},
    {u"別五（二）", 34, u"その他", 32, u"のもの",
     "その他の / もの would end where a word does, but four characters do not fit the row's height at 5 pt"},
};

// The characters a page sets at x, one under another, top to bottom, with their ink.
std::map<double, std::vector<std::pair<PrintOp, QRectF>>> columnsOf(const PrintJobLog &job) {
    std::map<double, std::vector<std::pair<PrintOp, QRectF>>> columns;
    for (const PrintOp &t : job.texts())
        if (t.text.size() == 1 && !isBlank(t.text.front()))
            columns[t.x].emplace_back(t, inkRect(t));
    for (auto &[x, column] : columns)
        std::sort(column.begin(), column.end(), [](const auto &a, const auto &b) { return a.first.y < b.first.y; });
    return columns;
}

QString columnText(const std::vector<std::pair<PrintOp, QRectF>> &column) {
    QString s;
    for (const auto &[t, ink] : column)
        s += t.text;
    return s;
}

TEST_F(CaptionLines, ACaptionSetInTwoColumnsBreaksWhereAWordEnds) {
    for (const PageSpec &entry : pageSpecs()) {
        const QString page = QString::fromUtf16(entry.caption);
        PrintData data;
        PageState state;
        const PrintJobLog job = recordPage(page, data, state);
        const auto columns = columnsOf(job);
        // Two columns of characters side by side in one cell, less than a character apart, are one caption, and
        // the table above has it. A character drawn over another (a digit in its circle) is not a column beside it.
        std::set<std::pair<double, double>> sideBySide;
        for (auto a = columns.begin(); a != columns.end(); ++a)
            for (auto b = std::next(a); b != columns.end(); ++b)
                for (const auto &[s, left] : a->second)
                    for (const auto &[t, right] : b->second) {
                        const double gap = right.left() - left.right();
                        const double top = std::max(left.top(), right.top());
                        const double bottom = std::min(left.bottom(), right.bottom());
                        if (gap > -0.5 && gap < t.size * mmPerPoint && top < bottom &&
                            !ruleBetween(job, false, left.right(), right.left(), top, bottom))
                            sideBySide.insert({a->first, b->first});
                    }
        std::set<std::pair<double, double>> listed;
        for (const ColumnCaption &c : columnCaptions) {
            if (page != QString::fromUtf16(c.page))
                continue;
            SCOPED_TRACE(QString::fromUtf16(c.first).toStdString());
            listed.insert({std::min(c.firstX, c.secondX), std::max(c.firstX, c.secondX)});
            ASSERT_TRUE(columns.count(c.firstX) && columns.count(c.secondX));
            EXPECT_TRUE(columnText(columns.at(c.firstX)).contains(QString::fromUtf16(c.first)));
            EXPECT_TRUE(columnText(columns.at(c.secondX)).contains(QString::fromUtf16(c.second)));
            if (!c.why) {
                EXPECT_TRUE(junction(QString::fromUtf16(c.first), QString::fromUtf16(c.second)).atWordsEnd())
                    << shown(page, QString::fromUtf16(c.first), QString::fromUtf16(c.second))
                    << " breaks inside a word";
            }
        }
        EXPECT_EQ(sideBySide, listed) << page.toStdString();
    }
}

} // namespace
} // namespace hz::test
