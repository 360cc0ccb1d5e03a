#pragma once

#include "platform/controls.h"

namespace hz {

// "プリンタの変更": picks the system's default printer, which every printed page goes to.
class Form21 final : public Form {
public:
    Form21();

    Label Label1{this, "Label1"}; // プリンタ：
    ListBox List1{this, "List1"};
    Button Command1{this, "Command1"}; // 設  定
    Button Command2{this, "Command2"}; // 閉じる
    Label Label2{this, "Label2"};      // the note
    Label Label3{this, "Label3"};      // in the list's place when no printer is set up

    // What the window says when the system has no printer.
    static const QString noPrinterNote;
    // What 設 定 says when printers are listed and none of them is chosen.
    static const QString noChoiceNote;

    // The menu's プリンタの変更: shows the window with the system's printers as they are now, whether the window was
    // hidden or unloaded since, so a printer added meanwhile is there.
    void open();

    void Command1_Click();
    void Command2_Click();

protected:
    void setupUi(QWidget *window) override;

private:
    // Asks the system for its printers and shows them, the first selected; with none, the note in the list's place.
    void listPrinters();
};

Form21 &form21();

} // namespace hz
