// The number of a new bill, for the four kinds, against a database that another program wrote
// since the form read it (or that was restored from an older back-up): the number shown, the
// number printed, the bill stored and the counter always agree, no number is given twice or goes
// back, no number ever holds two bills, and no message of the print waits while the number is held.
// The one save of every kind stores only the kind's next number, in the kind's own tables.
#include <sqlite3.h>

#include <QApplication>
#include <functional>
#include <variant>

#include "billing/inpatient/frmInBill.h"
#include "billing/labxray/testbillform.h"
#include "billing/outpatient/frmBill.h"
#include "data/billnumbers.h"
#include "framework/vbform.h"
#include "globals.h"
#include "support/fixture.h"
#include "support/save_bill.h"
#include "support/hooked_printer.h"
#include "support/input.h"

namespace {

// What the table drives of a bill form.
struct BillOnScreen {
  QLabel* number = nullptr;
  ImageButton* print = nullptr;
  ImageButton* newBill = nullptr;
  ImageButton* clear = nullptr;
  std::function<bool()> printed;
  std::function<void()> fill;  // the patient and the bill's rows, as the clerk adds them
};

// The form shown, with its bill filled in.
template <class F>
BillOnScreen begun(void (*fill)(F*)) {
  F* f = LoadForm<F>();
  if (!f) return {};
  f->Show();
  QApplication::setActiveWindow(f->FormWindow());
  BillOnScreen s{&f->Label2, &f->Picture2, &f->Picture4, &f->Picture3, [f] { return f->BillPrinted; },
                 [f, fill] { fill(f); }};
  s.fill();
  return s;
}

void outPatientBill(frmBill* f) {
  TypeKeys(f->cmbPatientName, "OP12\r");
  TypeKeys(f->Text1[0], "100");
  Click(f->Picture1);
}

void inPatientBill(frmInBill* f) {
  TypeKeys(f->cmbPatientName, "IP10\r");
  TypeKeys(f->Text1[0], "500");
  Click(f->Picture1);
}

// Tara's test bill of two tests.
void testBill(TestBillForm* f, const QStringList& tests) {
  TypeKeys(f->cmbPatientName, "OP21");
  for (const QString& t : tests) {
    f->cmbDescription.setFocus();
    TypeKeys(f->cmbDescription, t);
    Click(f->Picture1);
    f->cmbDescription.setEditText(QString());
  }
}
void labBill(frmLabBillReport* f) { testBill(f, {"CBC", "Sugar"}); }
void xRayBill(frmXRayBillReport* f) { testBill(f, {"Chest", "Hand"}); }

// The bill of the kind as its save takes it, for the kind's patient, without a number.
template <class Record>
BillRows record(const char* patient) {
  Record bill;
  bill.date = QDate(2026, 12, 10);
  bill.patientId = QString::fromLatin1(patient);
  if constexpr (std::is_same_v<Record, TestBillRecord>) bill.lines = {{"One", "10"}, {"Two", "20"}};
  return bill;
}

// A bill of each kind, begun as the clerk begins it: its patient, and what it lists.
struct Kind {
  const char* name;
  BillKind kind;
  const char* patient;
  int lines;  // the rows its bill stores
  std::function<BillOnScreen()> begin;
  BillRows (*record)(const char* patient);
};

const Kind kKinds[] = {
    {"out-patient", BillKind::OutPatient, "OP12", 1, [] { return begun<frmBill>(outPatientBill); },
     record<OutBillRecord>},
    {"in-patient", BillKind::InPatient, "IP10", 1, [] { return begun<frmInBill>(inPatientBill); },
     record<InBillRecord>},
    {"laboratory", BillKind::Laboratory, "OP21", 2, [] { return begun<frmLabBillReport>(labBill); },
     record<TestBillRecord>},
    {"x-ray", BillKind::XRay, "OP21", 2, [] { return begun<frmXRayBillReport>(xRayBill); }, record<TestBillRecord>},
};

// Answers the boxes as the fixture's script does, and notes every box shown while another
// program could not have written to the file: a box the clerk leaves open must never hold up
// another desk's save.
class BoxesThatCheckTheFile final : public MessageBoxService {
public:
  BoxesThatCheckTheFile(ScriptedMessageBoxes& script, std::shared_ptr<Connection> other)
      : script_(script), other_(std::move(other)) {
    sqlite3_busy_timeout(other_->handle(), 0);
  }
  int show(const QString& prompt, int style, const QString& title) override {
    if (sqlite3_exec(other_->handle(), "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK) {
      sqlite3_exec(other_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
      heldAt << prompt;
    }
    return script_.show(prompt, style, title);
  }
  QStringList heldAt;

private:
  ScriptedMessageBoxes& script_;
  std::shared_ptr<Connection> other_;
};

class BillNumberTest : public HalvionTest {
protected:
  void SetUp() override {
    HalvionTest::SetUp();
    exec("INSERT INTO SettingDrDetails (DoctorID) VALUES ('Dr Meera'), ('Dr Anand');"
         "INSERT INTO SettingsLab (Description, Amount) VALUES ('CBC', '150'), ('Sugar', '5');"
         "INSERT INTO SettingsXRay (Description, AdultAmount, ChildrenAmount) VALUES ('Chest', '400', '250'),"
         "  ('Hand', '300', '180');"
         "INSERT INTO SettingsOutPatient (EmployeeID, FirstName, Sex, Age) VALUES ('OP12', 'ABC', 'Male', '36'),"
         "  ('OP21', 'Tara', 'Female', '7');"
         "INSERT INTO SettingsInPatient (EmployeeID, FirstName, Sex, Age, Discharged) VALUES"
         "  ('IP10', 'Ravi', 'Male', '40', 'No')");
    gCon = openDb();
    other = openDb();
  }
  void TearDown() override {
    ResetForms();
    other.reset();
    HalvionTest::TearDown();
  }

  // The SQL of a case for the kind's tables: %1 the bill table, %2 the counter.
  static QString forKind(const QString& sql, const Kind& k) {
    return QString(sql)
        .replace(QStringLiteral("%1"), QString::fromLatin1(TablesOf(k.kind).bills))
        .replace(QStringLiteral("%2"), QString::fromLatin1(TablesOf(k.kind).counter));
  }
  // No form loaded, bill 41 of somebody else stored and the counter at 41.
  void start(const Kind& k) {
    ResetForms();
    exec(forKind("DELETE FROM %1; DELETE FROM %2; INSERT INTO %2 VALUES (41);"
                 "INSERT INTO %1 (BillNo, patientid, BillDelete) VALUES (41, 'OLD', 'Available')",
                 k));
  }
  // The bill numbers stored, each once, in the order their bills were stored.
  QString bills(const Kind& k) const {
    return scalar(forKind("SELECT group_concat(BillNo, ',') FROM "
                          "(SELECT BillNo FROM %1 GROUP BY BillNo ORDER BY min(rowid))",
                          k));
  }
  // The rows stored under `number` for the bill made here.
  int ours(const Kind& k, const QString& number) const {
    return scalar(forKind("SELECT count(*) FROM %1 WHERE BillNo = ", k) + number +
                  QStringLiteral(" AND patientid = '") + k.patient + QStringLiteral("'"))
        .toInt();
  }
  // The bill numbers whose rows belong to more than one patient: two bills merged into one.
  QString merged(const Kind& k) const {
    return scalar(forKind("SELECT group_concat(BillNo) FROM (SELECT BillNo FROM %1 GROUP BY BillNo "
                          "HAVING count(DISTINCT patientid) > 1)",
                          k));
  }
  QString counter(const Kind& k) const {
    return scalar(forKind("SELECT count(*) || ':' || ifnull(group_concat(BillNo), '') FROM %2", k));
  }
  // Every kind's bill rows and counter, "rows/count:numbers", kind after kind.
  QString everyKind() const {
    QStringList tables;
    for (const BillKind kind : {BillKind::OutPatient, BillKind::InPatient, BillKind::Laboratory, BillKind::XRay})
      tables << scalar(QStringLiteral("SELECT (SELECT count(*) FROM %1) || '/' || (SELECT count(*) || ':' || "
                                      "ifnull(group_concat(BillNo), '') FROM %2)")
                           .arg(QLatin1String(TablesOf(kind).bills), QLatin1String(TablesOf(kind).counter)));
    return tables.join(u' ');
  }
  // Ravi's advance, which only his in-patient bill deducts.
  QString advance() const {
    return scalar("SELECT ifnull(Advance, '<null>') FROM SettingsInPatient WHERE EmployeeID = 'IP10'");
  }
  QString printedNumber() { return PrintedBillNumber(printer()); }
  void expectPrintAndSave() {
    boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
    boxes().expect("Bill Printed and Saved Successfully", "Print Info", vbInformation);
  }

  std::shared_ptr<Connection> other;  // another program's connection to the same file
};

// The stale state is made either before the form loads (a file restored or edited by hand) or
// between the load and the print (another program).
TEST_F(BillNumberTest, TheBillGetsTheNumberThatIsNextWhenItIsPrinted) {
  const struct {
    const char* name;
    bool beforeLoad;
    const char* sql;      // %1 the bill table, %2 the counter
    const char* printed;  // on the paper, in the stored bill and in the counter
    bool told;            // the clerk is told that the number changed
    const char* stored;   // the bill numbers afterwards
  } cases[] = {
      {"counter moved on", false, "UPDATE %2 SET BillNo = 50", "51", true, "41,51"},
      {"a bill stored under the number shown", false,
       "INSERT INTO %1 (BillNo, patientid, BillDelete) VALUES (42, 'IP77', 'Available')", "43", true, "41,42,43"},
      {"a bill stored under the number shown by a program whose counter was old", false,
       "INSERT INTO %1 (BillNo, patientid, BillDelete) VALUES (42, 'IP77', 'Available'); UPDATE %2 SET BillNo = 5",
       "43", true, "41,42,43"},
      {"counter emptied", false, "UPDATE %2 SET BillNo = NULL", "42", false, "41,42"},
      {"counter holds text", false, "UPDATE %2 SET BillNo = 'abc'", "42", false, "41,42"},
      {"counter put back", false, "UPDATE %2 SET BillNo = 5", "42", false, "41,42"},
      {"counter row removed", false, "DELETE FROM %2", "42", false, "41,42"},
      {"an emptied counter at load", true, "UPDATE %2 SET BillNo = NULL", "42", false, "41,42"},
      {"a text counter at load", true, "UPDATE %2 SET BillNo = 'abc'", "42", false, "41,42"},
      {"an old counter at load", true, "UPDATE %2 SET BillNo = 5", "42", false, "41,42"},
      {"no counter row at load", true, "DELETE FROM %2", "42", false, "41,42"},
  };
  const auto checked = std::make_shared<BoxesThatCheckTheFile>(boxes(), other);
  SetMessageBoxService(checked);
  for (const Kind& k : kKinds) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(k.name) + ": " + c.name);
      start(k);
      if (c.beforeLoad) other->Execute(forKind(c.sql, k));
      const BillOnScreen bill = k.begin();
      ASSERT_TRUE(bill.number);
      EXPECT_EQ(bill.number->text(), "42");
      if (!c.beforeLoad) other->Execute(forKind(c.sql, k));

      const std::size_t sheets = printer().Sheets().size();
      boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
      if (c.told) boxes().expect(UsedNumberMessage(c.printed), "Print Info", vbInformation);
      boxes().expect("Bill Printed and Saved Successfully", "Print Info", vbInformation);
      Click(*bill.print);
      EXPECT_EQ(boxes().pending(), 0);
      ASSERT_EQ(printer().Sheets().size(), sheets + 1);
      EXPECT_EQ(printedNumber(), c.printed);
      EXPECT_EQ(bill.number->text(), c.printed);
      EXPECT_TRUE(bill.printed());
      EXPECT_EQ(bills(k), c.stored);
      EXPECT_EQ(ours(k, c.printed), k.lines);
      EXPECT_EQ(merged(k), "");
      EXPECT_EQ(counter(k), QString("1:") + c.printed);
      EXPECT_EQ(checked->heldAt, QStringList{});
      checked->heldAt.clear();

      // A reprint keeps the number the bill was stored under; the next bill takes the one after.
      boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
      Click(*bill.print);
      EXPECT_EQ(printedNumber(), c.printed);
      EXPECT_EQ(bills(k), c.stored);
      Click(*bill.newBill);
      EXPECT_EQ(bill.number->text(), QString::number(QString(c.printed).toInt() + 1));
      EXPECT_EQ(boxes().pending(), 0);
    }
  }
}

// On a sound file the number shown is the counter's next, or 1 where the file has no counter row
// yet (the first bill's save makes it); New bill and Clear show the one after the bill stored,
// and the next bill is stored under it.
TEST_F(BillNumberTest, TheNumberShownIsTheCountersNextAndTheFirstSaveMakesAMissingRow) {
  const struct {
    const char* name;
    const char* sql;  // %1 the bill table, %2 the counter
    const char* shown;
    const char* next;
    bool clear;  // the next bill is begun with Clear, else with New bill
  } cases[] = {
      {"a counter at 41", "DELETE FROM %1; DELETE FROM %2; INSERT INTO %2 VALUES (41)", "42", "43", false},
      {"no counter row", "DELETE FROM %1; DELETE FROM %2", "1", "2", true},
  };
  for (const Kind& k : kKinds) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(k.name) + ": " + c.name);
      ResetForms();
      exec(forKind(c.sql, k));
      const BillOnScreen bill = k.begin();
      ASSERT_TRUE(bill.number);
      EXPECT_EQ(bill.number->text(), c.shown);
      expectPrintAndSave();
      Click(*bill.print);
      EXPECT_EQ(bills(k), c.shown);
      EXPECT_EQ(ours(k, c.shown), k.lines);
      EXPECT_EQ(counter(k), QString("1:") + c.shown);

      Click(c.clear ? *bill.clear : *bill.newBill);
      EXPECT_EQ(bill.number->text(), c.next);
      EXPECT_FALSE(bill.printed());
      bill.fill();
      expectPrintAndSave();
      Click(*bill.print);
      EXPECT_EQ(boxes().pending(), 0);
      EXPECT_EQ(bills(k), QString(c.shown) + "," + c.next);
      EXPECT_EQ(ours(k, c.next), k.lines);
      EXPECT_EQ(counter(k), QString("1:") + c.next);
    }
  }
}

// Another program tries to store a bill while this one is printing: the number on the paper is
// held for it, so the other program waits its turn (here it gives up at once) and the paper's
// number is this bill's, stored with the advance it deducts; the other program's bill takes the
// next one.
TEST_F(BillNumberTest, AnotherProgramStoringDuringThePrintWaitsAndThePaperKeepsItsNumber) {
  sqlite3_busy_timeout(other->handle(), 50);
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    start(k);
    exec("UPDATE SettingsInPatient SET Advance = 300");
    auto hooked = std::make_shared<PrinterWithAHook>();
    const auto recording = SetPrinter(hooked);
    const BillOnScreen bill = k.begin();
    ASSERT_TRUE(bill.number);
    const QString theirs = forKind("INSERT INTO %1 (BillNo, patientid, BillDelete) VALUES (42, 'OTHER', 'Available');"
                                   "UPDATE %2 SET BillNo = 42",
                                   k);
    bool waited = false;
    hooked->atEndDoc = [&] {
      try {
        other->Execute(theirs);
      } catch (const DbError&) {
        waited = true;
      }
    };
    expectPrintAndSave();
    Click(*bill.print);
    EXPECT_EQ(boxes().pending(), 0);
    EXPECT_TRUE(waited) << "another program stored a bill under the number being printed";
    EXPECT_EQ(hooked->numbers, QStringList{"42"});
    EXPECT_TRUE(bill.printed());
    EXPECT_EQ(bills(k), "41,42");
    EXPECT_EQ(ours(k, "42"), k.lines);
    EXPECT_EQ(counter(k), "1:42");
    EXPECT_EQ(advance(), k.kind == BillKind::InPatient ? "<null>" : "300") << "the advance the bill deducted";
    if (k.kind == BillKind::InPatient) {
      EXPECT_EQ(scalar("SELECT total FROM InPatientPrintDetails WHERE BillNo = 42"), "200");
    }

    // Its turn now: its bill is 43.
    EXPECT_EQ(NextBillNumber(other, k.kind), 43);
    other->Execute(QString(theirs).replace("42", "43"));
    EXPECT_EQ(bills(k), "41,42,43");
    EXPECT_EQ(merged(k), "");
    EXPECT_EQ(counter(k), "1:43");
    SetPrinter(recording);
  }
}

// Past the largest number there is none to give, whatever the counter holds: no number is shown,
// and Print says so before anything is printed; neither the bill nor the advance it deducts is
// stored.
TEST_F(BillNumberTest, WithTheNumbersUsedUpPrintRefusesBeforePrinting) {
  for (const Kind& k : kKinds) {
    for (const char* last : {"9223372036854775807", "1e19"}) {
      SCOPED_TRACE(std::string(k.name) + ": " + last);
      ResetForms();
      exec(forKind(QStringLiteral("DELETE FROM %1; DELETE FROM %2; INSERT INTO %2 VALUES (") + last + ")", k));
      exec("UPDATE SettingsInPatient SET Advance = 300");
      const BillOnScreen bill = k.begin();
      ASSERT_TRUE(bill.number);
      EXPECT_EQ(bill.number->text(), "") << "no number is shown that the bill cannot have";
      const std::size_t sheets = printer().Sheets().size();
      boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
      boxes().expect("This bill cannot be printed: no bill number is left after 9223372036854775807.", "Print Info",
                     vbCritical);
      Click(*bill.print);
      EXPECT_EQ(boxes().pending(), 0);
      EXPECT_EQ(printer().Sheets().size(), sheets);
      EXPECT_FALSE(bill.printed());
      EXPECT_EQ(bills(k), "");
      EXPECT_EQ(counter(k), QString("1:") + (QString(last) == "1e19" ? "1.0e+19" : last));
      EXPECT_EQ(advance(), "300");
    }
  }
}

// A number that cannot be read at the print prints nothing: the database's words are shown, and
// once it can be read again the bill prints and saves under it.
TEST_F(BillNumberTest, ANumberThatCannotBeReadPrintsNothing) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    start(k);
    exec("UPDATE SettingsInPatient SET Advance = 300");
    const BillOnScreen bill = k.begin();
    ASSERT_TRUE(bill.number);
    exec(forKind("ALTER TABLE %2 RENAME TO Elsewhere", k));
    const std::size_t sheets = printer().Sheets().size();
    boxes().clearShown();
    boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
    boxes().allowAny();
    Click(*bill.print);
    boxes().strict();
    ASSERT_EQ(boxes().shown().size(), 2u);
    EXPECT_TRUE(boxes().shown()[1].prompt.contains(QString::fromLatin1(TablesOf(k.kind).counter)))
        << boxes().shown()[1].prompt.toStdString();
    EXPECT_EQ(boxes().shown()[1].style, vbCritical);
    EXPECT_EQ(printer().Sheets().size(), sheets);
    EXPECT_FALSE(bill.printed());
    EXPECT_EQ(bills(k), "41");
    EXPECT_EQ(advance(), "300");

    exec(forKind("ALTER TABLE Elsewhere RENAME TO %2", k));
    expectPrintAndSave();
    Click(*bill.print);
    EXPECT_EQ(boxes().pending(), 0);
    EXPECT_EQ(printedNumber(), "42");
    EXPECT_EQ(bills(k), "41,42");
    EXPECT_EQ(ours(k, "42"), k.lines);
    EXPECT_EQ(counter(k), "1:42");
    EXPECT_EQ(advance(), k.kind == BillKind::InPatient ? "<null>" : "300");
  }
}

// The save on its own: only the next number is stored, on every row of the bill, and the counter
// never goes down; nothing of another kind is written.
TEST_F(BillNumberTest, TheStoreTakesOnlyTheNextNumber) {
  const auto con = openDb();
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    start(k);
    const QString before = everyKind();
    BillRows bill = k.record(k.patient);
    for (const char* number : {"5", "41", "43", ""}) {
      SCOPED_TRACE(number);
      std::visit([&](auto& b) { b.billNo = QString::fromLatin1(number); }, bill);
      EXPECT_THROW(SaveBill(con, k.kind, bill), DbError);
      EXPECT_EQ(everyKind(), before);
    }
    std::visit([](auto& b) { b.billNo = QStringLiteral("42"); }, bill);
    SaveBill(con, k.kind, bill);
    EXPECT_EQ(bills(k), "41,42");
    EXPECT_EQ(ours(k, "42"), k.lines);
    EXPECT_EQ(counter(k), "1:42");
    // Only the kind's own tables changed.
    QStringList was = before.split(u' ');
    QStringList now = everyKind().split(u' ');
    const auto at = qsizetype(&k - kKinds);
    was.removeAt(at);
    now.removeAt(at);
    EXPECT_EQ(now, was);
  }
}

// The one save of every kind stores a bill only in the kind's own tables and in the kind's own
// shape: rows of another kind, even under the kind's next number, are refused with nothing
// written; a bill of the kind changes its own bill table and counter and nothing of another kind.
TEST_F(BillNumberTest, TheSaveWritesOnlyTheTablesOfItsKind) {
  exec("UPDATE SettingsOutBillNo SET BillNo = 41; DELETE FROM SettingsInBillNo");
  auto con = openDb();
  const QString before = everyKind();
  ASSERT_EQ(before, "0/1:41 0/0: 0/1:0 0/1:0");
  OutBillRecord outBill;
  outBill.date = QDate(2026, 12, 10);
  InBillRecord inBill;
  inBill.date = outBill.date;
  TestBillRecord testBill;
  testBill.date = outBill.date;
  testBill.lines = {{"One", "10"}};
  const struct {
    const char* name;
    BillKind kind;
    BillRows rows;
  } refused[] = {
      {"in-patient rows as an out-patient bill", BillKind::OutPatient, inBill},
      {"test rows as an out-patient bill", BillKind::OutPatient, testBill},
      {"out-patient rows as an in-patient bill", BillKind::InPatient, outBill},
      {"out-patient rows as a laboratory bill", BillKind::Laboratory, outBill},
      {"in-patient rows as an x-ray bill", BillKind::XRay, inBill},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    BillRows rows = c.rows;
    std::visit([&](auto& r) { r.billNo = NextBillNumberText(con, c.kind); }, rows);
    EXPECT_THROW(SaveBill(con, c.kind, rows), DbError);
    EXPECT_EQ(everyKind(), before);
  }
  outBill.billNo = "42";
  SaveBill(con, BillKind::OutPatient, outBill);
  EXPECT_EQ(everyKind(), "1/1:42 0/0: 0/1:0 0/1:0");
  EXPECT_EQ(scalar("SELECT group_concat(BillNo) FROM OutPatientPrintDetails"), "42");
}

}  // namespace
