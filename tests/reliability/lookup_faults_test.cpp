// A look-up the database fails, with the file held by another process: the patient a bill is for
// and the bill a cancellation is for. The clerk is told the database's error, never that the
// patient or the bill is not there, and the text typed stays in the box for the next try.
#include "billing/inpatient/frmCancelInBill.h"
#include "billing/labxray/testcancelform.h"
#include "billing/outpatient/billform.h"
#include "billing/outpatient/frmCancelBill.h"
#include "faults.h"
#include "framework/vbform.h"
#include "support/cancel_controls.h"
#include "support/closing_box.h"

namespace {

const QString kDatabaseError = QStringLiteral("Database Error. Please Check the database and try again");

class LookupFaultTest : public BillFormTest {};

TEST_F(LookupFaultTest, APatientLookedUpWhileTheFileIsHeldIsADatabaseErrorAndTheIdentifierStays) {
  ASSERT_TRUE(open());
  TypeKeys(form->cmbPatientName, "OP3");
  {
    LockHolder lock(dbPath(), true);
    ASSERT_TRUE(lock.held());
    boxes().expect(kDatabaseError, QStringLiteral("Database Error"), vbCritical);
    PressKey(form->cmbPatientName, Qt::Key_Return);
    EXPECT_EQ(boxes().pending(), 0) << "the failed look-up was not reported";
    EXPECT_EQ(form->cmbPatientName.currentText(), "OP3");
    EXPECT_EQ(form->txtPatientID.text(), "");
    EXPECT_FALSE(form->Chooser().HasPatient());
  }
  // The file free again, the same Enter chooses the patient.
  PressKey(form->cmbPatientName, Qt::Key_Return);
  EXPECT_EQ(form->txtPatientID.text(), "Beena");
  EXPECT_TRUE(form->Chooser().HasPatient());
  EXPECT_EQ(boxes().shown().size(), 1u);
}

// Every kind of bill has its cancellation, and each looks a bill number up the same way. The
// kind's table holds bill 3 (a test bill has two lines) and bill 8.
template <class F>
bool cancellationLoaded() {
  return LoadedForm<F>() != nullptr;
}

enum class AtCancel { StillHeld, Released };

struct CancelLookupCase {
  const char* name;
  const char* table;
  const char* bills;      // the table's rows
  const char* cancelled;  // each row's number and status once bill 3 is cancelled
  CancelControls (*show)();
  bool (*loaded)();
  bool staysOpen;  // after a cancellation
  AtCancel atCancel;
};
void PrintTo(const CancelLookupCase& c, std::ostream* os) { *os << c.name; }

class CancelLookupFaultTest : public HalvionTest, public ::testing::WithParamInterface<CancelLookupCase> {};

// Another process holds the whole file while the number is typed: the look-up says "Database
// Error" and the number stays. Cancel looks it up again. Still held, the clerk is told "Database
// Error" again and nothing else: never that no bill is selected, and nothing is written. Let go,
// Cancel finds the bill the number names, asks, and cancels it and nothing else.
TEST_P(CancelLookupFaultTest, ABillLookedUpWhileTheFileIsHeldIsADatabaseErrorAndCancelLooksItUpAgain) {
  const CancelLookupCase& c = GetParam();
  const QString table = QString::fromLatin1(c.table);
  exec(QStringLiteral("INSERT INTO %1 VALUES %2").arg(table, QString::fromLatin1(c.bills)));
  gCon = openDb();
  const CancelControls f = c.show();
  ASSERT_NE(f.number, nullptr);
  const QString before = DatabaseDump(dbPath());
  {
    LockHolder lock(dbPath(), true);
    ASSERT_TRUE(lock.held());
    boxes().expect(kDatabaseError, QStringLiteral("Database Error"), vbCritical);
    TypeKeys(*f.number, "3");
    EXPECT_EQ(boxes().pending(), 0) << "the failed look-up was not reported";
    EXPECT_EQ(f.number->currentText(), "3");
    EXPECT_EQ(f.patientName->text(), "");
    if (c.atCancel == AtCancel::StillHeld) {
      boxes().expect(kDatabaseError, QStringLiteral("Database Error"), vbCritical);
      Click(*f.cancel);
      EXPECT_EQ(boxes().pending(), 0);
      EXPECT_EQ(boxes().shown().size(), 2u) << boxes().prompts().join(u'|').toStdString();
      EXPECT_EQ(f.number->currentText(), "3");
    }
  }
  if (c.atCancel == AtCancel::StillHeld) {
    EXPECT_EQ(DatabaseDump(dbPath()), before);
    EXPECT_TRUE(c.loaded());
    return;
  }
  boxes().expect(QStringLiteral("Do you Wish to Cancel ( Delete ) the Current Bill"), QStringLiteral("Warning"),
                 vbCritical + vbYesNo, vbYes);
  boxes().expect(QStringLiteral("Record Deleted ! Bill Cancelled "), QString(), vbInformation);
  Click(*f.cancel);
  EXPECT_EQ(boxes().pending(), 0);
  EXPECT_EQ(boxes().shown().size(), 3u) << boxes().prompts().join(u'|').toStdString();
  EXPECT_EQ(c.loaded(), c.staysOpen);
  // Bill 3 is cancelled, every line of it; made "Available" again, the file is as it was.
  EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(BillNo || ':' || BillDelete, ',')"
                                   " FROM (SELECT BillNo, BillDelete FROM %1 ORDER BY rowid)")
                       .arg(table)),
            QString::fromLatin1(c.cancelled));
  exec(QStringLiteral("UPDATE %1 SET BillDelete = 'Available'").arg(table));
  EXPECT_EQ(DatabaseDump(dbPath()), before);
}

std::vector<CancelLookupCase> CancelLookupCases() {
  const CancelLookupCase kinds[] = {
      {"OutPatient", "OutPatientPrintDetails",
       "(3, '2026-12-08', '100', '', '', '', '50', '', '', '150', 'ABC', 'OP17', 'Available'),"
       "(8, '2026-12-09', '40', '', '', '', '', '', '', '40', 'Dev', 'OP18', 'Available')",
       "3:Deleted,8:Available",
       showCancellation<frmCancelBill>, cancellationLoaded<frmCancelBill>, false, {}},
      {"InPatient", "InPatientPrintDetails",
       "(3, '2026-12-08', '1000', '', '', '', '', '', '', '', '', '', '1000', 'Ravi', 'IP10', 'Available', NULL),"
       "(8, '2026-12-09', '', '', '', '', '', '', '', '', '', '70', '70', 'Meena', 'IP11', 'Available', NULL)",
       "3:Deleted,8:Available",
       showCancellation<frmCancelInBill>, cancellationLoaded<frmCancelInBill>, true, {}},
      {"Laboratory", "LabPrintDetails",
       "(3, '2026-12-08', 'CBC', '150', '0', '155', '155', 'Tara', 'OP21', 'Available'),"
       "(8, '2026-12-09', 'Urine', '20', '0', '20', '20', 'Noor', 'OP22', 'Available'),"
       "(3, '2026-12-08', 'Sugar', '5', '0', '155', '155', 'Tara', 'OP21', 'Available')",
       "3:Deleted,8:Available,3:Deleted",
       showCancellation<frmCancelLabBill>, cancellationLoaded<frmCancelLabBill>, false, {}},
      {"XRay", "XRayPrintDetails",
       "(3, '2026-12-08', 'XRay-Chest', '400', '0', '700', '700', 'Ravi', 'IP10', 'Available'),"
       "(8, '2026-12-09', 'XRay-Hand', '300', '0', '300', '300', 'Uma', 'OP23', 'Available'),"
       "(3, '2026-12-08', 'XRay-Hand', '300', '0', '700', '700', 'Ravi', 'IP10', 'Available')",
       "3:Deleted,8:Available,3:Deleted",
       showCancellation<frmCancelXRayBill>, cancellationLoaded<frmCancelXRayBill>, false, {}},
  };
  std::vector<CancelLookupCase> cases;
  for (const CancelLookupCase& kind : kinds)
    for (const AtCancel at : {AtCancel::StillHeld, AtCancel::Released}) {
      cases.push_back(kind);
      cases.back().atCancel = at;
    }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cancellations, CancelLookupFaultTest, ::testing::ValuesIn(CancelLookupCases()),
                         [](const auto& info) {
                           return std::string(info.param.name) +
                                  (info.param.atCancel == AtCancel::StillHeld ? "_StillHeldAtCancel"
                                                                              : "_ReleasedBeforeCancel");
                         });

}  // namespace

// A cancellation closed while one of its boxes is up (the clerk closes it from another window):
// the click ends with that box, with nothing written after it, no further box and no crash.
class CancelBoxTest : public HalvionTest, public ::testing::WithParamInterface<CancelLookupCase> {
protected:
  void TearDown() override {
    closing_.disarm();
    ResetForms();
    HalvionTest::TearDown();
  }
  FormClosingBox closing_;
};

TEST_P(CancelBoxTest, AFormClosedWhileABoxOfCancelIsUpIsLeftAloneAfterIt) {
  const CancelLookupCase& c = GetParam();
  const QString table = QString::fromLatin1(c.table);
  const QString statuses =
      QStringLiteral("SELECT group_concat(BillNo || ':' || BillDelete, ',') FROM (SELECT BillNo, BillDelete FROM %1 "
                     "ORDER BY rowid)")
          .arg(table);
  exec(QStringLiteral("INSERT INTO %1 VALUES %2").arg(table, QString::fromLatin1(c.bills)));
  const QString untouched = scalar(statuses);
  const struct {
    const char* box;        // the box the form is closed under
    bool typed;             // bill 3's number typed first
    bool held;              // the file held by another process from the typing on
    bool cancelledInTheEnd; // bill 3 cancelled
  } cases[] = {
      {"Please select the Bill Number", false, false, false},
      {"Do you Wish to Cancel ( Delete ) the Current Bill", true, false, false},
      {"Record Deleted ! Bill Cancelled ", true, false, true},
      {"Database Error", true, true, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.box);
    ResetForms();
    exec(QStringLiteral("UPDATE %1 SET BillDelete = 'Available'").arg(table));
    gCon = openDb();
    const CancelControls f = c.show();
    ASSERT_NE(f.number, nullptr);
    VbForm* form = qobject_cast<VbForm*>(f.number->parentWidget());
    ASSERT_NE(form, nullptr);
    std::unique_ptr<LockHolder> lock;
    if (k.held) {
      lock = std::make_unique<LockHolder>(dbPath(), true);
      ASSERT_TRUE(lock->held());
      boxes().expect(kDatabaseError, QStringLiteral("Database Error"), vbCritical);
    }
    if (k.typed) TypeKeys(*f.number, "3");
    if (std::string(k.box) == "Record Deleted ! Bill Cancelled ")
      boxes().expect(QStringLiteral("Do you Wish to Cancel ( Delete ) the Current Bill"), QStringLiteral("Warning"),
                     vbCritical + vbYesNo, vbYes);
    closing_.arm(form, QString::fromLatin1(k.box));
    Click(*f.cancel);
    closing_.disarm();
    lock.reset();
    EXPECT_EQ(boxes().pending(), 0);
    ASSERT_EQ(closing_.shown.size(), 1) << "a box came after the form was gone: " << closing_.shown.join(" | ").toStdString();
    EXPECT_TRUE(closing_.closedInside);
    EXPECT_FALSE(c.loaded());
    EXPECT_EQ(scalar(statuses), k.cancelledInTheEnd ? QString::fromLatin1(c.cancelled) : untouched);
  }
}

INSTANTIATE_TEST_SUITE_P(Cancellations, CancelBoxTest, ::testing::ValuesIn([] {
                           std::vector<CancelLookupCase> kinds;
                           for (const CancelLookupCase& c : CancelLookupCases())
                             if (c.atCancel == AtCancel::StillHeld) kinds.push_back(c);
                           return kinds;
                         }()),
                         [](const auto& info) { return std::string(info.param.name); });
