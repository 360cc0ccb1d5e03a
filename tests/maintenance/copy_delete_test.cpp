/*
 * Tests the data window's company copy (Command18) and company deletion (Command19) on a disk
 * holding two companies, comparing all of drive c before and after each action. The fixture
 * snapshots the drive once the companies are written, `copy()` types the target code into Text39
 * and then presses the copy button, and `listed()` reads the company list on the main menu. The
 * deletion tests swap in a service wrapper that records the window's colour whenever the
 * confirmation is asked. One test marks a statement immutable so that a deletion fails partway.
 * Each test also checks which boxes were shown, how many beeps sounded and what the list holds
 * afterwards.
 */
#include "app/Form1.h"
#include "common/read_or_say.h"
#include "core/errors.h"
#include "maintenance/Form10.h"
#include "maintenance/company_files.h"
#include "maintenance/file_batch.h"
#include "schedules/core/Form6.h"
#include "tests/maintenance/two_companies.h"

#include <QDir>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace hz::test {
namespace {

class CopyAndDelete : public TwoCompanies {
protected:
    // Drive c as `TwoCompanies` wrote it; tests that change the disk before acting take it again,
    // so that they compare against their own starting state.
    QMap<QString, QByteArray> before;
    void SetUp() override {
        TwoCompanies::SetUp();
        before = drive("c");
    }
    // The target code must be in Text39 before the press; `from` is the code `pressFor` enters for
    // the action, and `answer` is the reply scripted for any question box.
    void copy(const QString &from, const QString &to, int answer = 0) {
        form10().Text39.setText(to);
        pressFor(form10().Command18, from, answer);
    }
    QStringList listed() {
        QStringList items;
        for (int i = 0; i < form1().List1.listCount(); ++i)
            items << form1().List1.itemText(i);
        return items;
    }
};

TEST_F(CopyAndDelete, CopyToANewCodeTakesTheWholeCompanyAndAFreshProfile) {
    copy("1", "5");
    QMap<QString, QByteArray> expected = before;
    const QStringList from = company_files::scheduleFiles(1) + company_files::otherRecordFiles(1) +
                             QStringList{"c:\\法人税\\附属明細\\①1.txt", "c:\\法人税\\附属明細\\A⑯益小計1.txt"};
    const QStringList to = company_files::scheduleFiles(5) + company_files::otherRecordFiles(5) +
                           QStringList{"c:\\法人税\\附属明細\\①5.txt", "c:\\法人税\\附属明細\\A⑯益小計5.txt"};
    // The two lists line up index by index, so each of company 1's files is expected at the same
    // position under code 5; for example ①1.txt goes to ①5.txt with the same bytes.
    for (qsizetype i = 0; i < from.size(); ++i)
        expected[driveKey(to[i])] = before[driveKey(from[i])];
    // The profile is not a byte copy: code 5 gets a fresh profile built by `profile1(19, 5)`.
    expected[driveKey("c:\\法人税\\法人名\\5.txt")] = lines(profile1(19, 5));
    EXPECT_EQ(drive("c"), expected);
    // Code 5 held no company, so nothing is asked and the only event is the success beep.
    EXPECT_EQ(svc.events, QStringList({"beep"}));
    EXPECT_EQ(listed(), QStringList({"01 : 株式会社見本  [平成19.4.1]", "02 : 有限会社二号  [平成19.10.1]",
                                     "05 : 株式会社見本  [平成19.4.1]"}));
}

TEST_F(CopyAndDelete, CopyOntoAnExistingCompanyAsksFirst) {
    writeStandardRates();
    // Taken again because `writeStandardRates` has just changed the disk.
    before = drive("c");
    // A cancelled overwrite must leave every byte alone and sound no beep.
    copy("1", "2", mb::Cancel);
    EXPECT_EQ(drive("c"), before);
    EXPECT_EQ(shownBoxes(), QStringList({"書き換えますか: 有限会社二号"}));
    EXPECT_EQ(svc.boxes[0].buttons, mb::OkCancelQuestion);
    EXPECT_EQ(svc.beeps, 0);

    // Schedule 5(1) is open on company 2; after the copy it shows what company 2 now holds.
    form6().Text1.setText("2");
    click(form6().Command7);
    ASSERT_EQ(form6().cellBox(1, 1).text(), QStringLiteral("2,001"));
    // Form6 showed 2,001 for company 2 before the copy; the check further down expects 1,001,
    // which is company 1's value, so the open window must reload.
    copy("1", "2", mb::Ok);
    const QStringList of1 = company_files::scheduleFiles(1), of2 = company_files::scheduleFiles(2);
    for (qsizetype i = 0; i < of1.size(); ++i)
        EXPECT_EQ(readFile(of2[i]), before[driveKey(of1[i])]) << of2[i].toStdString();
    EXPECT_TRUE(readFile("c:\\法人税\\法人名\\2.txt").startsWith(lines({"2", "10000000"})));
    // Company 1's other records replace company 2's; a statement company 1 does not have goes with company 2.
    const QStringList others1 = company_files::otherRecordFiles(1), others2 = company_files::otherRecordFiles(2);
    for (qsizetype i = 0; i < others1.size(); ++i)
        EXPECT_EQ(readFile(others2[i]), before[driveKey(others1[i])]) << others2[i].toStdString();
    // Company 2 had statement ⑤ and company 1 has none, so the copy removes company 2's copy of it
    // instead of leaving it behind.
    ASSERT_TRUE(before.contains(driveKey("c:\\法人税\\附属明細\\⑤2.txt")));
    EXPECT_FALSE(fileExists("c:\\法人税\\附属明細\\⑤2.txt"));
    EXPECT_EQ(form6().cellBox(1, 1).text(), QStringLiteral("1,001"));
    EXPECT_EQ(svc.beeps, 1);
}

TEST_F(CopyAndDelete, CopyRefusesATargetThatIsNoOtherCompany) {
    struct Case {
        const char *target;
        const char *description;
    };
    // The cases cover the source's own code, codes outside 1 to 999 (0, 1000, −3), and input that
    // is not a number ("" and "abc").
    for (const Case &c : {Case{"1", "コピー先がコピー元と同じ法人コードです。"},
                          Case{"0", "コピー先の法人コードは 1 から 999 までです。"},
                          Case{"1000", "コピー先の法人コードは 1 から 999 までです。"},
                          Case{"-3", "コピー先の法人コードは 1 から 999 までです。"}, Case{"", "型が一致しません。"},
                          Case{"abc", "型が一致しません。"}}) {
        SCOPED_TRACE(c.target);
        svc.boxes.clear();
        copy("1", c.target);
        EXPECT_EQ(drive("c"), before);
        EXPECT_EQ(shownBoxes(), QStringList({"リストア情報: " + QString::fromUtf8(c.description)}));
        EXPECT_EQ(svc.beeps, 0);
        // A refused copy leaves the main menu visible.
        EXPECT_TRUE(form1().isVisible());
    }
}

TEST_F(CopyAndDelete, AnIncompleteSourceCopiesNothing) {
    for (const char *missing : {"c:\\法人税\\別表\\10601.txt", "c:\\法人税\\別表\\特設欄1.txt"}) {
        SCOPED_TRACE(missing);
        // The companies are written again on each pass, so only the one file removed in that pass
        // is missing.
        writeCompanies();
        QFile::remove(hostPath(QString::fromUtf8(missing)));
        const auto disk = drive("c");
        svc.boxes.clear();
        copy("1", "5");
        EXPECT_EQ(drive("c"), disk);
        ASSERT_EQ(svc.boxes.size(), 1u);
        EXPECT_EQ(svc.boxes[0].prompt, unreadableText(QString::fromUtf8(missing), Error::fileNotFound()));
    }
}

TEST_F(CopyAndDelete, AStatementThatCannotBeCopiedStopsTheCopy) {
    // Something stands where the copy of statement ① would be made.
    const QString blocked = hostPath("c:\\法人税\\附属明細\\①5.txt" + FileBatch::stagedSuffix);
    QDir().mkpath(blocked + "/x");
    before = drive("c");
    copy("1", "5");
    EXPECT_EQ(drive("c"), before);
    EXPECT_EQ(shownBoxes(), QStringList({"リストア情報: 書き込みできません。"}));
    EXPECT_EQ(svc.beeps, 0);
}

// Records the window's colour whenever a question is asked, then lets the scripted services answer.
class ColourAtQuestion final : public Services {
public:
    explicit ColourAtQuestion(ScriptedServices &inner) : inner_(inner) {}
    int messageBox(const QString &prompt, int buttons, const QString &title) override {
        // Only the OK/Cancel question records a colour, so the other boxes shown during the action
        // do not add entries.
        if (buttons == mb::OkCancelQuestion)
            colours << form10().window()->palette().color(QPalette::Window);
        return inner_.messageBox(prompt, buttons, title);
    }
    void beep() override { inner_.beep(); }
    void programEnding() override { inner_.programEnding(); }
    void shellOpen(const QString &t) override { inner_.shellOpen(t); }
    QStringList printers() override { return {}; }
    void setDefaultPrinter(const QString &) override {}
    QList<QColor> colours;

private:
    ScriptedServices &inner_;
};

TEST_F(CopyAndDelete, DeletionRemovesAllOfTheCompanyAndNothingElse) {
    QDir().mkpath(hostPath("a:\\"));
    // A floppy backup made before the deletion; the check on drive a proves the deletion does not
    // touch it.
    pressFor(form10().Command1, "1"); // a backup, which the deletion leaves alone
    const auto floppy = drive("a");
    ColourAtQuestion probe(svc);
    setServices(&probe);
    svc.events.clear();

    pressFor(form10().Command19, "1", mb::Ok);
    QMap<QString, QByteArray> expected = before;
    // The company's files under 法人税Temp are expected to remain; every other file of company 1 must
    // be gone.
    for (const QString &f : companyFiles(1).keys())
        if (!f.contains(QStringLiteral("法人税Temp")))
            expected.remove(driveKey(f));
    EXPECT_EQ(drive("c"), expected);
    EXPECT_EQ(drive("a"), floppy);
    EXPECT_EQ(svc.events, QStringList({"box:株式会社見本　を削除しますか:株式会社見本　を削除しますか", "beep"}));
    // Exactly one question is asked, the window has one colour while it is up, and the check below
    // shows it returns to its normal colour afterwards.
    EXPECT_EQ(probe.colours, QList<QColor>{vbColor(0xFF)});
    EXPECT_EQ(form10().window()->palette().color(QPalette::Window), vbColor(0x8000000F));
    EXPECT_EQ(listed(), QStringList({"02 : 有限会社二号  [平成19.10.1]"}));
    // Restored before `probe` goes out of scope, so no later call reaches a destroyed wrapper.
    setServices(&svc);
}

TEST_F(CopyAndDelete, DeletionCancelledDeletesNothing) {
    pressFor(form10().Command19, "1", mb::Cancel);
    EXPECT_EQ(drive("c"), before);
    EXPECT_EQ(svc.events, QStringList({"box:株式会社見本　を削除しますか:株式会社見本　を削除しますか", "beep"}));
    EXPECT_EQ(form10().window()->palette().color(QPalette::Window), vbColor(0x8000000F));
}

TEST_F(CopyAndDelete, DeletionOfACodeWithoutACompanyAsksNothing) {
    // "7" is a code with no company, and "" is no code at all; each gets the code-entry box and no
    // question.
    for (const char *code : {"7", ""}) {
        SCOPED_TRACE(code);
        svc.boxes.clear();
        pressFor(form10().Command19, code);
        EXPECT_EQ(drive("c"), before);
        ASSERT_EQ(svc.boxes.size(), 1u);
        EXPECT_EQ(svc.boxes[0].title, QStringLiteral("法人コードの入力"));
        EXPECT_EQ(svc.beeps, 0);
    }
}

TEST_F(CopyAndDelete, AFileAlreadyMissingCountsAsDeleted) {
    QFile::remove(hostPath("c:\\法人税\\別表\\10201.txt"));
    // Removing the whole statement folder checks that files which are already absent do not stop
    // the deletion.
    QDir(hostPath("c:\\法人税\\附属明細")).removeRecursively();
    pressFor(form10().Command19, "1", mb::Ok);
    EXPECT_FALSE(exists("c:\\法人税\\法人名\\1.txt"));
    EXPECT_FALSE(exists("c:\\法人税\\別表\\10701.txt"));
    EXPECT_EQ(svc.beeps, 1);
}

// Marks a file so that not even the owner of the machine can delete it, while the object lives.
class Undeletable {
public:
    // The file is opened read-only only to reach its inode flags; `ok_` is true only if reading
    // the flags and then setting them with the immutable bit added both succeed. The comma
    // operator adds the bit before the second ioctl.
    explicit Undeletable(const QString &hostFile) : fd_(::open(QFile::encodeName(hostFile).constData(), O_RDONLY)) {
        int flags = 0;
        ok_ = fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0 &&
              (flags |= FS_IMMUTABLE_FL, ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0);
    }
    // The immutable bit is cleared again so the fixture can remove the file afterwards.
    ~Undeletable() {
        if (ok_) {
            int flags = 0;
            ::ioctl(fd_, FS_IOC_GETFLAGS, &flags);
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool ok() const { return ok_; }

private:
    int fd_;
    bool ok_ = false;
};

TEST_F(CopyAndDelete, AStatementThatCannotBeDeletedIsReportedAndTheCompanyStays) {
    Undeletable statement(hostPath("c:\\法人税\\附属明細\\A⑯益小計1.txt"));
    // Setting the immutable flag needs file-system support and privilege; without them the test is
    // skipped rather than failed.
    if (!statement.ok())
        GTEST_SKIP() << "this file system cannot protect a file from its owner";
    pressFor(form10().Command19, "1", mb::Ok);
    // Two boxes: the deletion question, then the failure report under the code-entry title.
    ASSERT_EQ(svc.boxes.size(), 2u);
    EXPECT_EQ(svc.boxes[1].title, QStringLiteral("法人コードの入力"));
    EXPECT_EQ(svc.beeps, 0);
    // The company is still listed, so the deletion can be repeated once the file can go.
    EXPECT_TRUE(exists("c:\\法人税\\法人名\\1.txt"));
    // Files deleted before the protected statement are not put back: schedule 10101 is gone while
    // the profile stays.
    EXPECT_FALSE(exists("c:\\法人税\\別表\\10101.txt"));
    EXPECT_EQ(form10().window()->palette().color(QPalette::Window), vbColor(0x8000000F));
}

} // namespace
} // namespace hz::test
