// The boxes of the data window say what stopped an action: a record that cannot be read, a company with no backup
// on the floppy, a code box that holds no code, each under a title of its own whichever button met it; and the user
// stays in the data window, in front, after a box or a cancel. An action that changed the company's records brings
// the menu forward.

#include "app/Form1.h"
#include "common/read_or_say.h"
#include "core/errors.h"
#include "maintenance/Form10.h"
#include "platform/services.h"
#include "tests/maintenance/two_companies.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>

#include <functional>

namespace hz::test {
namespace {

const QString unreadableTitle = QStringLiteral("読み込めないファイル");
const QString noBackupTitle = QStringLiteral("フロッピーにデータがありません。");
const QString codeTitle = QStringLiteral("法人コードの入力");
const QString floppyTitle = QStringLiteral("フロッピーを準備してください。");
const QString copyTitle = QStringLiteral("リストア情報");

// The program's window the user has in front: the one the window system activated last. A message box's own
// activation is left aside: when the box goes, the desktop activates the window under it again.
class FrontWindow final : public QObject {
public:
    FrontWindow() { qApp->installEventFilter(this); }
    ~FrontWindow() override { qApp->removeEventFilter(this); }
    QWidget *now() {
        QCoreApplication::processEvents();
        return last_;
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override {
        if (event->type() == QEvent::WindowActivate && object->isWidgetType()) {
            auto *w = static_cast<QWidget *>(object);
            if (w->isWindow() && !qobject_cast<QMessageBox *>(w))
                last_ = w;
        }
        return false;
    }

private:
    QPointer<QWidget> last_;
};

class DataWindowBoxes : public TwoCompanies {
protected:
    QWidget *inFront() { return front.now(); }
    FrontWindow front;

    // The menu, then the data window opened from it, in front, with no box shown yet.
    void openDataWindow() {
        unloadAllForms();
        form1().show();
        click(form1().Command13);
        ASSERT_EQ(inFront(), form10().window());
        svc.boxes.clear();
        svc.beeps = 0;
    }
    // Leaves a record its first line alone, as a copy stopped half-way may leave it.
    static void cut(const QString &windowsPath) { writeFile(windowsPath, lines({QStringLiteral("1")})); }
    static void floppyDrive() { QDir().mkpath(hostPath("a:\\")); }
    void backUp1() {
        floppyDrive();
        pressFor(form10().Command1, "1");
        svc.boxes.clear();
    }
};

TEST_F(DataWindowBoxes, EachBoxIsTitledByWhatStoppedTheActionAndTheWindowStaysInFront) {
    const QString schedule4 = QStringLiteral("c:\\法人税\\別表\\10401.txt");
    const QString floppyProfile = QStringLiteral("a:\\法人税\\法人名\\1.txt");
    struct Case {
        const char *name;
        std::function<void()> prepare;
        Button Form10::*button;
        const char *code;
        const char *target; // the copy's target code
        QString title;
        QString prompt;
    };
    const Case cases[] = {
        // A damaged record: the same title whichever action read it.
        {"backup of a damaged record", [&] { cut(schedule4); }, &Form10::Command1, "1", "", unreadableTitle,
         unreadableText(schedule4, Error::pastEndOfFile())},
        {"restore of a damaged backup",
         [&] {
             backUp1();
             cut(QStringLiteral("a:\\法人税\\別表\\10401.txt"));
         },
         &Form10::Command2, "1", "", unreadableTitle,
         unreadableText(QStringLiteral("a:\\法人税\\別表\\10401.txt"), Error::pastEndOfFile())},
        {"copy of a damaged record", [&] { cut(schedule4); }, &Form10::Command18, "1", "5", unreadableTitle,
         unreadableText(schedule4, Error::pastEndOfFile())},
        {"rollover of a damaged record", [&] { cut(schedule4); }, &Form10::Command5, "1", "", unreadableTitle,
         unreadableText(schedule4, Error::pastEndOfFile())},
        // No backup to restore: an empty floppy, one without the company, one without a record of it; no floppy.
        {"restore from an empty floppy", [] { floppyDrive(); }, &Form10::Command2, "1", "", noBackupTitle,
         unreadableText(floppyProfile, Error::pathNotFound())},
        {"restore of a company never backed up", [this] { backUp1(); }, &Form10::Command2, "2", "", noBackupTitle,
         unreadableText(QStringLiteral("a:\\法人税\\法人名\\2.txt"), Error::fileNotFound())},
        {"restore of a backup without a record",
         [this] {
             backUp1();
             QFile::remove(hostPath("a:\\法人税\\別表\\10601.txt"));
         },
         &Form10::Command2, "1", "", noBackupTitle,
         unreadableText(QStringLiteral("a:\\法人税\\別表\\10601.txt"), Error::fileNotFound())},
        {"restore without a floppy",
         {},
         &Form10::Command2,
         "1",
         "",
         floppyTitle,
         unreadableText(floppyProfile, Error::pathNotFound())},
        // A code box without a code: the title asks for the code.
        {"backup without a code", [] { floppyDrive(); }, &Form10::Command1, "", "", codeTitle,
         Error::typeMismatch().description()},
        {"restore without a code", {}, &Form10::Command2, "abc", "", codeTitle, Error::typeMismatch().description()},
        {"copy without a code", {}, &Form10::Command18, "", "5", codeTitle, Error::typeMismatch().description()},
        {"rollover without a code", {}, &Form10::Command5, "abc", "", codeTitle, Error::typeMismatch().description()},
        // The actions' own titles where they say the cause.
        {"backup of a company without a record",
         [] {
             floppyDrive();
             QFile::remove(hostPath("c:\\法人税\\別表\\10201.txt"));
         },
         &Form10::Command1, "1", "", floppyTitle,
         unreadableText(QStringLiteral("c:\\法人税\\別表\\10201.txt"), Error::fileNotFound())},
        {"backup without a floppy", {}, &Form10::Command1, "1", "", floppyTitle, Error::pathNotFound().description()},
        {"copy without a target code", {}, &Form10::Command18, "1", "", copyTitle, Error::typeMismatch().description()},
        {"floppy deletion of a company not on it", [] { floppyDrive(); }, &Form10::Command3, "1", "", codeTitle,
         unreadableText(floppyProfile, Error::pathNotFound())},
        {"deletion of a code without a company",
         {},
         &Form10::Command19,
         "7",
         "",
         codeTitle,
         unreadableText(QStringLiteral("c:\\法人税\\法人名\\7.txt"), Error::fileNotFound())},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(hostPath("a:\\")).removeRecursively();
        writeCompanies();
        if (c.prepare)
            c.prepare();
        const auto disk = drive("c");
        openDataWindow();
        form10().Text39.setText(QString::fromUtf8(c.target));
        pressFor(form10().*c.button, QString::fromUtf8(c.code));

        EXPECT_EQ(shownBoxes(), QStringList{c.title + QStringLiteral(": ") + c.prompt});
        EXPECT_EQ(drive("c"), disk);
        EXPECT_EQ(inFront(), form10().window());
        EXPECT_EQ(svc.beeps, 0);
    }
}

// A question answered キャンセル changes nothing, and the user goes on in the data window; an action done brings the
// menu forward where it does so, with its list read again.
TEST_F(DataWindowBoxes, AfterACancelTheDataWindowStaysInFrontAndAfterADeletionCopyOrRolloverTheMenuComes) {
    struct Case {
        const char *name;
        Button Form10::*button;
        int answer;
        bool menuForward;
    };
    const Case cases[] = {
        {"rollover cancelled", &Form10::Command5, mb::Cancel, false},
        {"copy over company 2 cancelled", &Form10::Command18, mb::Cancel, false},
        {"deletion cancelled", &Form10::Command19, mb::Cancel, false},
        {"restore over the company cancelled", &Form10::Command2, mb::Cancel, false},
        {"floppy deletion cancelled", &Form10::Command3, mb::Cancel, false},
        {"restore done", &Form10::Command2, mb::Ok, false},
        {"rollover done", &Form10::Command5, mb::Ok, true},
        {"copy over company 2 done", &Form10::Command18, mb::Ok, true},
        {"deletion done", &Form10::Command19, mb::Ok, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(hostPath("a:\\")).removeRecursively();
        writeCompanies();
        backUp1();
        const auto disk = drive("c");
        openDataWindow();
        form10().Text39.setText(QStringLiteral("2"));
        pressFor(form10().*c.button, QStringLiteral("1"), c.answer);

        ASSERT_EQ(svc.boxes.size(), 1u);
        EXPECT_EQ(svc.boxes[0].buttons, mb::OkCancelQuestion);
        if (c.answer == mb::Cancel) {
            EXPECT_EQ(drive("c"), disk);
        }
        EXPECT_EQ(inFront(), c.menuForward ? form1().window() : form10().window());
    }
}

} // namespace
} // namespace hz::test
