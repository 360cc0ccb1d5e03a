#pragma once

// Texts written with the places where they break marked, for the tests of where a text breaks.

#include "text/japanese_text.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace hz::test {

// The text with "‖" where it may break between two parts of what it names, "|" between two words and "/" between
// two words of a katakana run.
inline QString marked(const QString &s) {
    const std::vector<BreakPlace> places = breakPlaces(s);
    QString out;
    for (qsizetype k = 0; k < s.size(); ++k) {
        if (places[std::size_t(k)] == BreakPlace::Parts)
            out += u'‖';
        else if (places[std::size_t(k)] == BreakPlace::Words)
            out += u'|';
        else if (places[std::size_t(k)] == BreakPlace::Katakana)
            out += u'/';
        out += s.at(k);
    }
    return out;
}

// A text as marked would mark it, and what kind of text it is.
struct MarkedText {
    const char *kind;
    const char16_t *text;
};

// Each text, without its marks, is marked as it is.
inline void expectMarked(std::span<const MarkedText> cases) {
    for (const MarkedText &c : cases) {
        const QString expected = QString::fromUtf16(c.text);
        const QString text = QString(expected).remove(u'‖').remove(u'|').remove(u'/');
        EXPECT_EQ(marked(text).toStdString(), expected.toStdString()) << c.kind;
    }
}

// The text of marked without its marks.
inline QString unmarkedText(const char16_t *marked) {
    return QString::fromUtf16(marked).remove(u'‖').remove(u'|').remove(u'/');
}

// Where a text cut short with its edge right after edge ends: readersEnd from the text's start.
inline std::string cutEnd(const QString &s, const QString &edge) {
    const qsizetype k = s.indexOf(edge) + edge.size();
    return s.left(readersEnd(breakPlaces(s), 0, k)).toStdString();
}

// Each of the program's own sentences, read as prose, written with "^" where a reader never ends a line and "|" where
// one may: a reader's line may end at each "|" (a place of Katakana or stronger) and at no "^".
inline void expectProseMarked(std::span<const char16_t *const> cases) {
    for (const char16_t *c : cases) {
        const QString withMarks = QString::fromUtf16(c);
        QString text;
        std::vector<std::pair<qsizetype, bool>> expected;
        for (const QChar ch : withMarks) {
            if (ch == u'^' || ch == u'|')
                expected.emplace_back(text.size(), ch == u'|');
            else
                text += ch;
        }
        const std::vector<BreakPlace> places = breakPlaces(text, TextKind::prose);
        for (const auto &[k, mayEnd] : expected)
            EXPECT_EQ(places[std::size_t(k)] >= BreakPlace::Katakana, mayEnd)
                << "「" << text.left(k).toStdString() << "」/「" << text.mid(k).toStdString() << "」";
    }
}

} // namespace hz::test
