// The print button of the test bills: the question, the sheets, the store of every line with the
// counter in one transaction, the copies that store nothing, and failures that store nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "billing/inpatient/frmInBill.h"
#include "labxray_support.h"

namespace {

using TestBillPrintTest = LabXRayTest;

const char* const kPrinterMessage = "Please Check the Printer is Correctly Installed";

TEST_F(TestBillPrintTest, FirstPrintStoresEveryLineOnceCopiesStoreNothing) {
  // The counter holds the last number used, so setting it to 41 makes the form offer 42 as the
  // next bill.
  exec("UPDATE SettingsXRayBillNo SET BillNo=41");
  auto* f = open<frmXRayBillReport>();
  EXPECT_EQ(f->Label2.text(), "42");
  // A print click on a form with no tests only warns, without asking whether to print.
  boxes().expect("Please add the Amount", "Warning", vbCritical);
  Click(f->Picture2);

  TypeKeys(f->cmbPatientName, "OP21");
  TypeKeys(f->cmbDrName, "Dr.A");
  // Chest is added twice and stays as two lines, so the gross is 250 + 180 + 250 = 680.
  addTests(f, {"Chest", "Hand", "Chest"});
  TypeOver(f->txtDiscount, "10");
  // Answering No must put no sheet out and store no row; the next two checks prove it.
  boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbNo);
  Click(f->Picture2);
  EXPECT_EQ(printer().EndDocCount(), 0);
  EXPECT_EQ(rows("SELECT * FROM XRayPrintDetails"), QStringList{});

  expectPrintAndSave();
  Click(f->Picture2);
  EXPECT_TRUE(f->BillPrinted);
  EXPECT_EQ(printer().EndDocCount(), 1);
  EXPECT_TRUE(printer().Find("Name  :  Tara ( OP21 )"));
  EXPECT_TRUE(printer().Find("Dr.Amal"));
  EXPECT_TRUE(printer().Find("XRay-Hand"));
  // Every line carries the bill's totals: the gross of 680, less 10 %, gives the net of 612. The
  // duplicate Chest is stored twice.
  EXPECT_EQ(rows("SELECT * FROM XRayPrintDetails"),
            (QStringList{"42|10/12/2026|XRay-Chest|250|10|680|612|Tara|OP21|Available",
                         "42|10/12/2026|XRay-Hand|180|10|680|612|Tara|OP21|Available",
                         "42|10/12/2026|XRay-Chest|250|10|680|612|Tara|OP21|Available"}));
  // The counter moves to the number just printed, inside the same transaction as the lines.
  EXPECT_EQ(scalar("SELECT BillNo FROM SettingsXRayBillNo"), "42");

  // a copy with another discount: the paper changes, the stored bill does not
  TypeOver(f->txtDiscount, "0");
  // A second print of a printed bill recalculates the form with no discount (680), yet adds no
  // rows and leaves the stored net at 612.
  boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
  Click(f->Picture2);
  EXPECT_EQ(printer().EndDocCount(), 2);
  EXPECT_EQ(f->txtTotal.text(), "680");
  EXPECT_EQ(rows("SELECT DISTINCT total FROM XRayPrintDetails"), QStringList{"612"});
  EXPECT_EQ(rows("SELECT count(*) FROM XRayPrintDetails"), QStringList{"3"});

  // Picture1 on a bill already printed is refused with this warning.
  boxes().expect("You cannt Change the Bill Already Printed ! Cancel the Bill First then Again Give Print", "Warning",
                 vbCritical);
  Click(f->Picture1);

  // Picture4 clears every field and offers the next number, 43, after the stored 42.
  Click(f->Picture4);  // new bill
  EXPECT_EQ(f->Label2.text(), "43");
  EXPECT_EQ(f->txtDiscount.text(), "0");
  EXPECT_EQ(f->cmbPatientName.currentText(), "");
  EXPECT_EQ(f->PatientAge, "");
  EXPECT_EQ(f->List.topLevelItemCount(), 0);
  // No queued box may remain unshown.
  EXPECT_EQ(boxes().pending(), 0);
}

TEST_F(TestBillPrintTest, WithoutDiscountTheNetIsTheGrossText) {
  auto* f = open<frmLabBillReport>();
  // With no discount, the typed amount 152.50 is stored as text, while the gross and net come out
  // as 152.5.
  addTests(f, {"Lipid Profile"});
  expectPrintAndSave();
  Click(f->Picture2);
  // nobody chosen: the bill carries empty patient texts
  EXPECT_EQ(rows("SELECT Amount, Discount, GrossTotal, total, patientName, patientid FROM LabPrintDetails"),
            QStringList{"152.50|0|152.5|152.5||"});
  // An empty counter gives 1 as the first lab bill's number.
  EXPECT_EQ(rows("SELECT BillNo FROM SettingsLabBillNo"), QStringList{"1"});
}

// CheckBox1 is ticked and IP10 chosen, then the chooser is emptied. The ID must clear, and nothing
// of IP10 may reach the paper.
TEST_F(TestBillPrintTest, AnEmptiedChooserPrintsNoEarlierPatient) {
  auto* f = open<frmLabBillReport>();
  f->CheckBox1.setChecked(true);
  TypeKeys(f->cmbPatientName, "IP10");
  f->cmbPatientName.setEditText(QString());
  EXPECT_EQ(f->txtPatientID.text(), "");
  addTests(f, {"CBC"});
  expectPrintAndSave();
  Click(f->Picture2);
  EXPECT_TRUE(printer().Find("Name  :   (  )"));
  EXPECT_FALSE(printer().Find("12 Hill Road"));
  EXPECT_FALSE(printer().Find("Male"));
}

// Both lists hold a third row after the declined print. The lab form numbers it 01 again, while
// the x-ray form goes on to 03.
TEST_F(TestBillPrintTest, LabNumbersFromOneAgainAfterADeclinedPrintXRayGoesOn) {
  const struct {
    bool xray;
    const char* third;
  } cases[] = {{false, "01"}, {true, "03"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xray ? "x-ray" : "lab");
    // ResetForms gives each case a freshly opened form.
    ResetForms();
    TestBillForm* f = c.xray ? static_cast<TestBillForm*>(open<frmXRayBillReport>())
                             : static_cast<TestBillForm*>(open<frmLabBillReport>());
    const QString test = c.xray ? "Hand" : "CBC";
    addTests(f, {test, test});
    boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbNo);
    Click(f->Picture2);
    addTests(f, {test});
    EXPECT_EQ(f->List.topLevelItem(2)->text(0), QString::fromLatin1(c.third));
  }
}

TEST_F(TestBillPrintTest, ElevenLinesGoOnTwoSheets) {
  auto* f = open<frmLabBillReport>();
  // Eleven separate adds of CBC give eleven lines, one more than a sheet holds.
  for (int i = 0; i < 11; ++i) addTests(f, {"CBC"});
  TypeOver(f->txtDiscount, "20");
  expectPrintAndSave();
  Click(f->Picture2);
  // Each sheet is its own document, so eleven lines end two documents.
  EXPECT_EQ(printer().EndDocCount(), 2);
  const auto sheets = printer().Sheets();
  ASSERT_EQ(sheets.size(), 2u);
  auto has = [](const std::vector<PrintedItem>& sheet, const QString& text) {
    for (const PrintedItem& item : sheet)
      if (item.text == text) return true;
    return false;
  };
  EXPECT_TRUE(has(sheets[0], "10"));
  EXPECT_FALSE(has(sheets[0], "11"));
  EXPECT_TRUE(has(sheets[1], "11"));
  EXPECT_TRUE(has(sheets[1], "Discount 20 %"));
  // 1320 is the net after 20 %, so the eleven lines come to 1650.
  EXPECT_EQ(f->txtTotal.text(), "1320");
  EXPECT_EQ(rows("SELECT count(*) FROM LabPrintDetails WHERE BillNo=1"), QStringList{"11"});
}

// Each fault must leave no row, the counter at 6 and BillPrinted false. The retry after it then
// stores the bill once, under 7.
TEST_F(TestBillPrintTest, AFailedPrintOrSaveStoresNothingAndARetryStoresOnce) {
  struct Fault {
    const char* name;
    int printerFailsAt;
    const char* trigger;
    bool commitRefused;
    const char* says;
    const char* title;
    int sheets;  // what came out of the printer
  };
  const Fault faults[] = {
      {"printer fails while setting up", 1, "", false, kPrinterMessage, "", 0},
      {"printer fails on the sheet", 12, "", false, kPrinterMessage, "", 0},
      // the bill is written before its sheet: a refused write prints nothing
      {"second line refused", 0,
       "CREATE TRIGGER fault BEFORE INSERT ON LabPrintDetails WHEN (SELECT count(*) FROM LabPrintDetails) >= 1 "
       "BEGIN SELECT RAISE(ABORT, 'disk full'); END",
       false, "Cannot add the row: disk full", "", 0},
      {"counter refused", 0,
       "CREATE TRIGGER fault BEFORE UPDATE ON SettingsLabBillNo BEGIN SELECT RAISE(ABORT, 'disk full'); END", false,
       "Cannot change the row: disk full", "", 0},
      // the sheet is out: the box says the save failed, not the printer
      {"commit refused", 0, "", true,
       "The bill was printed but not saved: Cannot save the changes: constraint failed\r\n"
       "Print it again to save it under the same number.",
       "Print Info", 1},
  };
  for (const Fault& c : faults) {
    SCOPED_TRACE(c.name);
    ResetForms();
    // Counter 6 means every attempt in this loop uses bill 7.
    exec("DELETE FROM LabPrintDetails; UPDATE SettingsLabBillNo SET BillNo=6");
    auto* f = open<frmLabBillReport>();
    TypeKeys(f->cmbPatientName, "OP21");
    addTests(f, {"CBC", "Sugar"});
    // An empty trigger text means this fault needs no trigger.
    if (*c.trigger) exec(QString::fromLatin1(c.trigger));
    // A commit hook that returns nonzero turns the COMMIT into a ROLLBACK. The rows are then lost
    // after the sheet has already been printed.
    if (c.commitRefused) sqlite3_commit_hook(gCon->handle(), [](void*) { return 1; }, nullptr);
    if (c.printerFailsAt) printer().FailAt(c.printerFailsAt);
    // When the printer fails at its first step, the form shows the printer message without asking
    // the question.
    if (c.printerFailsAt != 1) boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
    boxes().expect(QString::fromLatin1(c.says), QString::fromLatin1(c.title), vbCritical);
    const int sheetsBefore = printer().EndDocCount();
    Click(f->Picture2);
    EXPECT_EQ(boxes().pending(), 0);
    // Only the refused commit puts a sheet out, because the writes come before printing.
    EXPECT_EQ(printer().EndDocCount() - sheetsBefore, c.sheets);
    EXPECT_FALSE(f->BillPrinted);
    EXPECT_EQ(rows("SELECT count(*) FROM LabPrintDetails"), QStringList{"0"});
    EXPECT_EQ(rows("SELECT BillNo FROM SettingsLabBillNo"), QStringList{"6"});
    // The hook and trigger are removed so the retry runs on a working database.
    if (c.commitRefused) sqlite3_commit_hook(gCon->handle(), nullptr, nullptr);
    if (*c.trigger) exec("DROP TRIGGER fault");

    expectPrintAndSave();
    Click(f->Picture2);
    EXPECT_TRUE(f->BillPrinted);
    EXPECT_EQ(rows("SELECT Description, BillNo FROM LabPrintDetails"), (QStringList{"CBC|7", "Sugar|7"}));
    EXPECT_EQ(rows("SELECT BillNo FROM SettingsLabBillNo"), QStringList{"7"});
  }
}

// The database refuses the bill's number its hold before the sheet goes out: writes refused on
// the form's connection (a file turned read-only), or another program holding the file's write
// lock. Nothing is printed, the database's words are shown, and the next print saves the bill.
TEST_F(TestBillPrintTest, ABillTheDatabaseRefusesIsNotPrintedAndTheNextPrintSavesIt) {
  // Each table is tested against both kinds of refusal.
  const struct {
    bool xray;
    bool locked;  // else writes refused
    const char* says;
  } cases[] = {
      {false, false, "attempt to write a readonly database"},
      {true, false, "attempt to write a readonly database"},
      {false, true, "the database is locked"},
      {true, true, "the database is locked"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.xray ? "x-ray, " : "lab, ") + c.says);
    ResetForms();
    const char* table = c.xray ? "XRayPrintDetails" : "LabPrintDetails";
    const char* counter = c.xray ? "SettingsXRayBillNo" : "SettingsLabBillNo";
    // Empty table and counter 6, so bill 7 is offered; the next line asserts it.
    exec(QStringLiteral("DELETE FROM %1; UPDATE %2 SET BillNo=6").arg(table, counter));
    TestBillForm* f = c.xray ? static_cast<TestBillForm*>(open<frmXRayBillReport>())
                             : static_cast<TestBillForm*>(open<frmLabBillReport>());
    TypeKeys(f->cmbPatientName, "OP21");
    addTests(f, c.xray ? QStringList{"Chest", "Hand"} : QStringList{"CBC", "Sugar"});
    ASSERT_EQ(f->Label2.text(), "7");

    sqlite3* holder = nullptr;
    if (c.locked) {
      // BEGIN IMMEDIATE on a second connection takes the write lock, so the form's own BEGIN fails
      // as locked.
      ASSERT_EQ(sqlite3_open_v2(dbPath().toUtf8().constData(), &holder, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    } else {
      // query_only on the form's connection makes every write fail with the read-only error.
      sqlite3_exec(gCon->handle(), "PRAGMA query_only=1", nullptr, nullptr, nullptr);
    }
    const int sheets = printer().EndDocCount();
    boxes().clearShown();
    boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
    // The failure box holds the database's own words, so it is checked afterwards from shown()
    // rather than queued exactly.
    boxes().allowAny();
    Click(f->Picture2);
    boxes().strict();
    // The two boxes shown are the print question and then the failure.
    ASSERT_EQ(boxes().shown().size(), 2u);
    const ShownBox& said = boxes().shown()[1];
    EXPECT_TRUE(said.prompt.startsWith("Cannot begin a transaction: ")) << said.prompt.toStdString();
    EXPECT_TRUE(said.prompt.contains(QString::fromLatin1(c.says))) << said.prompt.toStdString();
    EXPECT_EQ(said.title, "");
    EXPECT_EQ(said.style, vbCritical);
    EXPECT_FALSE(f->BillPrinted);
    EXPECT_EQ(printer().EndDocCount(), sheets) << "no paper goes out for a bill that cannot be stored";

    // The lock is released, or query_only lifted, before the checks and the retry.
    if (holder) {
      sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close_v2(holder);
    } else {
      sqlite3_exec(gCon->handle(), "PRAGMA query_only=0", nullptr, nullptr, nullptr);
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)), "0");
    EXPECT_EQ(scalar(QStringLiteral("SELECT BillNo FROM %1").arg(counter)), "6");

    boxes().clearShown();
    expectPrintAndSave();
    Click(f->Picture2);
    EXPECT_EQ(boxes().pending(), 0);
    EXPECT_TRUE(f->BillPrinted);
    // The retry prints exactly one sheet and stores both lines under 7.
    EXPECT_EQ(printer().EndDocCount(), sheets + 1);
    const QStringList stored = c.xray ? QStringList{"7|XRay-Chest", "7|XRay-Hand"} : QStringList{"7|CBC", "7|Sugar"};
    EXPECT_EQ(rows(QStringLiteral("SELECT BillNo, Description FROM %1").arg(table)), stored);
    EXPECT_EQ(scalar(QStringLiteral("SELECT BillNo FROM %1").arg(counter)), "7");
  }
}

// The printer keeps its font from one print to the next: whatever printed before, every item of a
// test bill, on every sheet, is in the stationery's Arial 9 bold.
TEST_F(TestBillPrintTest, EveryItemPrintsInTheStationeryFontWhateverPrintedBefore) {
  // This stored lab line gives the collection report something to print.
  insertLine("LabPrintDetails", 3, "2026-12-10", "CBC", "150", "150", "Tara", "OP21");
  const struct {
    const char* before;
    // Runs one earlier print, leaving the printer in whatever font that print used.
    std::function<void()> print;
  } earlier[] = {
      {"an in-patient advance receipt",
       [&] {
         auto* in = open<frmInBill>();
         TypeKeys(in->cmbPatientName, "IP10");
         TypeKeys(in->txtAdvance, "300");
         Click(in->Picture1);
         expectPrintAndSave();
         Click(in->Picture2);
         UnloadForm<frmInBill>();
       }},
      {"a collection report",
       [&] {
         auto* report = open<frmLabBillReportAll>();
         report->DTPicker1.setDate(Today());
         report->DTPicker2.setDate(Today());
         Click(report->Picture1);
         Click(report->Picture2);
         UnloadForm<frmLabBillReportAll>();
       }},
      {"a print in another font",
       [&] {
         // Sets a font, size and weight that a bill must not inherit.
         printer().SetFontName("Courier New");
         printer().SetFontSize(16);
         printer().SetFontBold(false);
         printer().Print("x");
         printer().EndDoc();
       }},
  };
  // Every earlier print is followed once by a lab bill and once by an x-ray bill.
  for (const auto& e : earlier) {
    for (bool xray : {false, true}) {
      SCOPED_TRACE(std::string(e.before) + (xray ? ", then an x-ray bill" : ", then a laboratory bill"));
      ResetForms();
      const std::size_t jobsBefore = printer().Jobs().size();
      e.print();
      // The earlier print must have made a job, or the font check would prove nothing.
      ASSERT_GT(printer().Jobs().size(), jobsBefore);
      ASSERT_EQ(boxes().pending(), 0);

      const std::size_t first = printer().Jobs().size();
      TestBillForm* f = xray ? static_cast<TestBillForm*>(open<frmXRayBillReport>())
                             : static_cast<TestBillForm*>(open<frmLabBillReport>());
      TypeKeys(f->cmbPatientName, "IP10");
      f->CheckBox1.setChecked(true);
      for (int i = 0; i < 11; ++i) addTests(f, {xray ? "Chest" : "CBC"});
      TypeOver(f->txtDiscount, "10");
      expectPrintAndSave();
      Click(f->Picture2);
      // Eleven lines make two jobs, so both sheets are checked.
      ASSERT_EQ(printer().Jobs().size(), first + 2);
      int items = 0;
      for (std::size_t j = first; j < printer().Jobs().size(); ++j) {
        for (const PrintedItem& item : printer().Jobs()[j].items) {
          SCOPED_TRACE(item.text.toStdString());
          EXPECT_EQ(item.fontName, "Arial");
          EXPECT_EQ(item.fontSize, 9);
          EXPECT_TRUE(item.bold);
          ++items;
        }
      }
      // More than 40 items shows that the line texts of both sheets were checked, beyond a few
      // headings.
      EXPECT_GT(items, 40);
    }
  }
}

}  // namespace
