// Every label of every window that sets its text on several lines, at a "\n" or where it wraps the text to its width,
// ends each line where a word ends, as the break rules read the text.

#include "app/Form1.h"
#include "company/Form17.h"
#include "company/Form19.h"
#include "company/Form2.h"
#include "company/Form21.h"
#include "maintenance/Form10.h"
#include "print/Form12.h"
#include "text/japanese_text.h"
#include "schedules/core/Form11.h"
#include "schedules/core/Form18.h"
#include "schedules/core/Form20.h"
#include "schedules/core/Form3.h"
#include "schedules/core/Form4.h"
#include "schedules/core/Form5.h"
#include "schedules/core/Form6.h"
#include "schedules/more/Form13.h"
#include "schedules/more/Form14.h"
#include "schedules/more/Form15.h"
#include "schedules/more/Form16.h"
#include "schedules/more/Form7.h"
#include "schedules/more/Form8.h"
#include "tests/support/fixture.h"

#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QTextLayout>

#include <set>
#include <string>
#include <vector>

namespace hz::test {
namespace {

// The width a label lays its text out in, as the label takes it: inside its margin and indent.
int textWidth(const QLabel &l) {
    int width = l.contentsRect().width() - 2 * l.margin();
    int indent = l.indent();
    if (indent < 0 && l.frameWidth() > 0)
        indent = l.fontMetrics().horizontalAdvance(u'x') / 2 - l.margin();
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
        width -= indent * ((align & Qt::AlignLeft ? 1 : 0) + (align & Qt::AlignRight ? 1 : 0));
    }
    return width;
}

// A paragraph of a label, and the places where a line of it ends before its end.
struct Paragraph {
    QString text;
    std::vector<qsizetype> lineEnds;
};

// The label's paragraphs as it sets them: its lines are the pieces between "\n"s, each wrapped to the label's width
// where the label wraps; an empty line ends a paragraph.
std::vector<Paragraph> paragraphsOf(const QLabel &l) {
    std::vector<Paragraph> paragraphs(1);
    for (const QString &line : l.text().split(u'\n')) {
        Paragraph &p = paragraphs.back();
        if (line.isEmpty()) {
            if (!p.text.isEmpty())
                paragraphs.emplace_back();
            continue;
        }
        if (!p.text.isEmpty())
            p.lineEnds.push_back(p.text.size());
        if (l.wordWrap()) {
            QTextLayout layout(line, l.font());
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine wrapped = layout.createLine(); wrapped.isValid(); wrapped = layout.createLine()) {
                wrapped.setLineWidth(textWidth(l));
                if (wrapped.textStart() > 0)
                    p.lineEnds.push_back(p.text.size() + wrapped.textStart());
            }
            layout.endLayout();
        }
        p.text += line;
    }
    return paragraphs;
}

class LabelLines : public HzTest {};

TEST_F(LabelLines, EveryLineOfALabelEndsWhereAWordEnds) {
    writeStandardRates();
    writeFile(pledgeFilePath, lines({pledgeAcceptedMarker}));
    struct Window {
        const char *name;
        Form &(*open)();
    };
    const Window windows[] = {
        {"Form1", []() -> Form & { return form1(); }},   {"Form2", []() -> Form & { return form2(); }},
        {"Form3", []() -> Form & { return form3(); }},   {"Form4", []() -> Form & { return form4(); }},
        {"Form5", []() -> Form & { return form5(); }},   {"Form6", []() -> Form & { return form6(); }},
        {"Form7", []() -> Form & { return form7(); }},   {"Form8", []() -> Form & { return form8(); }},
        {"Form10", []() -> Form & { return form10(); }}, {"Form11", []() -> Form & { return form11(); }},
        {"Form12", []() -> Form & { return form12(); }}, {"Form13", []() -> Form & { return form13(); }},
        {"Form14", []() -> Form & { return form14(); }}, {"Form15", []() -> Form & { return form15(); }},
        {"Form16", []() -> Form & { return form16(); }}, {"Form17", []() -> Form & { return form17(); }},
        {"Form18", []() -> Form & { return form18(); }}, {"Form19", []() -> Form & { return form19(); }},
        {"Form20", []() -> Form & { return form20(); }}, {"Form21", []() -> Form & { return form21(); }},
    };
    std::set<std::string> severalLines;
    for (const Window &w : windows) {
        Form &form = w.open();
        form.show();
        QWidget *window = form.window();
        if (window->layout())
            window->layout()->activate();
        for (const QLabel *l : window->findChildren<QLabel *>()) {
            const std::string label = std::string(w.name) + "." + l->objectName().toStdString();
            for (const Paragraph &p : paragraphsOf(*l)) {
                if (!p.lineEnds.empty())
                    severalLines.insert(label);
                const std::vector<BreakPlace> places = breakPlaces(p.text, TextKind::prose);
                for (const qsizetype end : p.lineEnds)
                    EXPECT_GE(places[std::size_t(end)], BreakPlace::Katakana)
                        << label << ": 「" << p.text.left(end).toStdString() << "」/「" << p.text.mid(end).toStdString()
                        << "」";
            }
        }
        form.hide();
    }
    EXPECT_TRUE(svc.boxes.empty());
    // The terms, the printer window's note and 別表十五's 交際費等の額から控除される費用 are among the labels read.
    for (const char *label : {"Form17.Label2", "Form21.Label2", "Form8.Label25"})
        EXPECT_TRUE(severalLines.count(label)) << label;
}

} // namespace
} // namespace hz::test
