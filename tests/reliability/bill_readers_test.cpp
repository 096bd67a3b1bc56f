// Another program reads the database file across the save of a printed bill (a back-up script,
// a report tool, the sqlite3 shell): the sheet is out, so the save waits for the read to end. A
// note says so meanwhile, with the bill's number and the seconds left; the form goes on painting
// and takes nothing the clerk does; the bill is stored under the number the paper carries once the
// read ends. A read longer than the wait gives the note up and says the bill is not saved.
//
// What the note's coming runs meanwhile (the look-up of a box that loses the focus to it) waits
// until the save is over, and a box that comes up over the note all the same takes the clerk's
// answer.
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <utility>

#include "billing/inpatient/frmInBill.h"
#include "billing/labxray/testbillform.h"
#include "billing/outpatient/billform.h"
#include "billing/outpatient/frmCancelBill.h"
#include "data/billnumbers.h"
#include "data/connectdb.h"
#include "faults.h"
#include "framework/databaseerror.h"
#include "patients/frmAddConsultant.h"
#include "platform/waitcursor.h"

namespace {

// The note the save shows, while it is up.
QWidget* note() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal && modal->objectName() == "ReadersWaitNote" ? modal : nullptr;
}

// Every box goes on to the scripted ones; whether the note was still up when it came is noted.
class BoxesAfterTheNote final : public MessageBoxService {
public:
  explicit BoxesAfterTheNote(std::shared_ptr<MessageBoxService> next) : next_(std::move(next)) {}
  int show(const QString& prompt, int style, const QString& title) override {
    if (note()) overTheNote << prompt;
    return next_->show(prompt, style, title);
  }
  QStringList overTheNote;

private:
  std::shared_ptr<MessageBoxService> next_;
};

// Counts the form's paint events while it counts.
class Paints : public QObject {
public:
  bool counting = false;
  int count = 0;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (counting && event->type() == QEvent::Paint) ++count;
    return false;
  }
};

class ReaderAcrossTheSave : public BillFormTest {
protected:
  void SetUp() override {
    BillFormTest::SetUp();
    SetWaitCursorHandler([this](bool shown) { cursor << (shown ? "shown" : "gone"); });
  }
  void TearDown() override {
    SetWaitCursorHandler({});
    if (reader.state() != QProcess::NotRunning) {
      reader.kill();
      reader.waitForFinished();
    }
    BillFormTest::TearDown();
  }

  // The sqlite3 shell begins a read of the bill table and holds the file's read lock until
  // endReading(): longer than the busy timeout a writer in the way gets.
  bool startReading() {
    const QString reading = folder() + "/reading";
    reader.start("sqlite3", {dbPath()});
    if (!reader.waitForStarted()) return false;
    reader.write(("BEGIN;\nSELECT count(*) FROM OutPatientPrintDetails;\n.shell touch " + reading + "\n").toUtf8());
    reader.waitForBytesWritten();
    return QTest::qWaitFor([&] { return QFileInfo::exists(reading); }, 10000);
  }
  // The shell is done: it may have ended while a box's loop ran, which reaped it already.
  bool readerEnds() { return reader.state() == QProcess::NotRunning || reader.waitForFinished(10000); }
  void endReading() {
    readingEnded = true;
    reader.write("COMMIT;\n.quit\n");
    reader.waitForBytesWritten();
    reader.closeWriteChannel();
  }

  // Clicks Print (the question answered as scripted) and, every 20 ms while it runs, looks at the
  // note: its texts are kept, and `whileUp` runs with it up.
  void printWatching(const std::function<void()>& whileUp) {
    QTimer tick;
    tick.setInterval(20);
    QObject::connect(&tick, &QTimer::timeout, [&] {
      QWidget* up = note();
      if (!up) return;
      const QLabel* label = up->findChild<QLabel*>();
      const QString text = label->text();
      if (texts.isEmpty() || texts.last() != text) texts << text;
      if (label->textFormat() != Qt::PlainText) noteReadAsMarkup = true;
      whileUp();
    });
    tick.start();
    Click(form->Picture2);
    tick.stop();
  }

  QProcess reader;
  bool readingEnded = false;
  QStringList cursor;
  QStringList texts;  // what the note said, each change once
  bool noteReadAsMarkup = false;  // the note's label would read markup out of its text
};

// The seconds a text of the note counts, -1 for a text not of the note's shape.
int secondsIn(const QString& text, const QString& number) {
  static const QRegularExpression shape(
      "^Bill (\\d+) is printed\\. Saving it as soon as the other program reading the database lets go: (\\d+) "
      "seconds?\\.$");
  const QRegularExpressionMatch m = shape.match(text);
  return m.hasMatch() && m.captured(1) == number ? m.captured(2).toInt() : -1;
}

TEST_F(ReaderAcrossTheSave, ANoteCountsTheWaitDownTheFormTakesNothingAndTheBillIsStoredOnceTheReadEnds) {
  ASSERT_TRUE(open());
  makeBill();
  const QString number = form->Label2.text();
  ASSERT_EQ(number, "1");
  const QPointer<frmBill> alive(form);
  Paints paints;
  form->installEventFilter(&paints);
  ASSERT_TRUE(startReading()) << "the shell never read";

  boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
  boxes().expect("Bill Printed and Saved Successfully", "Print Info", vbInformation);
  bool clicked = false;
  int refusedToATimer = 0;
  printWatching([&] {
    if (!clicked) {
      clicked = true;
      // What the clerk does at the frozen-looking form: Print again, close it, Clear. None of it
      // may reach the form while its bill waits to be stored.
      Click(form->Picture2);
      Click(form->ShockwaveFlash2);
      Click(form->Picture3);
      // A timer's work on the program's connection is refused, not run inside the wait.
      try {
        gCon->QueryValue("SELECT 1");
      } catch (const DbError& e) {
        refusedToATimer = e.Number();
      }
      paints.counting = true;
      form->update();
    }
    // The read ends once the note has counted a second down and the form has painted.
    if (!readingEnded && texts.size() >= 2 && paints.count > 0) endReading();
  });
  form->removeEventFilter(&paints);

  EXPECT_TRUE(readingEnded) << "the print was over before the read ended: " << texts.join(" / ").toStdString();
  ASSERT_GE(texts.size(), 2) << "no note counted the wait down";
  const int first = secondsIn(texts.first(), number);
  EXPECT_TRUE(first == 60 || first == 59) << texts.first().toStdString();
  for (int i = 1; i < texts.size(); ++i)
    EXPECT_EQ(secondsIn(texts[i], number), secondsIn(texts[i - 1], number) - 1) << texts[i].toStdString();
  EXPECT_GT(paints.count, 0) << "the form did not paint while the save waited";
  EXPECT_EQ(refusedToATimer, adErrIllegalOperation);
  EXPECT_EQ(note(), nullptr) << "the note stayed up";
  EXPECT_FALSE(noteReadAsMarkup);

  // The clicks came to nothing: no second question or paper, the form open with its bill.
  EXPECT_EQ(boxes().prompts(), QStringList({"Do you wish to Print this Bill", "Bill Printed and Saved Successfully"}));
  EXPECT_EQ(printer().EndDocCount(), 1);
  ASSERT_TRUE(alive);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->List.topLevelItemCount(), 2);
  EXPECT_EQ(form->Label2.text(), number);
  EXPECT_TRUE(form->BillPrinted);

  ASSERT_TRUE(readerEnds());
  EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
  EXPECT_EQ(scalar("SELECT group_concat(BillNo || ' ' || PatientID) FROM OutPatientPrintDetails"), "1 OP12");
  EXPECT_EQ(scalar("SELECT BillNo FROM SettingsOutBillNo"), number);
  EXPECT_EQ(cursor, QStringList({"shown", "gone"})) << "the clerk saw no wait cursor while the save waited";
}

// A read longer than the wait: the note goes, and only then is the clerk told that the bill was
// printed but not saved; once the read is over, printing again stores it under the same number.
TEST_F(ReaderAcrossTheSave, AReadPastTheWaitClosesTheNoteThenSaysTheBillIsNotSaved) {
  SetPrintedBillReadersWaitForTests(std::chrono::seconds(2));
  ASSERT_TRUE(open());
  makeBill();
  const QString number = form->Label2.text();
  const QString counter = scalar("SELECT BillNo FROM SettingsOutBillNo");
  auto after = std::make_shared<BoxesAfterTheNote>(SetMessageBoxService(nullptr));
  SetMessageBoxService(after);
  ASSERT_TRUE(startReading()) << "the shell never read";

  boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
  boxes().expect("The bill was printed but not saved: Cannot save the changes: the database is locked: another "
                 "connection or program kept it busy for more than 2 seconds (database is locked)\r\n"
                 "Print it again to save it under the same number.",
                 "Print Info", vbCritical);
  QElapsedTimer clock;
  clock.start();
  printWatching([] {});
  EXPECT_GE(clock.elapsed(), 2000);
  EXPECT_EQ(boxes().pending(), 0);
  ASSERT_FALSE(texts.isEmpty()) << "no note while the save waited";
  EXPECT_EQ(secondsIn(texts.first(), number), 2) << texts.first().toStdString();
  EXPECT_EQ(secondsIn(texts.last(), number), 1) << texts.last().toStdString();
  EXPECT_EQ(after->overTheNote, QStringList()) << "a box came up while the note was still there";
  EXPECT_EQ(note(), nullptr);
  EXPECT_EQ(printer().EndDocCount(), 1);
  EXPECT_FALSE(form->BillPrinted);
  EXPECT_EQ(cursor, QStringList({"shown", "gone"}));

  endReading();
  ASSERT_TRUE(readerEnds());
  EXPECT_EQ(billRows(), 0);
  EXPECT_EQ(scalar("SELECT BillNo FROM SettingsOutBillNo"), counter);
  printAndSave();
  EXPECT_EQ(printer().EndDocCount(), 2);
  EXPECT_EQ(scalar("SELECT group_concat(BillNo) FROM OutPatientPrintDetails"), number);
  EXPECT_EQ(scalar("SELECT BillNo FROM SettingsOutBillNo"), number);
}

// The database file removed, or another file renamed over it, or the folder's disk swapped for a
// block copy of itself (its file at the name of the same inode, on another device), while the save
// waits for the read:
// once the read ends the commit goes into the file the program has open, which nobody reads again.
// The clerk is told the bill is not saved where Halvion will read it, in the words of a file taken
// away, and that it went only into the file Halvion had open (which holds it); the file at the name
// holds no new bill and its counter is as it was, and the clerk is told to enter the bill again
// once Halvion is started again; connected again to that file, which holds the counter as it was,
// the form stores the bill under the paper's number.
enum class Move { Removed, Replaced, DiskSwapped };
struct MoveCase {
  const char* name;
  Move move;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class ReaderAcrossAMove : public ReaderAcrossTheSave, public ::testing::WithParamInterface<MoveCase> {
protected:
  void SetUp() override {
    ReaderAcrossTheSave::SetUp();
    if (GetParam().move == Move::DiskSwapped && !PutFolderOnItsOwnDisk(folder()))
      GTEST_SKIP() << "no disk of its own for the folder here (not root, no loop device or no mkfs.ext4)";
  }
  void TearDown() override {
    TakeFolderOffItsOwnDisk(folder());
    ReaderAcrossTheSave::TearDown();
  }
};

TEST_P(ReaderAcrossAMove, TheBillIsNotSavedWhereItWillBeReadAndIsStoredUnderItsNumberAfterANewStart) {
  ASSERT_TRUE(open());
  makeBill();
  const QString number = form->Label2.text();
  const QString before = DatabaseDump(dbPath());
  const QString keep = folder() + "/kept.mdb";
  ASSERT_TRUE(startReading()) << "the shell never read";

  boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
  boxes().expect("The bill was printed but not saved: Cannot save the changes where Halvion will read them: the "
                 "database file was removed or replaced while Halvion was running: close Halvion and start it "
                 "again (the changes went only into the file Halvion had open)\r\n"
                 "Once Halvion is started again, enter the bill again and print it to save it.",
                 "Print Info", vbCritical);
  bool moved = false;
  printWatching([&] {
    if (readingEnded) return;
    switch (GetParam().move) {
      case Move::Removed: moved = RemoveDatabaseFile(dbPath(), keep); break;
      case Move::Replaced: moved = ReplaceDatabaseFile(dbPath()); break;
      case Move::DiskSwapped: moved = SwapFolderDiskForACopy(folder(), dbPath()); break;
    }
    endReading();
  });
  EXPECT_TRUE(moved) << "the file was not taken away while the save waited";
  EXPECT_EQ(boxes().pending(), 0);
  EXPECT_EQ(printer().EndDocCount(), 1);
  EXPECT_FALSE(form->BillPrinted);
  // Where the words say it went.
  EXPECT_EQ(gCon->QueryValue("SELECT group_concat(BillNo) FROM OutPatientPrintDetails").toText(), number);
  ASSERT_TRUE(readerEnds());

  if (GetParam().move == Move::Removed) {
    ASSERT_TRUE(QFile::copy(keep, dbPath()));
  }
  EXPECT_EQ(DatabaseDump(dbPath()), before) << "the file at the name holds a bill or a counter it did not";
  ConnectDatabase();
  printAndSave();
  EXPECT_EQ(printer().EndDocCount(), 2);
  EXPECT_EQ(scalar("SELECT group_concat(BillNo) FROM OutPatientPrintDetails"), number);
  EXPECT_EQ(scalar("SELECT BillNo FROM SettingsOutBillNo"), number);
}

INSTANTIATE_TEST_SUITE_P(Moves, ReaderAcrossAMove,
                         ::testing::Values(MoveCase{"FileRemoved", Move::Removed},
                                           MoveCase{"FileReplaced", Move::Replaced},
                                           MoveCase{"DiskSwappedForABlockCopy", Move::DiskSwapped}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- What runs while the save waits ----

// Print run as a key would run it: the button takes no focus, so the box that has it keeps it
// until the note of the save takes it.
void PrintLeavingTheFocus(ImageButton& print) { emit print.Click(); }

void activate(VbForm* form) {
  form->FormWindow()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(form->FormWindow()));
}

// A bill for `id` with Dr Meera and one line, added; then the clerk goes back to the patient box.
template <class F>
F* billFor(const QString& id, const std::function<void(F*)>& typeLine) {
  F* f = ShowForm<F>();
  if (!f) return nullptr;
  activate(f);
  TypeKeys(f->cmbPatientName, id + "\r");
  TypeKeys(f->cmbDrName, "dr m");
  typeLine(f);
  Click(f->Picture1);
  f->cmbPatientName.setFocus();
  return f;
}

frmBill* outPatientBill() {
  return billFor<frmBill>("OP12", [](frmBill* f) { TypeOver(f->Text1[0], "100"); });
}

// One of the four bill forms, filled by billFor, and where its bills are stored.
struct BillCase {
  const char* name;
  const char* table;
  std::function<VbForm*()> fill;
  std::function<QComboBox*(VbForm*)> patient;
  std::function<ImageButton*(VbForm*)> print;
  std::function<QString(VbForm*)> number;  // the number shown, the paper's once printed
};

template <class F>
BillCase billCase(const char* name, const char* table, const char* id, std::function<void(F*)> typeLine) {
  return {name,
          table,
          [id, typeLine] { return static_cast<VbForm*>(billFor<F>(QString::fromLatin1(id), typeLine)); },
          [](VbForm* f) { return &static_cast<F*>(f)->cmbPatientName; },
          [](VbForm* f) { return &static_cast<F*>(f)->Picture2; },
          [](VbForm* f) { return static_cast<F*>(f)->Label2.text(); }};
}

// Another form on screen beside the bill, its box with the keyboard, and what its look-up shows.
struct BesideCase {
  const char* name;
  std::function<QWidget*()> show;
  std::function<QString()> found;
  const char* expected;
};

template <class F>
BesideCase besideCase(const char* name, std::function<QWidget*(F*)> typeInto, std::function<QString(F*)> found,
                      const char* expected) {
  return {name,
          [typeInto] {
            F* f = ShowForm<F>();
            activate(f);
            return typeInto(f);
          },
          [found] { return found(LoadedForm<F>()); }, expected};
}

// Types `text` into `box`, which keeps the keyboard.
QWidget* typed(QWidget& box, const QString& text) {
  TypeKeys(box, text);
  return &box;
}

// The four bill forms and the forms beside them, on a database with what each needs. Another
// program's read of the file is stood in for by a handle of its own, held until endReading().
class StepsDuringTheSave : public HalvionTest {
protected:
  void SetUp() override {
    HalvionTest::SetUp();
    exec("INSERT INTO SettingDrDetails(DoctorID) VALUES ('Dr Meera'), ('Dr Anand');"
         "INSERT INTO SettingsLab(Description, Amount) VALUES ('CBC', '150');"
         "INSERT INTO SettingsXRay(Description, AdultAmount, ChildrenAmount) VALUES ('Chest', '400', '250');"
         "INSERT INTO SettingsOutPatient(EmployeeID, FirstName, Sex, Age, Address, Location)"
         " VALUES ('OP3', 'Beena', 'Female', '41', 'Rose Villa', 'Pala'),"
         "        ('OP12', 'ABC', 'Male', '36', '12 Hill Road', 'Kottayam');"
         "INSERT INTO SettingsInPatient(EmployeeID, FirstName, Sex, Age, Address, Location, Discharged)"
         " VALUES ('IP1', 'Ravi', 'Male', '40', '12 Hill Road', 'Brackwell', 'No'),"
         "        ('IP2', 'Meena', 'Female', '33', '4 Lake Street', 'Kelvany', 'No');"
         "INSERT INTO SettingsConsultant VALUES ('2026-11-01', 'Dr Anand', '250', 'IP1'),"
         "                                      ('2026-11-02', 'Dr Meera', '100', 'OP3');"
         "INSERT INTO OutPatientPrintDetails VALUES"
         " (3, '2026-12-08', '100', '', '', '', '', '', '', '100', 'ABC', 'OP12', 'Available');");
    gCon = openDb();
    after = std::make_shared<BoxesAfterTheNote>(SetMessageBoxService(nullptr));
    SetMessageBoxService(after);
  }
  void TearDown() override {
    endReading();
    HalvionTest::TearDown();
  }

  void beginReading() {
    ASSERT_EQ(sqlite3_open_v2(dbPath().toUtf8().constData(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM SettingsNewUser;", nullptr, nullptr, nullptr),
              SQLITE_OK);
  }
  void endReading() {
    if (!reader) return;
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    reader = nullptr;
  }

  // Runs `print` and, every 20 ms while it runs, `tick` with how long the save's note has been up
  // (-1 before it came; the count goes on while a box stands over it). Then the program's events
  // run, as they do once the clerk has answered the box that ends the print.
  static void whilePrinting(const std::function<void()>& print, const std::function<void(qint64)>& tick) {
    QElapsedTimer noteUp;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (!noteUp.isValid() && note()) noteUp.start();
      tick(noteUp.isValid() ? noteUp.elapsed() : -1);
    });
    timer.start();
    print();
    timer.stop();
    QTest::qWait(50);
  }

  // Runs `print` as a key runs it, the question answered Yes, with the file read from before the
  // print until the save's note has been up a moment, and expects the bill saved with no box over
  // the note. Whether `box` lost the keyboard while the note was up.
  bool printedLeavingTheFocus(ImageButton& print, const QWidget* box) {
    beginReading();
    boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
    boxes().expect("Bill Printed and Saved Successfully", "Print Info", vbInformation);
    bool focusLeft = false;
    whilePrinting([&] { PrintLeavingTheFocus(print); },
                  [&](qint64 noteUp) {
                    if (noteUp < 0) return;
                    if (!box->hasFocus()) focusLeft = true;
                    if (noteUp >= 300) endReading();
                  });
    EXPECT_EQ(after->overTheNote, QStringList()) << "a box came up while the save waited";
    EXPECT_EQ(boxes().pending(), 0);
    after->overTheNote.clear();
    return focusLeft;
  }

  std::shared_ptr<BoxesAfterTheNote> after;
  sqlite3* reader = nullptr;
};

// The keyboard in the patient box of a bill whose Print runs: the note of the save takes the focus
// from the box, and the box, which holds its patient, looks nothing up inside the wait (the
// database would refuse the read, and its "Database Error" would stand over the note). No box
// comes up before the save is over, and the bill is stored once, under the paper's number.
TEST_F(StepsDuringTheSave, WithTheKeyboardInThePatientBoxNoBoxComesUpAndTheBillIsStoredOnceTheReadEnds) {
  const BillCase cases[] = {
      billCase<frmBill>("out-patient bill", "OutPatientPrintDetails", "OP12",
                        [](frmBill* f) { TypeOver(f->Text1[0], "100"); }),
      billCase<frmInBill>("in-patient bill", "InPatientPrintDetails", "IP2",
                          [](frmInBill* f) { TypeOver(f->Text1[0], "500"); }),
      billCase<frmLabBillReport>("laboratory bill", "LabPrintDetails", "IP1",
                                 [](frmLabBillReport* f) { TypeOver(f->cmbDescription, "CBC"); }),
      billCase<frmXRayBillReport>("x-ray bill", "XRayPrintDetails", "OP3",
                                  [](frmXRayBillReport* f) { TypeOver(f->cmbDescription, "Chest"); }),
  };
  for (const BillCase& c : cases) {
    SCOPED_TRACE(c.name);
    VbForm* form = c.fill();
    ASSERT_TRUE(form);
    QComboBox* patient = c.patient(form);
    ASSERT_TRUE(patient->hasFocus());
    const QString id = patient->currentText();
    const int papers = printer().EndDocCount();
    const int bills = scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(c.table))).toInt();
    EXPECT_TRUE(printedLeavingTheFocus(*c.print(form), patient)) << "the note never took the keyboard";
    EXPECT_EQ(printer().EndDocCount(), papers + 1);
    const QString table = QString::fromLatin1(c.table);
    EXPECT_EQ(scalar("SELECT count(*) FROM " + table).toInt(), bills + 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM " + table + " WHERE BillNo = " + c.number(form)), "1");
    EXPECT_EQ(patient->currentText(), id);
  }
}

// A box of another form on screen has the keyboard when a bill's Print runs: the note takes it,
// and that box's look-up, which reads the database, runs once the save is over instead of inside
// it. Nothing comes up meanwhile, and afterwards the form shows what its look-up found.
TEST_F(StepsDuringTheSave, TheLookUpOfABoxBesideTheBillRunsOnceTheSaveIsOver) {
  const BesideCase cases[] = {
      besideCase<frmInBill>(
          "another bill's patient box, an identifier typed and not confirmed",
          [](frmInBill* f) { return typed(f->cmbPatientName, "IP2"); },
          [](frmInBill* f) { return f->txtPatientID.text(); }, "Meena"),
      besideCase<frmCancelBill>(
          "a cancellation's bill number", [](frmCancelBill* f) { return typed(f->cmbBillNumber, "3"); },
          [](frmCancelBill* f) { return f->txtPatientID.text(); }, "OP12"),
      besideCase<frmAddConsultant>(
          "a consultant fee's doctor",
          [](frmAddConsultant* f) {
            f->Combo1.setEditText("OP3");
            TypeOver(f->cmbPatientID, "Dr Meera");
            return static_cast<QWidget*>(&f->cmbPatientID);
          },
          [](frmAddConsultant* f) { return f->txtPassword.text(); }, "100"),
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frmBill* bill = outPatientBill();
    ASSERT_TRUE(bill);
    QWidget* box = c.show();
    ASSERT_TRUE(box->hasFocus());
    EXPECT_TRUE(printedLeavingTheFocus(bill->Picture2, box)) << "the note never took the keyboard";
    EXPECT_EQ(scalar("SELECT count(*) FROM OutPatientPrintDetails WHERE BillNo = " + bill->Label2.text()), "1");
    EXPECT_EQ(c.found(), c.expected);
    activate(bill);
    Click(bill->Picture3);  // the next bill
  }
}

// Print's question answered Yes without taking the keyboard; every other box goes on to `next`.
struct QuestionAnsweredYes final : MessageBoxService {
  explicit QuestionAnsweredYes(std::shared_ptr<MessageBoxService> to) : next(std::move(to)) {}
  int show(const QString& prompt, int style, const QString& title) override {
    if (prompt != "Do you wish to Print this Bill") return next->show(prompt, style, title);
    asked = true;
    return vbYes;
  }
  std::shared_ptr<MessageBoxService> next;
  bool asked = false;
};

// The clerk presses Enter on the note and clicks it while the save waits, a patient typed and not
// confirmed in the bill beside: the look-up the keyboard leaving that box started is still to run,
// and a key or a click runs it before it goes on, but not on the note: the database takes no read
// then. Nothing comes up over the note, the bill is stored once, and the patient is chosen once the
// save is over.
TEST_F(StepsDuringTheSave, EnterOrAClickOnTheNoteLeavesTheLookUpBesideForAfterTheSave) {
  const struct {
    const char* name;
    std::function<void(QWidget* note)> press;
  } cases[] = {
      {"Enter", [](QWidget* up) { QTest::keyClick(up, Qt::Key_Return); }},
      {"a click", [](QWidget* up) { QTest::mouseClick(up, Qt::LeftButton, {}, up->rect().center()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetForms();
    frmBill* bill = outPatientBill();
    ASSERT_TRUE(bill);
    auto* beside = ShowForm<frmInBill>();
    ASSERT_TRUE(beside);
    activate(beside);
    TypeKeys(beside->cmbPatientName, "IP2");
    ASSERT_TRUE(beside->cmbPatientName.hasFocus());
    ASSERT_EQ(beside->txtPatientID.text(), "");  // typed only: nobody chosen yet
    // The question is answered where it stands and hands the keyboard back to the box beside (as
    // the window system does for the window that was active): the look-up of the box is still to
    // run when the note takes the keyboard from it.
    const auto answered = std::make_shared<QuestionAnsweredYes>(SetMessageBoxService(nullptr));
    SetMessageBoxService(answered);
    beginReading();
    boxes().expect("Bill Printed and Saved Successfully", "Print Info", vbInformation);
    bool pressed = false;
    bool chosenInside = false;
    whilePrinting([&] { PrintLeavingTheFocus(bill->Picture2); },
                  [&](qint64 noteUp) {
                    if (noteUp < 0) return;
                    if (!pressed && note() && !beside->cmbPatientName.hasFocus()) {
                      pressed = true;
                      c.press(note());
                      chosenInside = !beside->txtPatientID.text().isEmpty();
                    }
                    if (noteUp >= 300) endReading();
                  });
    SetMessageBoxService(answered->next);
    EXPECT_TRUE(answered->asked);
    EXPECT_TRUE(pressed) << "the note never took the keyboard";
    EXPECT_FALSE(chosenInside) << "the look-up ran inside the wait";
    EXPECT_EQ(after->overTheNote, QStringList()) << "a box came up while the save waited";
    after->overTheNote.clear();
    EXPECT_EQ(boxes().pending(), 0);
    EXPECT_EQ(scalar("SELECT count(*) FROM OutPatientPrintDetails WHERE BillNo = " + bill->Label2.text()), "1");
    EXPECT_EQ(beside->txtPatientID.text(), "Meena") << "the look-up was lost";
  }
}

// A box comes up over the note all the same (a step that had something to say: the database's own
// message, through the real message box): the clerk answers it with a key or a click, and the
// wait then ends as it would have: the save is done once the read is over, or, answered past the
// wait's end with the read still on, the bill is said not to be saved once the note is gone.
TEST_F(StepsDuringTheSave, ABoxOverTheNoteTakesTheClerksAnswerAndTheWaitEndsWithinItsBound) {
  SetPrintedBillReadersWaitForTests(std::chrono::seconds(2));
  const struct {
    const char* name;
    bool click;  // on OK; else Enter
    bool readEnds;
  } cases[] = {
      {"Enter, the read over", false, true},
      {"a click on OK, the read over", true, true},
      {"Enter past the wait's end, the read still on", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frmBill* form = outPatientBill();
    ASSERT_TRUE(form);
    const QString counter = scalar("SELECT BillNo FROM SettingsOutBillNo");
    beginReading();
    boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
    if (c.readEnds) {
      boxes().expect("Bill Printed and Saved Successfully", "Print Info", vbInformation);
    } else {
      boxes().expect("The bill was printed but not saved: Cannot save the changes: the database is locked: another "
                     "connection or program kept it busy for more than 2 seconds (database is locked)\r\n"
                     "Print it again to save it under the same number.",
                     "Print Info", vbCritical);
    }
    const int papers = printer().EndDocCount();
    std::shared_ptr<MessageBoxService> scripted;  // put aside while the real box comes up
    bool forced = false;
    bool clickedBehind = false;
    bool hung = false;
    QString title;
    QElapsedTimer answered;  // from the first answer sent
    QPointer<QMessageBox> forcedBox;
    whilePrinting([&] { Click(form->Picture2); },
                  [&](qint64 noteUp) {
                    if (noteUp < 0) return;
                    if (!forced) {
                      forced = true;
                      QTimer::singleShot(0, [&scripted] {
                        scripted = SetMessageBoxService(nullptr);
                        ShowDatabaseError();
                      });
                      return;
                    }
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    if (!box) return;
                    // Only the box forced over the note: the print's own box after the wait is a
                    // real box too, and the script answers it.
                    if (!forcedBox) {
                      if (answered.isValid()) return;
                      forcedBox = box;
                    } else if (box != forcedBox) {
                      return;
                    }
                    title = box->windowTitle();
                    // The real box is up: any other box is the script's again.
                    if (scripted) SetMessageBoxService(std::exchange(scripted, nullptr));
                    if (!clickedBehind) {
                      // The box's answer only: Print again and Clear behind it still do nothing.
                      clickedBehind = true;
                      Click(form->Picture2);
                      Click(form->Picture3);
                    }
                    if (c.readEnds)
                      endReading();
                    else if (noteUp < 2300)
                      return;
                    if (!answered.isValid()) answered.start();
                    if (answered.elapsed() > 3000) {
                      // Turned away: the save would wait on it for good. Hidden here (a close
                      // would be turned away too), which ends its loop, so that the test ends.
                      hung = true;
                      box->hide();
                      return;
                    }
                    if (c.click)
                      Click(box->button(QMessageBox::Ok));
                    else
                      PressKey(box, Qt::Key_Return);
                  });
    if (scripted) SetMessageBoxService(scripted);
    EXPECT_EQ(title, "Database Error");
    EXPECT_FALSE(hung) << "the box over the note took no answer";
    ASSERT_TRUE(answered.isValid()) << "no box came up over the note";
    EXPECT_LT(answered.elapsed(), 1000) << "the wait went on after the box was answered";
    EXPECT_EQ(boxes().pending(), 0);
    EXPECT_EQ(after->overTheNote, QStringList()) << "the print's own box came while the note was up";
    EXPECT_EQ(note(), nullptr);
    EXPECT_TRUE(clickedBehind);
    EXPECT_EQ(printer().EndDocCount(), papers + 1);
    EXPECT_EQ(form->List.topLevelItemCount(), 1) << "the click on Clear behind the box reached the form";
    endReading();
    if (c.readEnds) {
      EXPECT_EQ(scalar("SELECT count(*) FROM OutPatientPrintDetails WHERE BillNo = " + form->Label2.text()), "1");
      EXPECT_EQ(scalar("SELECT BillNo FROM SettingsOutBillNo"), form->Label2.text());
    } else {
      EXPECT_EQ(scalar("SELECT count(*) FROM OutPatientPrintDetails WHERE BillNo = " + form->Label2.text()), "0");
      EXPECT_EQ(scalar("SELECT BillNo FROM SettingsOutBillNo"), counter);
    }
    after->overTheNote.clear();
    Click(form->Picture3);  // the next bill
  }
}

}  // namespace
