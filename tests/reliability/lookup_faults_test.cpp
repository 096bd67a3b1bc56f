// A look-up the database fails, with the file held by another process: the patient a bill is for
// and the bill a cancellation is for. The clerk is told the database's error, never that the
// patient or the bill is not there, and the text typed stays in the box for the next try.
#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>

#include "billing/inpatient/frmCancelInBill.h"
#include "billing/inpatient/frmInBill.h"
#include "billing/labxray/testbillform.h"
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

namespace {

// The clerk goes to another window (the menu, say): the focus leaves the box it was in, and the
// look-up that starts runs once the program's events run again.
void goToAnotherWindow() {
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  QCoreApplication::processEvents();
}

// A left click at a point of the screen on whatever lies there; the button goes up over it only
// while it is still there (a press that closed the form leaves nothing to release over).
void clickAt(QPoint global) {
  const QPointer<QWidget> under = QApplication::widgetAt(global);
  ASSERT_TRUE(under) << "nothing on the screen there";
  const QPoint local = under->mapFromGlobal(global);
  QTest::mousePress(under.data(), Qt::LeftButton, {}, local);
  if (under) QTest::mouseRelease(under.data(), Qt::LeftButton, {}, local);
}

// Drops the box's list down and clicks the entry that shows `text`.
void pickFromList(QComboBox* combo, const QString& text) {
  combo->setFocus();
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  const int row = combo->findText(text, Qt::MatchExactly);
  ASSERT_GE(row, 0);
  clickAt(list->viewport()->mapToGlobal(list->visualRect(list->model()->index(row, combo->modelColumn())).center()));
  // The program's events come round once Qt has handled the click: what the pick starts runs then.
  QCoreApplication::processEvents();
}

}  // namespace

// A cancellation closed while one of its boxes is up (the clerk closes it from another window):
// the click, the key or the look-up ends with that box, with nothing written after it, no further
// box and no crash.
class CancelBoxTest : public HalvionTest, public ::testing::WithParamInterface<CancelLookupCase> {
protected:
  void TearDown() override {
    closing_.disarm();
    ResetForms();
    HalvionTest::TearDown();
  }
  FormClosingBox closing_;
};

// What brings the box up.
enum class Raised { ByCancel, ByTheNumberTyped, ByTheNumberPicked, ByLeavingTheNumberBox };

TEST_P(CancelBoxTest, AFormClosedWhileABoxOfCancelIsUpIsLeftAloneAfterIt) {
  const CancelLookupCase& c = GetParam();
  const QString table = QString::fromLatin1(c.table);
  const QString statuses =
      QStringLiteral("SELECT group_concat(BillNo || ':' || BillDelete, ',') FROM (SELECT BillNo, BillDelete FROM %1 "
                     "ORDER BY rowid)")
          .arg(table);
  exec(QStringLiteral("INSERT INTO %1 VALUES %2").arg(table, QString::fromLatin1(c.bills)));
  const QString untouched = scalar(statuses);
  const QString question = QStringLiteral("Do you Wish to Cancel ( Delete ) the Current Bill");
  const struct {
    const char* box;        // the box the form is closed under (a part of its text)
    Raised raised;
    bool typed;             // bill 3's number typed first
    bool held;              // the file held by another process from the typing on
    const char* refuse;     // a trigger on the bill table that refuses the cancellation's write
    bool listUnread;        // the numbers cannot be read again after the cancellation (a form that
                            // stays open reads them)
    bool cancelledInTheEnd; // bill 3 cancelled
  } cases[] = {
      {"Please select the Bill Number", Raised::ByCancel, false, false, nullptr, false, false},
      {"Do you Wish to Cancel ( Delete ) the Current Bill", Raised::ByCancel, true, false, nullptr, false, false},
      {"Record Deleted ! Bill Cancelled ", Raised::ByCancel, true, false, nullptr, false, true},
      {"Database Error", Raised::ByCancel, true, true, nullptr, false, false},
      {"Database Error", Raised::ByTheNumberTyped, true, true, nullptr, false, false},
      {"Database Error", Raised::ByTheNumberPicked, false, true, nullptr, false, false},
      {"Database Error", Raised::ByLeavingTheNumberBox, true, true, nullptr, false, false},
      {"disk full", Raised::ByCancel, true, false,
       "CREATE TRIGGER refuse BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END", false, false},
      {"not authorized", Raised::ByCancel, true, false, nullptr, true, true},
  };
  for (const auto& k : cases) {
    if (k.listUnread && !c.staysOpen) continue;
    SCOPED_TRACE(std::string(k.box) + (k.raised == Raised::ByTheNumberTyped        ? " (typing)"
                                       : k.raised == Raised::ByTheNumberPicked     ? " (a pick)"
                                       : k.raised == Raised::ByLeavingTheNumberBox ? " (leaving the box)"
                                                                                   : ""));
    ResetForms();
    exec(QStringLiteral("UPDATE %1 SET BillDelete = 'Available'").arg(table));
    if (k.refuse) exec(QString::fromLatin1(k.refuse).arg(table));
    gCon = openDb();
    const CancelControls f = c.show();
    ASSERT_NE(f.number, nullptr);
    VbForm* form = qobject_cast<VbForm*>(f.number->parentWidget());
    ASSERT_NE(form, nullptr);
    // The focus leaves the number box for another window once the form's is the active one.
    if (k.raised == Raised::ByLeavingTheNumberBox) QApplication::setActiveWindow(form->FormWindow());
    std::unique_ptr<LockHolder> lock;
    if (k.held) {
      lock = std::make_unique<LockHolder>(dbPath(), true);
      ASSERT_TRUE(lock->held());
      sqlite3_busy_timeout(gCon->handle(), 0);  // refused at once rather than after the program's wait
    }
    if (k.raised == Raised::ByTheNumberTyped || k.raised == Raised::ByTheNumberPicked)
      closing_.arm(form, QString::fromLatin1(k.box));
    if (k.raised == Raised::ByTheNumberPicked) pickFromList(f.number, QStringLiteral("3"));
    if (k.held && k.typed && k.raised != Raised::ByTheNumberTyped)
      boxes().expect(kDatabaseError, QStringLiteral("Database Error"), vbCritical);
    if (k.typed) TypeKeys(*f.number, "3");
    if (k.raised == Raised::ByLeavingTheNumberBox) {
      closing_.arm(form, QString::fromLatin1(k.box));
      goToAnotherWindow();
    }
    // Committed, the cancellation leaves the numbers unreadable.
    bool committed = false;
    if (k.listUnread) {
      sqlite3_commit_hook(gCon->handle(), [](void* done) { return *static_cast<bool*>(done) = true, 0; }, &committed);
      sqlite3_set_authorizer(
          gCon->handle(),
          [](void* done, int action, const char*, const char*, const char*, const char*) {
            return *static_cast<bool*>(done) && action == SQLITE_SELECT ? SQLITE_DENY : SQLITE_OK;
          },
          &committed);
    }
    if (k.raised == Raised::ByCancel) {
      const std::string box = k.box;
      if (box != "Please select the Bill Number" && box != "Database Error" && box != question.toStdString())
        boxes().expect(question, QStringLiteral("Warning"), vbCritical + vbYesNo, vbYes);
      if (k.listUnread) boxes().expect(QStringLiteral("Record Deleted ! Bill Cancelled "), QString(), vbInformation);
      closing_.arm(form, QString::fromLatin1(k.box));
      Click(*f.cancel);
    }
    closing_.disarm();
    sqlite3_commit_hook(gCon->handle(), nullptr, nullptr);
    sqlite3_set_authorizer(gCon->handle(), nullptr, nullptr);
    lock.reset();
    if (k.refuse) exec("DROP TRIGGER refuse");
    EXPECT_EQ(boxes().pending(), 0);
    ASSERT_EQ(closing_.shown.size(), 1) << "a box came after the form was gone: " << closing_.shown.join(" | ").toStdString();
    EXPECT_TRUE(closing_.shown[0].contains(QString::fromLatin1(k.box))) << closing_.shown[0].toStdString();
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

namespace {

// A bill form whose patient chooser is tried: a patient it lists, the table its bills go to.
struct ChooserForm {
  const char* name;
  const char* id;
  const char* table;
  std::function<VbForm*()> open;
  std::function<QComboBox*(VbForm*)> patient;
  std::function<QComboBox*(VbForm*)> doctor;
  std::function<ImageButton*(VbForm*)> add;
  std::function<bool()> loaded;
};

template <class F>
ChooserForm chooserForm(const char* name, const char* id, const char* table) {
  return {name,
          id,
          table,
          [] { return static_cast<VbForm*>(ShowForm<F>()); },
          [](VbForm* f) { return &static_cast<F*>(f)->cmbPatientName; },
          [](VbForm* f) { return &static_cast<F*>(f)->cmbDrName; },
          [](VbForm* f) { return &static_cast<F*>(f)->Picture1; },
          [] { return LoadedForm<F>() != nullptr; }};
}

class ChooserBoxTest : public HalvionTest {
protected:
  void SetUp() override {
    HalvionTest::SetUp();
    exec("INSERT INTO SettingDrDetails (DoctorID) VALUES ('Dr Meera');"
         "INSERT INTO SettingsLab (Description, Amount) VALUES ('CBC', '150');"
         "INSERT INTO SettingsXRay (Description, AdultAmount, ChildrenAmount) VALUES ('Chest', '400', '250');"
         "INSERT INTO SettingsOutPatient (EmployeeID, FirstName, Sex, Age) VALUES ('OP3', 'Beena', 'Female', '41');"
         "INSERT INTO SettingsInPatient (EmployeeID, FirstName, Sex, Age, Discharged) VALUES"
         "  ('IP10', 'Ravi', 'Male', '40', 'No')");
    gCon = openDb();
    // The file held by another process is refused at once rather than after the program's wait.
    sqlite3_busy_timeout(gCon->handle(), 0);
  }
  void TearDown() override {
    closing_.disarm();
    ResetForms();
    HalvionTest::TearDown();
  }
  FormClosingBox closing_;
};

}  // namespace

// A bill form closed while the "Database Error" of its patient chooser is up (the file held by
// another process; the clerk closes the form from another window): the look-up ends with the box,
// and nothing of the chooser or the form is touched after it, by the look-up or by Qt delivering
// what started it; no further box comes and nothing is billed. Each way the clerk confirms an
// identifier typed, on every bill form.
TEST_F(ChooserBoxTest, AFormClosedWhileItsPatientLookUpsDatabaseErrorIsUpIsLeftAlone) {
  const ChooserForm forms[] = {
      chooserForm<frmBill>("out-patient bill", "OP3", "OutPatientPrintDetails"),
      chooserForm<frmInBill>("in-patient bill", "IP10", "InPatientPrintDetails"),
      chooserForm<frmReprintInBill>("in-patient reprint copy", "IP10", "InPatientPrintDetails"),
      chooserForm<frmLabBillReport>("laboratory bill", "OP3", "LabPrintDetails"),
      chooserForm<frmXRayBillReport>("x-ray bill", "IP10", "XRayPrintDetails"),
  };
  const struct {
    const char* name;
    std::function<void(const ChooserForm& b, VbForm* form)> confirm;
  } gestures[] = {
      {"Enter", [](const ChooserForm& b, VbForm* f) { PressKey(b.patient(f), Qt::Key_Return); }},
      {"Tab", [](const ChooserForm& b, VbForm* f) { PressKey(b.patient(f), Qt::Key_Tab); }},
      {"going to another window", [](const ChooserForm&, VbForm*) { goToAnotherWindow(); }},
      // The keyboard moved on to the doctor box, and a key typed there before the program's events
      // came round.
      {"a key typed in the doctor box", [](const ChooserForm& b, VbForm* f) { PressKey(b.doctor(f), Qt::Key_D); }},
      // Left of the box, where its caption stands: a click there takes no focus.
      {"a click beside the box",
       [](const ChooserForm& b, VbForm* f) {
         QComboBox* patient = b.patient(f);
         clickAt(patient->mapToGlobal(QPoint(-20, patient->height() / 2)));
       }},
      // Add takes the focus from the box as its button goes down.
      {"a click on Add", [](const ChooserForm& b, VbForm* f) { clickAt(AimAt(b.add(f))); }},
      {"a pick from the list", [](const ChooserForm& b, VbForm* f) { pickFromList(b.patient(f), QString::fromLatin1(b.id)); }},
  };
  for (const ChooserForm& b : forms) {
    for (const auto& g : gestures) {
      SCOPED_TRACE(std::string(b.name) + ": " + g.name);
      ResetForms();
      VbForm* form = b.open();
      ASSERT_NE(form, nullptr);
      QApplication::setActiveWindow(form->FormWindow());
      QComboBox* patient = b.patient(form);
      TypeKeys(patient, QString::fromLatin1(b.id));
      ASSERT_EQ(patient->currentText().toStdString(), b.id);
      {
        LockHolder lock(dbPath(), true);
        ASSERT_TRUE(lock.held());
        closing_.arm(form, kDatabaseError);
        g.confirm(b, form);
        closing_.disarm();
      }
      EXPECT_EQ(boxes().pending(), 0);
      ASSERT_EQ(closing_.shown.size(), 1) << "a box came after the form was gone: "
                                          << closing_.shown.join(" | ").toStdString();
      EXPECT_TRUE(closing_.closedInside);
      EXPECT_FALSE(b.loaded());
      EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(b.table))), "0");
    }
  }
}
