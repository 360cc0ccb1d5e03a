/*
 * Tests the bulk-input helpers: how a levy pair and a deduction limit map to the window's choices,
 * how dividend totals split between two issues, the total of figures 6 to 17, and the per-company
 * scratch file of 23 figures. The scratch tests run on the HzTest fixture's simulated drive:
 * ensureDataRoot builds the data folders, and each test writes, reads back and deletes through
 * writeBulkScratch, bulkScratchPath and deleteBulkScratch. The name-safety test lists every file
 * on the drive before and after, so a stray write anywhere fails it.
 */
#include "core/errors.h"
#include "core/paths.h"
#include "schedules/more/bulk_input.h"
#include "tests/support/fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <limits>

namespace hz::test {
namespace {

// Only the exact pairs 20,000/50,000 and 50,000/130,000 select a levy choice. A zero limit becomes
// 400万円 only while capital is at most 100,000,000.
TEST(BulkChoices, LeviesAndLimitsSelectOnlyTheWindowsChoicesAndANewSmallCompanyIsOffered400Man) {
    struct Case {
        double prefectural, municipal;
        LevyChoice expected;
    } levies[] = {
        {20000, 50000, LevyChoice::small}, {50000, 130000, LevyChoice::large},
        {0, 0, LevyChoice::none},          // after the next-year rollover: Schedule 1 takes the rate table's
        {80000, 130000, LevyChoice::none}, // a levy the window does not offer stays as it is
        {20000, 130000, LevyChoice::none}, // a pair the window does not offer
        {50000, 50000, LevyChoice::none},
    };
    for (const Case &c : levies)
        EXPECT_EQ(levyChoiceFor(c.prefectural, c.municipal), c.expected) << c.prefectural << " " << c.municipal;

    struct Limit {
        std::int32_t limit, capital;
        LimitChoice expected;
    } limits[] = {
        {3000000, 10000000, LimitChoice::limit3M},
        {4000000, 10000000, LimitChoice::limit4M},
        {0, 10000000, LimitChoice::limit4M},  // a new company, or one rolled into its next year
        {0, 100000000, LimitChoice::limit4M}, // a capital of exactly 100 million is still a small company's
        {0, 100000001, LimitChoice::none},    // above it the law grants no fixed deduction: 0 is the limit
        {4000000, 150000000, LimitChoice::limit4M},
        {6000000, 10000000, LimitChoice::none}, // a limit the window does not offer stays as it is
        {2999999, 10000000, LimitChoice::none},
        {3000001, 10000000, LimitChoice::none},
    };
    for (const Limit &c : limits)
        EXPECT_EQ(limitChoiceFor(c.limit, c.capital), c.expected) << c.limit << " " << c.capital;
}

// The first issue gets the totals less the second issue: 400,000 − 100,000 = 300,000 received and
// 60,000 − 10,000 = 50,000 withheld. If either total is below the second issue's figure, both
// totals pass through unchanged and keepSecond is false.
TEST(BulkDividends, TheSecondIssueStaysWhereTheTotalsLeaveRoomForIt) {
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char *name;
        std::int32_t received, withheld, secondReceived, secondWithheld;
        DividendRows expected;
    } const cases[] = {
        {"room for both", 400000, 60000, 100000, 10000, {300000, 50000, true}},
        {"exactly the second issue", 100000, 10000, 100000, 10000, {0, 0, true}},
        {"no second issue", 400000, 60000, 0, 0, {400000, 60000, true}},
        {"received below the second issue", 50000, 60000, 100000, 10000, {50000, 60000, false}},
        {"withheld below the second issue", 400000, 5000, 100000, 10000, {400000, 5000, false}},
        {"a second issue below zero leaves no 32-bit room", max, 0, -1, 0, {max, 0, false}},
    };
    for (const Case &c : cases) {
        const DividendRows r = splitDividends(c.received, c.withheld, c.secondReceived, c.secondWithheld);
        EXPECT_EQ(r.firstReceived, c.expected.firstReceived) << c.name;
        EXPECT_EQ(r.firstWithheld, c.expected.firstWithheld) << c.name;
        EXPECT_EQ(r.keepSecond, c.expected.keepSecond) << c.name;
    }
}

// Figure n sits at index n − 1, so figures 6 to 17 are indices 5 to 16.
TEST(BulkTaxesTotal, AddsFigures6To17Only) {
    BulkFigures f{};
    for (int n = 1; n <= 23; ++n)
        f[std::size_t(n - 1)] = n * 1000;
    // 6 + 7 + ... + 17 = 138 thousand; figures 1-5 and 18-23 stay out.
    EXPECT_EQ(bulkTaxesTotal(f), 138000);

    BulkFigures negative{};
    negative[5] = -5000;
    negative[16] = 2000;
    // Negative figures count as they are: −5,000 + 2,000 = −3,000.
    EXPECT_EQ(bulkTaxesTotal(negative), -3000);

    BulkFigures huge{};
    huge[5] = std::numeric_limits<std::int32_t>::max();
    huge[6] = 1;
    // INT32_MAX + 1 does not fit in 32 bits, so the total throws Error instead of wrapping.
    EXPECT_THROW(bulkTaxesTotal(huge), Error);
}

class BulkScratch : public HzTest {
protected:
    // Every file below the drive, as paths relative to it.
    QStringList filesOnDrive() {
        QStringList out;
        // hostPath maps the program's drive to the test's host folder. Relative paths keep the
        // listing independent of where that folder lies.
        const QDir drive(hostPath(QStringLiteral("c:\\")));
        QDirIterator it(drive.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << drive.relativeFilePath(it.next());
        out.sort();
        return out;
    }
};

TEST_F(BulkScratch, TheFileHoldsThe23FiguresOneALineWithoutTail) {
    // Creates the data folders that the write needs. The last test in this file shows the write
    // throwing without them.
    ensureDataRoot();
    BulkFigures f{};
    for (int n = 1; n <= 23; ++n)
        f[std::size_t(n - 1)] = n;
    f[0] = 1234567;
    f[1] = -250000;
    writeBulkScratch(QStringLiteral("株式会社山田商店"), f);

    const QString path = QStringLiteral("c:\\法人税\\法人税Temp\\株式会社山田商店.txt");
    EXPECT_EQ(bulkScratchPath(QStringLiteral("株式会社山田商店")), path);
    QStringList expected{"1234567", "-250000"};
    for (int n = 3; n <= 23; ++n)
        expected << QString::number(n);
    // Exactly 23 lines, figure 1 first, with nothing after the last figure.
    EXPECT_EQ(readFile(path), lines(expected));

    // A second write replaces the file whole; deleting it twice is no error.
    f.fill(0);
    writeBulkScratch(QStringLiteral("株式会社山田商店"), f);
    EXPECT_EQ(readFile(path), lines(QStringList(23, QStringLiteral("0"))));
    deleteBulkScratch(QStringLiteral("株式会社山田商店"));
    EXPECT_FALSE(exists(path));
    deleteBulkScratch(QStringLiteral("株式会社山田商店"));
}

// Each hostile name must still map to one file directly inside dataroot::temp. Writing and
// deleting that file must leave every other file on the drive as it was.
TEST_F(BulkScratch, NoCompanyNameReachesOutsideTheScratchFolder) {
    ensureDataRoot();
    writeFile(QStringLiteral("c:\\法人税\\税率.txt"), "keep");
    writeFile(QStringLiteral("c:\\法人税\\法人名\\7.txt"), "keep");
    const QStringList before = filesOnDrive();

    const char *names[] = {"../税率", "..\\税率", "..", "../../法人税/法人名/7", "a/b", "c:\\x", "..\\..\\",
                           "/etc/x",  "",         "."};
    for (const char *raw : names) {
        const QString name = QString::fromUtf8(raw);
        const QString path = bulkScratchPath(name);
        ASSERT_TRUE(path.startsWith(dataroot::temp)) << raw;
        const QString file = path.mid(dataroot::temp.size());
        // The folder prefix is cut off, so only the file-name part is checked for separators and
        // "..".
        EXPECT_FALSE(file.contains(u'\\') || file.contains(u'/') || file.contains(QStringLiteral(".."))) << raw;

        writeBulkScratch(name, BulkFigures{});
        const QFileInfo written(hostPath(path));
        EXPECT_TRUE(written.isFile()) << raw;
        // Comparing the written file's parent folder with the temp folder catches a name that
        // lands in a subfolder or elsewhere.
        EXPECT_EQ(written.absolutePath(), QFileInfo(hostPath(dataroot::temp)).absoluteFilePath()) << raw;
        deleteBulkScratch(name);
        EXPECT_FALSE(QFileInfo::exists(written.filePath())) << raw;
    }
    EXPECT_EQ(readFile(QStringLiteral("c:\\法人税\\税率.txt")), "keep");
    EXPECT_EQ(readFile(QStringLiteral("c:\\法人税\\法人名\\7.txt")), "keep");
    // The sorted listings before and after must match, so no file was added or left behind.
    EXPECT_EQ(filesOnDrive(), before);
}

// ensureDataRoot is not called here, so the temp folder is missing and the write throws Error.
TEST_F(BulkScratch, AMissingDataRootFailsTheWrite) {
    EXPECT_THROW(writeBulkScratch(QStringLiteral("株式会社山田商店"), BulkFigures{}), Error);
}

} // namespace
} // namespace hz::test
