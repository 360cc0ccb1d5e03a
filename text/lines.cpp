#include "text/lines.h"

#include <QFontMetricsF>
#include <QHash>
#include <QStringView>

#include <cmath>

namespace hz {

namespace {

bool isBlank(QChar c) { return c.isSpace() && c != u'\n'; }

// How many code units the character at s[k] takes: a surrogate pair is one character.
qsizetype unitsAt(QStringView s, qsizetype k) {
    return k + 1 < s.size() && s[k].isHighSurrogate() && s[k + 1].isLowSurrogate() ? 2 : 1;
}

// A paragraph measured for its lines. Measuring a stretch in the font costs as much as the stretch is long, so a line
// is first found by its characters' advances summed (each character measured alone once a call), then settled by
// measuring that line whole, as the widget measures it: where an advance changes with the neighbours (a kerned pair,
// a tab, a joining letter), the end moves a character at a time until the whole line's measure agrees.
class Paragraph {
public:
    Paragraph(QStringView text, const QFontMetricsF &metrics, QHash<char32_t, double> &advances, double width)
        : text_(text), metrics_(metrics), width_(width), sums_(std::size_t(text.size()) + 1, 0.0) {
        for (qsizetype k = 0; k < text.size();) {
            const qsizetype units = unitsAt(text, k);
            const char32_t c = units == 2 ? QChar::surrogateToUcs4(text[k], text[k + 1]) : text[k].unicode();
            auto it = advances.constFind(c);
            if (it == advances.cend())
                it = advances.insert(c, metrics.horizontalAdvance(text.sliced(k, units).toString()));
            // Inside a pair the sum stands where the pair begins: no line ends there.
            if (units == 2)
                sums_[std::size_t(k + 1)] = sums_[std::size_t(k)];
            sums_[std::size_t(k + units)] = sums_[std::size_t(k)] + *it;
            k += units;
        }
    }

    // The end of the longest line from start on that fits, one character at least: where the paragraph ends if the
    // rest fits.
    qsizetype edgeFrom(qsizetype start) const {
        const qsizetype first = start + unitsAt(text_, start);
        qsizetype edge = first;
        while (edge < text_.size() && fitsBySum(start, next(edge)))
            edge = next(edge);
        while (edge > first && !fits(start, edge))
            edge = previous(edge, start);
        while (edge < text_.size() && fits(start, next(edge)))
            edge = next(edge);
        return edge;
    }

private:
    qsizetype next(qsizetype k) const { return k + unitsAt(text_, k); }
    qsizetype previous(qsizetype k, qsizetype start) const {
        return k - 2 >= start && text_[k - 1].isLowSurrogate() && text_[k - 2].isHighSurrogate() ? k - 2 : k - 1;
    }
    // Rounded up as the widget rounds a line's width, so a line laid out here never wraps again in the widget.
    bool fitsBySum(qsizetype from, qsizetype to) const {
        return std::ceil(sums_[std::size_t(to)] - sums_[std::size_t(from)]) <= width_;
    }
    bool fits(qsizetype from, qsizetype to) const {
        return std::ceil(metrics_.horizontalAdvance(text_.sliced(from, to - from).toString())) <= width_;
    }

    QStringView text_;
    const QFontMetricsF &metrics_;
    double width_;
    std::vector<double> sums_; // the advances of the characters before each code unit, summed
};

} // namespace

std::vector<qsizetype> lineEnds(const QString &s, const QFont &font, double width, TextKind kind) {
    const QFontMetricsF metrics(font);
    QHash<char32_t, double> advances;
    std::vector<qsizetype> ends;
    qsizetype from = 0;
    while (from <= s.size()) {
        qsizetype stop = s.indexOf(u'\n', from);
        if (stop < 0)
            stop = s.size();
        const QString paragraph = s.sliced(from, stop - from);
        const std::vector<BreakPlace> places = breakPlaces(paragraph, kind);
        const Paragraph measured(paragraph, metrics, advances, width);
        for (qsizetype start = 0; start < paragraph.size();) {
            qsizetype edge = measured.edgeFrom(start);
            // Blanks at a line's end hang past the width.
            while (edge < paragraph.size() && isBlank(paragraph.at(edge)))
                ++edge;
            if (edge >= paragraph.size())
                break;
            qsizetype end = readersEnd(places, start, edge);
            if (end <= start)
                end = edge;
            ends.push_back(from + end);
            start = end;
        }
        if (stop == s.size())
            break;
        ends.push_back(stop);
        from = stop + 1;
    }
    return ends;
}

QString inLines(const QString &s, const QFont &font, double width, TextKind kind) {
    QString out;
    qsizetype from = 0;
    for (const qsizetype end : lineEnds(s, font, width, kind)) {
        // The blanks that hang past the width are left off: a widget would measure them, find the line too wide
        // and wrap it again.
        QStringView line = QStringView(s).sliced(from, end - from);
        while (!line.isEmpty() && line.back() != u'\n' && line.back().isSpace())
            line.chop(1);
        out += line;
        out += u'\n';
        from = end < s.size() && s.at(end) == u'\n' ? end + 1 : end;
    }
    out += QStringView(s).sliced(from);
    return out;
}

} // namespace hz
