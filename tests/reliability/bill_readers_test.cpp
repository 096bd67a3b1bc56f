// Another program reads the database file across the save of a printed bill (a back-up script,
// a report tool, the sqlite3 shell): the sheet is out, so the save waits for the read to end. A
// note says so meanwhile, with the bill's number and the seconds left; the form goes on painting
// and takes nothing the clerk does; the bill is stored under the number the paper carries once the
// read ends. A read longer than the wait gives the note up and says the bill is not saved.
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>

#include "billing/outpatient/billform.h"
#include "data/billnumbers.h"
#include "data/connectdb.h"
#include "faults.h"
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

  ASSERT_TRUE(reader.waitForFinished(10000));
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
  ASSERT_TRUE(reader.waitForFinished(10000));
  EXPECT_EQ(billRows(), 0);
  EXPECT_EQ(scalar("SELECT BillNo FROM SettingsOutBillNo"), counter);
  printAndSave();
  EXPECT_EQ(printer().EndDocCount(), 2);
  EXPECT_EQ(scalar("SELECT group_concat(BillNo) FROM OutPatientPrintDetails"), number);
  EXPECT_EQ(scalar("SELECT BillNo FROM SettingsOutBillNo"), number);
}

// The database file removed, or another file renamed over it, while the save waits for the read:
// once the read ends the commit goes into the file the program has open, which nobody reads again.
// The clerk is told the bill is not saved where Halvion will read it, in the words of a file taken
// away, and that it went only into the file Halvion had open (which holds it); the file at the name
// holds no new bill and its counter is as it was, and after a new start printing again stores the
// bill under the paper's number.
struct MoveCase {
  const char* name;
  bool removed;  // else replaced
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class ReaderAcrossAMove : public ReaderAcrossTheSave, public ::testing::WithParamInterface<MoveCase> {};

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
                 "Print it again to save it under the same number.",
                 "Print Info", vbCritical);
  bool moved = false;
  printWatching([&] {
    if (readingEnded) return;
    moved = GetParam().removed ? RemoveDatabaseFile(dbPath(), keep) : ReplaceDatabaseFile(dbPath());
    endReading();
  });
  EXPECT_TRUE(moved) << "the file was not taken away while the save waited";
  EXPECT_EQ(boxes().pending(), 0);
  EXPECT_EQ(printer().EndDocCount(), 1);
  EXPECT_FALSE(form->BillPrinted);
  // Where the words say it went.
  EXPECT_EQ(gCon->QueryValue("SELECT group_concat(BillNo) FROM OutPatientPrintDetails").toText(), number);
  ASSERT_TRUE(reader.waitForFinished(10000));

  if (GetParam().removed) {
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
                         ::testing::Values(MoveCase{"FileRemoved", true}, MoveCase{"FileReplaced", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
