#include "company/Form21.h"

#include "app/Form1.h"
#include "core/errors.h"
#include "platform/services.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace hz {

const QString Form21::noPrinterNote =
    QStringLiteral("プリンタが設定されていません。デスクトップのプリンタの設定か lpadmin でプリンタを追加してから、"
                   "この画面を開き直してください。");
const QString Form21::noChoiceNote = QStringLiteral("プリンタが選ばれていません。一覧から選んでください。");

Form21::Form21() : Form(QStringLiteral("Form21"), QStringLiteral("プリンタの変更")) {
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
}

void Form21::setupUi(QWidget *window) {
    window->resize(460, 260);
    auto *grid = new QGridLayout(window);
    grid->addWidget(Label1.create(window, QStringLiteral("プリンタ：")), 0, 0, Qt::AlignTop);
    grid->addWidget(List1.create(window), 0, 1, 3, 1);
    // Stands in the list's place while the system has no printer.
    auto *none = Label3.createWrapped(window, noPrinterNote);
    none->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    none->hide();
    grid->addWidget(none, 0, 1, 3, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(Command1.create(window, QStringLiteral("設  定")));
    buttons->addWidget(Command2.create(window, QStringLiteral("閉じる")));
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 3, 1);
    // Two lines that break between words; wrapped to the window, the note would break inside しまいます.
    grid->addWidget(Label2.create(window, QStringLiteral("（注意事項）　　ここで変更したプリンターは\n"
                                                         "パソコンの標準設定をも変更してしまいます。")),
                    3, 0, 1, 3);
    grid->setColumnStretch(1, 1);
}

// The list is built as the window opens, not as it loads: a window hidden by 設 定 or 閉じる keeps its controls, and a
// list built once would never show a printer added since.
void Form21::open() {
    listPrinters();
    show();
}

void Form21::listPrinters() {
    List1.clear();
    for (const QString &printer : services().printers())
        List1.addItem(printer);
    // Without any printer an empty list would say nothing: the window says why and how to add one instead.
    const bool none = List1.listCount() == 0;
    List1.setVisible(!none);
    Label3.setVisible(none);
    if (!none)
        List1.setListIndex(0);
}

void Form21::Command1_Click() {
    // Without any printer listed the system is asked again, since one may have been added while the window stood
    // open: the printers found are shown for the user to choose from. With still none there is none to set, and the
    // user is told how to add one. Without a selection (a click on the list's empty part takes it away) there is no
    // printer to set: the user is told to choose one, and the default stays as it was.
    if (List1.listCount() == 0) {
        listPrinters();
        if (List1.listCount() == 0)
            msgBox(noPrinterNote, mb::OkWarning, caption());
        return;
    }
    if (List1.listIndex() < 0) {
        msgBox(noChoiceNote, mb::OkWarning, caption());
        return;
    }
    // A printer that cannot be made the default is said; the window stays for another choice.
    try {
        services().setDefaultPrinter(List1.itemText(List1.listIndex()));
    } catch (const Error &e) {
        actionErrorBox(e, caption());
        return;
    }
    showMenu();
    hide();
}

void Form21::Command2_Click() {
    showMenu();
    hide();
}

Form21 &form21() { return loadedForm<Form21>(); }

} // namespace hz
