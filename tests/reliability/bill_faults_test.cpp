// A bill of each kind printed while the storage refuses it: the database file removed or replaced
// under the running program, writes refused (on the connection, or the disk remounted read-only),
// a program folder the program may not write (its user may not, or nobody may), a full disk, the
// write lock held by another process. The bill is written before its sheet goes out, so each
// fault is met with nothing printed and nothing stored, and told in words that say what to do;
// once the fault is gone (for a file taken away: after a new start) the same form stores the same
// bill under the same number. A program folder on a disk of its own that the kernel makes
// read-only after an error, or that has no room for another file, is met the same way. A file
// removed or replaced while the sheet is printing, after the bill was written (the folder's disk
// swapped for a block copy of itself among the ways), has the printed bill not saved, in the same
// words, with the bill to be entered again after a new start, which then stores it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>

#include "billing/inpatient/frmInBill.h"
#include "billing/labxray/testbillform.h"
#include "billing/outpatient/frmBill.h"
#include "data/billnumbers.h"
#include "data/connectdb.h"
#include "faults.h"
#include "globals.h"
#include "support/fixture.h"
#include "support/hooked_printer.h"
#include "support/input.h"

namespace {

const char* const kRemoved =
    "the database file was removed or replaced while Halvion was running: close Halvion and start it again";
const char* const kReadOnly =
    "the database file or the disk it is on is read-only: nothing can be saved until it may be written again";
const char* const kFull = "the disk holding the database is full: make room on it, then try again";
const char* const kFolderNotWritable =
    "the folder holding the database (\"{folder}\") may not be written, and Halvion needs to write there: make it "
    "writable for the user Halvion runs as, then try again";

enum class Fault {
  Removed,
  Replaced,
  WritesRefused,
  ReadOnlyDisk,
  FolderNotWritableToTheUser,
  FolderImmutable,
  DiskFull,
  Locked
};

struct FaultCase {
  const char* name;
  Fault fault;
  const char* says;  // what the message holds, {folder} standing for the program folder
};

struct KindCase {
  const char* name;
  BillKind kind;
  const char* bills;    // its bill table
  const char* counter;  // its counter
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

const KindCase kKinds[] = {
    {"OutPatient", BillKind::OutPatient, "OutPatientPrintDetails", "SettingsOutBillNo"},
    {"InPatient", BillKind::InPatient, "InPatientPrintDetails", "SettingsInBillNo"},
    {"Laboratory", BillKind::Laboratory, "LabPrintDetails", "SettingsLabBillNo"},
    {"XRay", BillKind::XRay, "XRayPrintDetails", "SettingsXRayBillNo"},
};

// A bill form of one kind with a bill for a patient listed on it, and what the database holds of
// the kind's bills.
class BillFormFixture : public HalvionTest {
protected:
  void SetUp() override {
    HalvionTest::SetUp();
    // A patient's name longer than a page, so that no bill of theirs fits without the file growing.
    const QString name(5000, u'N');
    exec(QStringLiteral("INSERT INTO SettingDrDetails (DoctorID) VALUES ('Dr Meera');"
                        "INSERT INTO SettingsLab (Description, Amount) VALUES ('CBC', '150');"
                        "INSERT INTO SettingsXRay (Description, AdultAmount, ChildrenAmount) VALUES ('Chest', '400', "
                        "'250');"
                        "INSERT INTO SettingsOutPatient (EmployeeID, FirstName, Sex, Age, Address, Location) "
                        "VALUES ('OP99', '%1', 'Male', '50', 'Ward Road', 'Pala');"
                        "INSERT INTO SettingsInPatient (EmployeeID, FirstName, Sex, Age, Address, Location, "
                        "Discharged) VALUES ('IP99', '%1', 'Male', '50', 'Ward Road', 'Pala', 'No');")
             .arg(name));
    gCon = openDb();
  }

  virtual const KindCase& kind() const = 0;

  template <class F>
  F* show() {
    F* f = LoadForm<F>();
    if (f) {
      f->Show();
      QApplication::setActiveWindow(f->FormWindow());
    }
    return f;
  }

  // The kind's form with a bill for the patient of the long name listed on it.
  void makeBill() {
    switch (kind().kind) {
      case BillKind::OutPatient: {
        auto* f = show<frmBill>();
        ASSERT_TRUE(f);
        f->cmbPatientName.setFocus();
        f->cmbPatientName.setEditText("OP99");
        PressKey(f->cmbPatientName, Qt::Key_Return);
        f->cmbDrName.setEditText("Dr Meera");
        TypeKeys(f->Text1[0], "100");
        Click(f->Picture1);
        number = &f->Label2;
        print = &f->Picture2;
        break;
      }
      case BillKind::InPatient: {
        auto* f = show<frmInBill>();
        ASSERT_TRUE(f);
        TypeKeys(f->cmbPatientName, "IP99\r");
        TypeKeys(f->txtAdvance, "300");
        Click(f->Picture1);
        number = &f->Label2;
        print = &f->Picture2;
        break;
      }
      case BillKind::Laboratory:
      case BillKind::XRay: {
        TestBillForm* f = kind().kind == BillKind::XRay ? static_cast<TestBillForm*>(show<frmXRayBillReport>())
                                                        : static_cast<TestBillForm*>(show<frmLabBillReport>());
        ASSERT_TRUE(f);
        TypeKeys(f->cmbPatientName, "OP99");
        f->cmbDescription.setFocus();
        TypeKeys(f->cmbDescription, kind().kind == BillKind::XRay ? "Chest" : "CBC");
        Click(f->Picture1);
        number = &f->Label2;
        print = &f->Picture2;
        break;
      }
    }
  }

  // What the program's own connection holds of the kind's bills: their count and the counter.
  QString heldOnTheOpenFile() const {
    return gCon->QueryValue(QStringLiteral("SELECT (SELECT count(*) FROM %1) || ' ' || (SELECT BillNo FROM %2)")
                                .arg(QString::fromLatin1(kind().bills), QString::fromLatin1(kind().counter)))
        .toText();
  }

  // Every name in the program folder, hidden ones too.
  QStringList filesInFolder() const {
    return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  // Print clicked and the question answered Yes, while the storage refuses the bill: the bill is
  // refused with `words` before anything is printed, and nothing of it is held nor its number
  // changed.
  void printIsRefused(const QString& words) {
    const QString shown = number->text();
    const QString heldBefore = heldOnTheOpenFile();
    const QStringList filesBefore = filesInFolder();
    boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
    boxes().allowAny();
    Click(print);
    boxes().strict();
    ASSERT_EQ(boxes().shown().size(), 2u);
    const ShownBox& said = boxes().shown()[1];
    EXPECT_TRUE(said.prompt.contains(words)) << said.prompt.toStdString();
    // Nothing is on paper, and the clerk is not told it is.
    EXPECT_FALSE(said.prompt.contains("printed")) << said.prompt.toStdString();
    EXPECT_FALSE(said.prompt.contains("Printer")) << said.prompt.toStdString();
    EXPECT_EQ(said.style, vbCritical);
    EXPECT_EQ(said.title, "");
    EXPECT_EQ(printer().EndDocCount(), 0);
    EXPECT_EQ(heldOnTheOpenFile(), heldBefore);
    EXPECT_EQ(number->text(), shown);
    EXPECT_EQ(filesInFolder(), filesBefore) << "a file was left in the program folder";
  }

  // Print clicked again once the fault is gone: the bill is printed and stored, under the number
  // `shown` before the fault.
  void printIsStored(const QString& shown) {
    boxes().clearShown();
    boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
    boxes().expect("Bill Printed and Saved Successfully", "Print Info", vbInformation);
    Click(print);
    EXPECT_EQ(boxes().pending(), 0);
    EXPECT_EQ(printer().EndDocCount(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(DISTINCT BillNo) FROM %1").arg(kind().bills)), shown);
    EXPECT_EQ(scalar(QStringLiteral("SELECT BillNo FROM %1").arg(kind().counter)), shown);
  }

  QLabel* number = nullptr;
  QWidget* print = nullptr;
};

class BillFaultTest : public BillFormFixture,
                      public ::testing::WithParamInterface<std::tuple<KindCase, FaultCase>> {
protected:
  void TearDown() override {
    notWritable.reset();
    MakeFolderWritable(folder());
    MakeFolderMutable(folder());
    BillFormFixture::TearDown();
  }

  const KindCase& kind() const override { return std::get<0>(GetParam()); }
  const FaultCase& fault() const { return std::get<1>(GetParam()); }

  std::unique_ptr<FolderNotWritableToTheUser> notWritable;
};

TEST_P(BillFaultTest, NothingIsPrintedOrStoredTheWordsSayWhatToDoAndTheSameBillIsStoredOnceTheFaultIsGone) {
  ASSERT_NO_FATAL_FAILURE(makeBill());
  const QString shown = number->text();
  ASSERT_FALSE(shown.isEmpty());
  const QString before = DatabaseDump(dbPath());
  const QString keep = folder() + QStringLiteral("/kept.mdb");

  std::unique_ptr<LockHolder> lock;
  switch (fault().fault) {
    case Fault::Removed: ASSERT_TRUE(RemoveDatabaseFile(dbPath(), keep)); break;
    case Fault::Replaced: ASSERT_TRUE(ReplaceDatabaseFile(dbPath())); break;
    case Fault::WritesRefused: RefuseWrites(*gCon); break;
    case Fault::ReadOnlyDisk:
      if (!MakeFolderReadOnly(folder())) GTEST_SKIP() << "this process may not mount a read-only file system";
      break;
    case Fault::FolderNotWritableToTheUser:
      notWritable = std::make_unique<FolderNotWritableToTheUser>(folder(), dbPath());
      if (!notWritable->made()) GTEST_SKIP() << "the folder stays writable to this user";
      break;
    case Fault::FolderImmutable:
      if (!MakeFolderImmutable(folder()))
        GTEST_SKIP() << "the folder cannot be made immutable here (not root, or its file system has no such mark)";
      break;
    case Fault::DiskFull: ASSERT_TRUE(FillDisk(*gCon)); break;
    case Fault::Locked:
      lock = std::make_unique<LockHolder>(dbPath());
      ASSERT_TRUE(lock->held());
      break;
  }

  ASSERT_NO_FATAL_FAILURE(printIsRefused(QString::fromUtf8(fault().says).replace("{folder}", folder())));
  if (lock) {
    EXPECT_FALSE(CanTakeWriteLock(dbPath())) << "the lock was let go before the print gave up";
  }

  // The fault is gone; a file taken away needs the program started again.
  switch (fault().fault) {
    case Fault::Removed: ASSERT_TRUE(QFile::copy(keep, dbPath())); break;
    case Fault::Replaced: break;
    case Fault::WritesRefused: AllowWrites(*gCon); break;
    case Fault::ReadOnlyDisk: MakeFolderWritable(folder()); break;
    case Fault::FolderNotWritableToTheUser: notWritable->LetThemWrite(); break;
    case Fault::FolderImmutable: MakeFolderMutable(folder()); break;
    case Fault::DiskFull: FreeDisk(*gCon); break;
    case Fault::Locked: lock.reset(); break;
  }
  EXPECT_EQ(DatabaseDump(dbPath()), before);
  if (fault().fault == Fault::Removed || fault().fault == Fault::Replaced) ConnectDatabase();

  printIsStored(shown);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BillFaultTest,
    ::testing::Combine(
        ::testing::ValuesIn(kKinds),
        ::testing::Values(FaultCase{"FileRemoved", Fault::Removed, kRemoved},
                          FaultCase{"FileReplaced", Fault::Replaced, kRemoved},
                          FaultCase{"WritesRefused", Fault::WritesRefused, kReadOnly},
                          FaultCase{"ReadOnlyDisk", Fault::ReadOnlyDisk, kReadOnly},
                          FaultCase{"FolderNotWritableToTheUser", Fault::FolderNotWritableToTheUser,
                                    kFolderNotWritable},
                          FaultCase{"FolderImmutable", Fault::FolderImmutable, kFolderNotWritable},
                          FaultCase{"DiskFull", Fault::DiskFull, kFull},
                          FaultCase{"Locked", Fault::Locked, "the database is locked"})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// The database file removed, or another file renamed over it, or the folder's disk swapped for a
// block copy of itself (its file at the name of the same inode, on another device), while the sheet
// is printing: the bill's rows are written by then and only its commit is to come. The commit would
// go into the file the program still has open, which nobody will read again (gone with its last
// handle, or no longer at the name), and the file at the name would lack the bill while its counter
// gave the number to another; so nothing is stored anywhere and the clerk is told the printed bill
// is not saved, in the words of a file taken away, and to enter it again once Halvion is started
// again. Connected again to the file at the name, which holds the counter as it was, the bill is
// stored under the number the paper carries.
enum class Move { Removed, Replaced, DiskSwapped };
struct MoveCase {
  const char* name;
  Move move;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class BillMovedWhilePrintingTest : public BillFormFixture,
                                   public ::testing::WithParamInterface<std::tuple<KindCase, MoveCase>> {
protected:
  void SetUp() override {
    BillFormFixture::SetUp();
    if (move() != Move::DiskSwapped) return;
    gCon.reset();
    if (!PutFolderOnItsOwnDisk(folder()))
      GTEST_SKIP() << "no disk of its own for the folder here (not root, no loop device or no mkfs.ext4)";
    gCon = openDb();
  }
  void TearDown() override {
    TakeFolderOffItsOwnDisk(folder());
    BillFormFixture::TearDown();
  }
  const KindCase& kind() const override { return std::get<0>(GetParam()); }
  Move move() const { return std::get<1>(GetParam()).move; }
};

TEST_P(BillMovedWhilePrintingTest, ThePrintedBillIsNotSavedAnywhereAndIsStoredUnderItsNumberAfterANewStart) {
  ASSERT_NO_FATAL_FAILURE(makeBill());
  const QString shown = number->text();
  ASSERT_FALSE(shown.isEmpty());
  const QString before = DatabaseDump(dbPath());
  const QString heldBefore = heldOnTheOpenFile();
  const QString keep = folder() + QStringLiteral("/kept.mdb");

  auto hooked = std::make_shared<PrinterWithAHook>();
  const std::shared_ptr<PrinterObject> recording = SetPrinter(hooked);
  bool moved = false;
  hooked->atEndDoc = [&] {
    switch (move()) {
      case Move::Removed: moved = RemoveDatabaseFile(dbPath(), keep); break;
      case Move::Replaced: moved = ReplaceDatabaseFile(dbPath()); break;
      case Move::DiskSwapped: moved = SwapFolderDiskForACopy(folder(), dbPath()); break;
    }
  };
  boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
  boxes().allowAny();
  Click(print);
  boxes().strict();
  SetPrinter(recording);
  ASSERT_TRUE(moved) << "the file was not taken away while the sheet printed";
  EXPECT_EQ(hooked->numbers, QStringList{shown});

  ASSERT_EQ(boxes().shown().size(), 2u);
  const ShownBox& said = boxes().shown()[1];
  EXPECT_EQ(said.prompt, "The bill was printed but not saved: Cannot save the changes: " + QString::fromUtf8(kRemoved) +
                             "\r\nOnce Halvion is started again, enter the bill again and print it to save it.");
  EXPECT_EQ(said.title, "Print Info");
  EXPECT_EQ(said.style, vbCritical);
  // Not in the file the program had open either: nothing of the bill is anywhere.
  EXPECT_EQ(heldOnTheOpenFile(), heldBefore);

  // A new start, on the original put back where the file was removed.
  if (move() == Move::Removed) {
    ASSERT_TRUE(QFile::copy(keep, dbPath()));
  }
  EXPECT_EQ(DatabaseDump(dbPath()), before) << "the file at the name holds a bill or a counter it did not";
  ConnectDatabase();
  printIsStored(shown);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BillMovedWhilePrintingTest,
    ::testing::Combine(::testing::ValuesIn(kKinds),
                       ::testing::Values(MoveCase{"FileRemoved", Move::Removed},
                                         MoveCase{"FileReplaced", Move::Replaced},
                                         MoveCase{"DiskSwappedForABlockCopy", Move::DiskSwapped})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// The program folder on a disk of its own, small and formatted as disks usually are (ext4,
// errors=remount-ro): the kernel makes it read-only after an error, as a failing disk is, or it
// has no room for another file (its file table used up), so the journal of the bill's write
// cannot be made beside the database. A disk turned read-only after an error refuses a new file
// (EROFS) before statvfs marks it read-only. Nothing is printed or stored, the words say what to
// do, and where the fault can be taken away while the program runs the same form then stores the
// same bill under the same number; a broken disk stays so until it is checked and mounted again.
struct DiskFaultCase {
  const char* name;
  bool (*make)(const QString& folder);       // true when the disk then refuses as it should
  void (*takeAway)(const QString& folder);  // none where the disk stays broken while the program runs
  const char* says;
};
void PrintTo(const DiskFaultCase& c, std::ostream* os) { *os << c.name; }

class BillOwnDiskTest : public BillFormFixture,
                        public ::testing::WithParamInterface<std::tuple<KindCase, DiskFaultCase>> {
protected:
  void SetUp() override {
    BillFormFixture::SetUp();
    gCon.reset();
    if (!PutFolderOnItsOwnDisk(folder()))
      GTEST_SKIP() << "no disk of its own for the folder here (not root, no loop device or no mkfs.ext4)";
    gCon = openDb();
  }
  void TearDown() override {
    TakeFolderOffItsOwnDisk(folder());
    BillFormFixture::TearDown();
  }
  const KindCase& kind() const override { return std::get<0>(GetParam()); }
  const DiskFaultCase& fault() const { return std::get<1>(GetParam()); }
};

TEST_P(BillOwnDiskTest, NothingIsPrintedOrStoredAndTheWordsSayWhatToDo) {
  ASSERT_NO_FATAL_FAILURE(makeBill());
  const QString shown = number->text();
  ASSERT_FALSE(shown.isEmpty());
  const QString before = DatabaseDump(dbPath());
  ASSERT_TRUE(fault().make(folder())) << "the fault could not be made";
  ASSERT_NO_FATAL_FAILURE(printIsRefused(QString::fromUtf8(fault().says)));
  EXPECT_EQ(DatabaseDump(dbPath()), before);
  if (fault().takeAway) {
    fault().takeAway(folder());
    printIsStored(shown);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BillOwnDiskTest,
    ::testing::Combine(::testing::ValuesIn(kKinds),
                       ::testing::Values(DiskFaultCase{"ReadOnlyAfterAnError", BreakFolderDisk, nullptr, kReadOnly},
                                         DiskFaultCase{"NoFileLeft", UseUpFilesOnFolderDisk, FreeFilesOnFolderDisk,
                                                       kFull})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
