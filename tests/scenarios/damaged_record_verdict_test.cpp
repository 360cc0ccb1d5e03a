// A damaged record met by printing, through the real windows: the box titled 印刷 names the record that is damaged
// and why (never a file that is not there), a file cut inside any line is damaged even where no reader asks for the
// line, and a record one reader cannot read is unreadable for every other: no window saves over it and no page
// prints from it.

#include "app/Form1.h"
#include "common/profile.h"
#include "core/cp932.h"
#include "print/Form12.h"
#include "print/print_load.h"
#include "print/recording_printer.h"
#include "schedules/core/Form3.h"
#include "schedules/core/capital.h"
#include "schedules/core/interim.h"
#include "schedules/core/schedule1.h"
#include "schedules/core/schedule2.h"
#include "schedules/core/schedule4.h"
#include "schedules/core/schedule5_1.h"
#include "schedules/more/schedule15.h"
#include "schedules/more/schedule5_2.h"
#include "schedules/more/schedule6.h"
#include "schedules/more/schedule7.h"
#include "tests/scenarios/damage.h"
#include "tests/scenarios/two_companies.h"

#include <optional>

namespace hz::test {
namespace {

const QString kPrint = QStringLiteral("印刷");
const QString kNoCompany = QStringLiteral("会社が呼び出されていません。会社呼出で会社を開いてから印刷してください。");
const QString kNotFound = Error::fileNotFound().description();

// Every page button and set of the print window.
std::vector<Button *> pageButtons() {
    Form12 &f = form12();
    return {&f.Command12, &f.Command4, &f.Command22, &f.Command23, &f.Command7,  &f.Command8,  &f.Command14,
            &f.Command13, &f.Command3, &f.Command2,  &f.Command10, &f.Command16, &f.Command9,  &f.Command11,
            &f.Command5,  &f.Command6, &f.Command26, &f.Command25, &f.Command27, &f.Command30, &f.Command31};
}

class DamagedRecordMet : public TwoCompanies {
protected:
    // The prepared disk and a fresh program start, no company called up yet.
    void start() {
        prepared();
        destroyAllForms();
        closeSharedHandle();
        resetProgramEnded();
        writeDisk(prepared());
        forgetShown();
    }

    void print() { click(form1().Command18); }

    // The boxes titled 印刷 since the last forgetShown().
    std::vector<QString> printBoxes() const {
        std::vector<QString> out;
        for (const ShownBox &b : svc.boxes)
            if (b.title == kPrint)
                out.push_back(b.prompt);
        return out;
    }

    // Nothing prints: the print window stays shut, or, open for the records only it gives again, refuses every
    // page with a box naming at.
    void expectNoPage(const QString &at) {
        PrintRecorder recorder;
        forgetShown();
        if (form12().isVisible()) {
            for (Button *b : pageButtons())
                click(*b);
            for (const ShownBox &b : svc.boxes)
                EXPECT_TRUE(b.title == kPrint && b.prompt.contains(at)) << b.prompt.toStdString();
        }
        EXPECT_TRUE(recorder.jobs.empty()) << recorder.titles().join(u',').toStdString();
    }

    // Every page prints from the records as they stand.
    void expectPagesPrint() {
        ASSERT_TRUE(form12().isVisible()) << ::testing::PrintToString(shown());
        PrintRecorder recorder;
        forgetShown();
        for (Button *b : pageButtons())
            click(*b);
        EXPECT_EQ(shown(), std::vector<std::string>{});
        EXPECT_GE(recorder.jobs.size(), pageButtons().size());
    }
};

// 印刷 after the menu's call-up failed, or with no company called up: it names the profile that could not be read
// and why, whatever the menu's code box holds, and never a file that is not there.
TEST_F(DamagedRecordMet, PrintNamesTheCompanyTheCallUpCouldNotRead) {
    enum class Then { namesProfile2, noCompany, printsCompany1 };
    struct Case {
        const char *name;
        std::optional<std::int32_t> openedFirst; // a company called up before, whole
        bool damageProfile2;
        std::optional<std::int32_t> calledUp; // the call-up that fails, or none
        Then then;
    };
    const Case cases[] = {
        {"call-up of the damaged company at the start", {}, true, 2, Then::namesProfile2},
        {"call-up of the damaged company after another one", 1, true, 2, Then::namesProfile2},
        {"company damaged after its call-up, none since", 2, true, {}, Then::namesProfile2},
        {"no call-up at all", {}, false, {}, Then::noCompany},
        {"call-up of a code without a company at the start", {}, false, 7, Then::noCompany},
        // The company opened before stays open: there is no company 7 to name.
        {"call-up of a code without a company after another one", 1, false, 7, Then::printsCompany1},
    };
    const QString profile2 = profilePath(2);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        start();
        if (c.openedFirst) {
            openCompany(*c.openedFirst);
            ASSERT_EQ(shown(), std::vector<std::string>{});
        }
        if (c.damageProfile2)
            damage(profile2, Damage::truncated);
        const QString damaged = standing(profile2);
        if (c.calledUp) {
            openCompany(*c.calledUp);
            EXPECT_EQ(form1().Text1.text(), QString()) << "the failed call-up empties the code box";
        }
        forgetShown();
        print();
        const std::vector<QString> boxes = printBoxes();
        if (c.then == Then::printsCompany1) {
            EXPECT_EQ(shown(), std::vector<std::string>{});
            EXPECT_EQ(form12().Text1.text(), QStringLiteral("1"));
            expectPagesPrint();
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(shown());
        if (c.then == Then::namesProfile2) {
            EXPECT_TRUE(boxes[0].contains(profile2)) << boxes[0].toStdString();
            EXPECT_TRUE(boxes[0].contains(Error::badFileFormat().description())) << boxes[0].toStdString();
        } else {
            EXPECT_EQ(boxes[0], kNoCompany);
        }
        EXPECT_FALSE(boxes[0].contains(kNotFound)) << boxes[0].toStdString();
        EXPECT_FALSE(form12().isVisible());
        expectNoPage(profile2);
        EXPECT_EQ(standing(profile2), damaged);
    }
}

// The records the print reads, each cut inside its last line (a spare line where the record has them): the print
// refuses naming it and the file keeps its bytes, until the record is whole again. The same file ending after a
// whole line, a spare line short, prints as before.
TEST_F(DamagedRecordMet, ARecordCutInsideItsLastLineStopsThePrint) {
    const QString records[] = {
        profilePath(2),   specialFieldPath(2), taxAccountantPath(),       schedule1Path(2),     schedule2Path(2),
        schedule4Path(2), schedule5_1Path(2),  schedule5_1CapitalPath(2), schedule5_2Path(2),   schedule5_2Part2Path(2),
        schedule6Path(2), schedule7Path(2),    schedule15Path(2),         interimAmountPath(2),
    };
    // A spare line as the program writes it, the last of each record that has them.
    const QByteArray lastSpare = encodeCp932(QStringLiteral("\"予備12\"")) + "\r\n";
    start();
    writeSampleAccountant();
    const Disk whole = readDisk();
    for (const QString &at : records) {
        SCOPED_TRACE(at.toStdString());
        writeDisk(whole);
        const QByteArray bytes = readFile(at);
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        // Inside the last line: its line break and its last character gone (only the LF, from a line of one
        // character, which would otherwise go whole). Then the company is called up (which names the record where
        // a window reads it) and printed.
        const qsizetype lastLine = bytes.size() - 2 - (bytes.lastIndexOf('\n', bytes.size() - 2) + 1);
        writeFile(at, bytes.chopped(lastLine >= 2 ? 3 : 1));
        const QString cut = standing(at);
        openCompany(2);
        forgetShown();
        print();
        const std::vector<QString> boxes = printBoxes();
        ASSERT_FALSE(boxes.empty()) << "nothing names the cut record: " << ::testing::PrintToString(shown());
        EXPECT_TRUE(boxes[0].contains(at) && boxes[0].contains(Error::badFileFormat().description()))
            << boxes[0].toStdString();
        expectNoPage(at);
        EXPECT_EQ(standing(at), cut) << "the cut record was written over";

        // A spare line fewer, ending after a whole line: an older, shorter layout.
        if (bytes.endsWith(lastSpare)) {
            writeDisk(whole);
            writeFile(at, bytes.chopped(lastSpare.size()));
            forgetShown();
            openCompany(2);
            print();
            EXPECT_EQ(shown(), std::vector<std::string>{});
            expectPagesPrint();
        }
    }
}

// A figure beyond 32 bits on 別表一's line 53 (the municipal tax's 申告納付額計), which 別表一 reads as a decimal and
// 別表五（二） as a whole number; and the interim record, which only the computes of 別表一 read, cut inside a value.
// Neither is written over by the call-up, the menu's 別表一 or the print's recompute, and no page prints from them,
// until 別表一 is given its figures again and saves.
TEST_F(DamagedRecordMet, ARecordOneReaderRefusesIsRefusedByEvery) {
    struct Case {
        const char *name;
        QString path;
        std::function<void()> damageIt;
        QString cause;
    };
    const Case cases[] = {
        {"line 53 beyond 32 bits", schedule1Path(2),
         [] {
             QList<QByteArray> lines = readFile(schedule1Path(2)).split('\n');
             lines[52] = "3000000000\r";
             writeFile(schedule1Path(2), lines.join('\n'));
         },
         Error::overflow().description()},
        {"interim record cut inside a value", interimAmountPath(2),
         [] { damage(interimAmountPath(2), Damage::truncated); }, Error::badFileFormat().description()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        start();
        c.damageIt();
        const QString damaged = standing(c.path);

        openCompany(2);
        EXPECT_TRUE(std::any_of(svc.boxes.begin(), svc.boxes.end(), [&](const ShownBox &b) {
            return b.prompt.contains(c.path) && b.prompt.contains(c.cause);
        })) << ::testing::PrintToString(shown());
        EXPECT_EQ(standing(c.path), damaged) << "written over by the call-up";

        forgetShown();
        click(form1().Command12); // 別表一
        EXPECT_EQ(standing(c.path), damaged) << "written over by the menu's 別表一";

        forgetShown();
        print();
        const std::vector<QString> boxes = printBoxes();
        ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(shown());
        EXPECT_TRUE(boxes[0].contains(c.path) && boxes[0].contains(c.cause)) << boxes[0].toStdString();
        expectNoPage(c.path);
        EXPECT_EQ(standing(c.path), damaged) << "written over by the print's recompute";

        // The user gives 別表一 its income again and computes: its own save is the one that may replace the record.
        forgetShown();
        form3().show();
        typeInto(form3().Text3, QStringLiteral("1,000,000"));
        click(form3().Command4);
        if (c.path != schedule1Path(2)) {
            // The interim record is given again in its own window, as any damaged record.
            EXPECT_EQ(standing(c.path), damaged) << "written over by 別表一's save";
            continue;
        }
        EXPECT_NE(standing(c.path), damaged) << "別表一's own save of the figures given was held";
        forgetShown();
        print();
        EXPECT_EQ(shown(), std::vector<std::string>{});
        expectPagesPrint();
    }
}

} // namespace
} // namespace hz::test
