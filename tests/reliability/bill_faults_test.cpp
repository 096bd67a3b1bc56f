// A bill of each kind printed while the storage refuses it: the database file removed or replaced
// under the running program, writes refused (on the connection, or the disk remounted read-only),
// a full disk, the write lock held by another process. The bill is written before its sheet goes
// out, so each fault is met with nothing printed and nothing stored, and told in words that say
// what to do; once the fault is gone (for a file taken away: after a new start) the same form
// stores the same bill under the same number.
#include <QApplication>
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
#include "support/input.h"

namespace {

const char* const kRemoved =
    "the database file was removed or replaced while Halvion was running: close Halvion and start it again";
const char* const kReadOnly =
    "the database file or the disk it is on is read-only: nothing can be saved until it may be written again";
const char* const kFull = "the disk holding the database is full: make room on it, then try again";

enum class Fault { Removed, Replaced, WritesRefused, ReadOnlyDisk, DiskFull, Locked };

struct FaultCase {
  const char* name;
  Fault fault;
  const char* says;  // what the message holds
};

struct KindCase {
  const char* name;
  BillKind kind;
  const char* bills;    // its bill table
  const char* counter;  // its counter
};

class BillFaultTest : public HalvionTest, public ::testing::WithParamInterface<std::tuple<KindCase, FaultCase>> {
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
  void TearDown() override {
    MakeFolderWritable(folder());
    HalvionTest::TearDown();
  }

  const KindCase& kind() const { return std::get<0>(GetParam()); }
  const FaultCase& fault() const { return std::get<1>(GetParam()); }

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

  QLabel* number = nullptr;
  QWidget* print = nullptr;
};

TEST_P(BillFaultTest, NothingIsPrintedOrStoredTheWordsSayWhatToDoAndTheSameBillIsStoredOnceTheFaultIsGone) {
  ASSERT_NO_FATAL_FAILURE(makeBill());
  const QString shown = number->text();
  ASSERT_FALSE(shown.isEmpty());
  const QString before = DatabaseDump(dbPath());
  const QString heldBefore = heldOnTheOpenFile();
  const QString keep = folder() + QStringLiteral("/kept.mdb");

  std::unique_ptr<LockHolder> lock;
  switch (fault().fault) {
    case Fault::Removed: ASSERT_TRUE(RemoveDatabaseFile(dbPath(), keep)); break;
    case Fault::Replaced: ASSERT_TRUE(ReplaceDatabaseFile(dbPath())); break;
    case Fault::WritesRefused: RefuseWrites(*gCon); break;
    case Fault::ReadOnlyDisk:
      if (!MakeFolderReadOnly(folder())) GTEST_SKIP() << "this process may not mount a read-only file system";
      break;
    case Fault::DiskFull: ASSERT_TRUE(FillDisk(*gCon)); break;
    case Fault::Locked:
      lock = std::make_unique<LockHolder>(dbPath());
      ASSERT_TRUE(lock->held());
      break;
  }

  boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
  boxes().allowAny();
  Click(print);
  boxes().strict();
  ASSERT_EQ(boxes().shown().size(), 2u);
  const ShownBox& said = boxes().shown()[1];
  EXPECT_TRUE(said.prompt.contains(QString::fromUtf8(fault().says))) << said.prompt.toStdString();
  // Nothing is on paper, and the clerk is not told it is.
  EXPECT_FALSE(said.prompt.contains("printed")) << said.prompt.toStdString();
  EXPECT_FALSE(said.prompt.contains("Printer")) << said.prompt.toStdString();
  EXPECT_EQ(said.style, vbCritical);
  EXPECT_EQ(said.title, "");
  EXPECT_EQ(printer().EndDocCount(), 0);
  EXPECT_EQ(heldOnTheOpenFile(), heldBefore);
  EXPECT_EQ(number->text(), shown);
  if (lock) {
    EXPECT_FALSE(CanTakeWriteLock(dbPath())) << "the lock was let go before the print gave up";
  }

  // The fault is gone; a file taken away needs the program started again.
  switch (fault().fault) {
    case Fault::Removed: ASSERT_TRUE(QFile::copy(keep, dbPath())); break;
    case Fault::Replaced: break;
    case Fault::WritesRefused: AllowWrites(*gCon); break;
    case Fault::ReadOnlyDisk: MakeFolderWritable(folder()); break;
    case Fault::DiskFull: FreeDisk(*gCon); break;
    case Fault::Locked: lock.reset(); break;
  }
  EXPECT_EQ(DatabaseDump(dbPath()), before);
  if (fault().fault == Fault::Removed || fault().fault == Fault::Replaced) ConnectDatabase();

  boxes().clearShown();
  boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
  boxes().expect("Bill Printed and Saved Successfully", "Print Info", vbInformation);
  Click(print);
  EXPECT_EQ(boxes().pending(), 0);
  EXPECT_EQ(printer().EndDocCount(), 1);
  EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(DISTINCT BillNo) FROM %1").arg(kind().bills)), shown);
  EXPECT_EQ(scalar(QStringLiteral("SELECT BillNo FROM %1").arg(kind().counter)), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BillFaultTest,
    ::testing::Combine(
        ::testing::Values(KindCase{"OutPatient", BillKind::OutPatient, "OutPatientPrintDetails", "SettingsOutBillNo"},
                          KindCase{"InPatient", BillKind::InPatient, "InPatientPrintDetails", "SettingsInBillNo"},
                          KindCase{"Laboratory", BillKind::Laboratory, "LabPrintDetails", "SettingsLabBillNo"},
                          KindCase{"XRay", BillKind::XRay, "XRayPrintDetails", "SettingsXRayBillNo"}),
        ::testing::Values(FaultCase{"FileRemoved", Fault::Removed, kRemoved},
                          FaultCase{"FileReplaced", Fault::Replaced, kRemoved},
                          FaultCase{"WritesRefused", Fault::WritesRefused, kReadOnly},
                          FaultCase{"ReadOnlyDisk", Fault::ReadOnlyDisk, kReadOnly},
                          FaultCase{"DiskFull", Fault::DiskFull, kFull},
                          FaultCase{"Locked", Fault::Locked, "the database is locked"})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
