// The boxes of the forms beside the record bar, as the program shows them: a real modal box with
// its own event loop, which may close the form it was shown for (the clerk closes it from another
// window). The discharge's OK, the date refusals, the cards' search, the look-ups a focus change
// starts, a list or the day picker asked for while in use, and the password change, the back-up
// and the login: each click ends with the box, with no crash, no further box and nothing written
// that the box came before.
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <utility>

#include "billing/inpatient/frmInBill.h"
#include "billing/labxray/testbillform.h"
#include "billing/labxray/testcancelform.h"
#include "billing/labxray/testreportforms.h"
#include "billing/outpatient/frmBill.h"
#include "billing/outpatient/frmCancelBill.h"
#include "billing/outpatient/frmCancelOutBillReport.h"
#include "billing/outpatient/frmOutBillReport.h"
#include "closing_boxes.h"
#include "data/vbdes.h"
#include "framework/detailcard.h"
#include "framework/listform.h"
#include "framework/vbform.h"
#include "globals.h"
#include "masters/frmAddDoctorDetail.h"
#include "masters/frmAddEmployeeDetail.h"
#include "masters/frmAddLabDetails.h"
#include "masters/frmAvailableDays.h"
#include "masters/frmViewAllDoctors.h"
#include "masters/frmViewDrDetails.h"
#include "masters/frmViewEmpDetails.h"
#include "masters/pricelists.h"
#include "patients/frmAddConsultant.h"
#include "patients/frmDischarge.h"
#include "patients/patientrecord.h"
#include "patients/patientsearch.h"
#include "platform/system.h"
#include "shell/frmCopyDB.h"
#include "shell/frmLogin.h"
#include "shell/frmSettingsChangePwd.h"
#include "shell/frmViewUserDetails.h"
#include "support/desktop_fake.h"
#include "support/input.h"

namespace {

const QString kLocked = QStringLiteral("the database is locked");

template <class F>
F* shown() {
  F* f = ShowForm<F>();
  if (f) QApplication::setActiveWindow(f->FormWindow());
  return f;
}

class FormBoxTest : public ClosingBoxTest {
protected:
  void SetUp() override {
    ClosingBoxTest::SetUp();
    exec(QStringLiteral(
        "INSERT INTO SettingDrDetails (DoctorID, FirstName) VALUES ('Dr Rao', 'Rao'), ('Dr Iyer', 'Iyer');"
        "INSERT INTO SettingsEmployeeDetails (EmployeeID, FirstName) VALUES ('101', 'Asha');"
        "INSERT INTO SettingsLab VALUES ('CBC', '150');"
        "INSERT INTO SettingsInPatient (EmployeeID, FirstName, Sex, MobilePhone, Age, Address, Location, Discharged)"
        "  VALUES ('IP1', 'Ravi', 'Male', '5554321', '40', '12 Hill Road', 'Brackwell', 'No'),"
        "  ('IP2', 'Devi', 'Female', '5554322', '52', '3 Bay Road', 'Brackwell', 'Yes');"
        "INSERT INTO SettingsOutPatient (EmployeeID, FirstName, Sex, MobilePhone, Age, Address, Location)"
        "  VALUES ('OP1', 'Beena', 'Female', '5551234', '41', 'Rose Villa', 'Pala'),"
        "  ('OP2', 'Chitra', 'Female', '5551235', '29', 'Lotus Lane', 'Pala');"
        "INSERT INTO SettingsConsultant VALUES ('2026-11-01', 'Dr Rao', '300', 'OP1')"));
  }
};

// ---- the discharge ----

TEST_F(FormBoxTest, ADischargeClosedWhileABoxOfOkIsUpIsLeftAloneAfterIt) {
  const auto choose = [](frmDischarge* f) { PickEntry(f->cmbPatientName, "Ravi"); };
  const auto fillAll = [choose](frmDischarge* f) {
    choose(f);
    TypeOver(f->txtPrescription, "Rest");
    TypeOver(f->txtDisease, "Flu");
    TypeOver(f->txtHealth, "Good");
  };
  const struct {
    const char* box;
    std::function<void(frmDischarge*)> before;
    bool refused;  // the database refuses the write
    bool discharged;  // the message comes after the discharge is stored
  } cases[] = {
      {"Please Select the Patient Name", [](frmDischarge*) {}, false, false},
      {"Please Select the Prescription  Details", choose, false, false},
      {"Please Select the Health Details",
       [choose](frmDischarge* f) {
         choose(f);
         TypeOver(f->txtPrescription, "Rest");
         TypeOver(f->txtDisease, "Flu");
       },
       false, false},
      {"attempt to write a readonly database", fillAll, true, false},
      {"Record Saved Successfully", fillAll, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    ResetForms();
    exec(QStringLiteral("UPDATE SettingsInPatient SET Discharged = 'No', DischargeDate = NULL WHERE EmployeeID = 'IP1'"));
    gCon = openDb();
    frmDischarge* form = shown<frmDischarge>();
    ASSERT_NE(form, nullptr);
    c.before(form);
    if (c.refused) RefuseWrites(*gCon);
    if (c.discharged) {
      closeUnder(form, QString::fromLatin1(c.box), [form] { Click(form->Picture1); });
      EXPECT_EQ(scalar("SELECT Discharged FROM SettingsInPatient WHERE EmployeeID = 'IP1'"), "Yes");
      continue;
    }
    expectClosedUnder(form, QString::fromLatin1(c.box), [form] { Click(form->Picture1); });
    AllowWrites(*gCon);
  }
}

// ---- the date refusals ----

// The picker of the form F, shown afresh.
template <class F>
QDateEdit* pickerOf() {
  ResetForms();
  F* f = shown<F>();
  return f ? &f->DTPicker1 : nullptr;
}

TEST_F(FormBoxTest, AFormClosedWhileItsDateRefusalIsUpLeavesItsPickerAlone) {
  const QString notBorn = QStringLiteral("Sorry ! Sir,you have not born yet.");
  const std::pair<QString, QDateEdit* (*)()> pickers[] = {
      {notBorn, pickerOf<frmAddDoctorDetail>},
      {notBorn, pickerOf<frmAddEmployeeDetail>},
      {notBorn, pickerOf<frmAddOutPatient>},
      {QStringLiteral("You cannt Bill for Future Date"), pickerOf<frmDischarge>},
  };
  for (const auto& [box, open] : pickers) {
    const QPointer<QDateEdit> picker = open();
    ASSERT_FALSE(picker.isNull());
    SCOPED_TRACE(picker->parentWidget()->metaObject()->className());
    auto* form = qobject_cast<VbForm*>(picker->parentWidget());
    expectClosedUnder(form, box, [&picker] { PickDayAfterTodayUnderClosingBox(picker.data()); });
    EXPECT_TRUE(picker.isNull()) << "the picker went with its form";
  }
}

// ---- the cards' search ----

TEST_F(FormBoxTest, ACardClosedWhileABoxOfItsSearchIsUpIsLeftAloneAfterIt) {
  const struct {
    const char* name;
    std::function<DetailCard*()> open;
    const char* typed;  // the name list's text
    const char* box;
    bool held;  // another process holds the whole file from the typing on
  } cases[] = {
      {"doctor", [] { return static_cast<DetailCard*>(shown<frmViewDrDetails>()); }, "", "Please select the Dr Name", false},
      {"doctor", [] { return static_cast<DetailCard*>(shown<frmViewDrDetails>()); }, "Nobody", "Doctor Name Not Found",
       false},
      {"employee", [] { return static_cast<DetailCard*>(shown<frmViewEmpDetails>()); }, "Nobody",
       "Employee Name Not Found", false},
      {"user", [] { return static_cast<DetailCard*>(shown<frmViewUserDetails>()); }, "", "Please select the User Name",
       false},
      {"out-patient", [] { return static_cast<DetailCard*>(shown<frmViewOutPatient>()); }, "",
       "Please select the Employee Name", false},
      {"out-patient", [] { return static_cast<DetailCard*>(shown<frmViewOutPatient>()); }, "Nobody",
       "Employee Name Not Found", false},
      {"in-patient", [] { return static_cast<DetailCard*>(shown<frmViewInPatient>()); }, "Ravi", "database is locked",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + c.box);
    ResetForms();
    DetailCard* card = c.open();
    ASSERT_NE(card, nullptr);
    card->cmbDrName.setEditText(QString::fromLatin1(c.typed));
    std::unique_ptr<LockHolder> lock;
    if (c.held) {
      lock = std::make_unique<LockHolder>(dbPath(), true);
      ASSERT_TRUE(lock->held());
    }
    closeUnder(card, QString::fromLatin1(c.box), [card] { Click(card->Picture1); });
  }
}

// ---- the look-ups a focus change starts ----

// The file is held by another process while the clerk types a key and leaves its box: the look-up
// the focus change starts cannot read, and its message comes up once the focus has arrived. The
// form closed under it is left alone, also by the focus change itself.
TEST_F(FormBoxTest, AFormClosedUnderTheMessageOfALookUpItsFocusChangeStartedIsLeftAlone) {
  const struct {
    const char* name;
    std::function<VbForm*()> open;
    std::function<QComboBox*(VbForm*)> key;
    std::function<QWidget*(VbForm*)> next;  // the box the clerk goes to
    const char* typed;      // before the file is held
    const char* thenTyped;  // while it is held
  } forms[] = {
      {"out-patient", [] { return static_cast<VbForm*>(shown<frmAddOutPatient>()); },
       [](VbForm* f) { return &static_cast<PatientRecordForm*>(f)->cmbPatientID; },
       [](VbForm* f) { return static_cast<QWidget*>(&static_cast<PatientRecordForm*>(f)->txtFirstName); }, "OP", "2"},
      {"in-patient", [] { return static_cast<VbForm*>(shown<frmAddInPatient>()); },
       [](VbForm* f) { return &static_cast<PatientRecordForm*>(f)->cmbPatientID; },
       [](VbForm* f) { return static_cast<QWidget*>(&static_cast<PatientRecordForm*>(f)->txtFirstName); }, "IP", "2"},
      {"consultant fee", [] { return static_cast<VbForm*>(shown<frmAddConsultant>()); },
       [](VbForm* f) { return &static_cast<frmAddConsultant*>(f)->cmbPatientID; },
       [](VbForm* f) { return static_cast<QWidget*>(&static_cast<frmAddConsultant*>(f)->txtPassword); }, "Dr Iyer", ""},
  };
  for (const auto& d : forms) {
    SCOPED_TRACE(d.name);
    ResetForms();
    gCon = openDb();
    VbForm* form = d.open();
    ASSERT_NE(form, nullptr);
    QComboBox* key = d.key(form);
    TypeOver(key, QString::fromLatin1(d.typed));
    LockHolder lock(dbPath(), true);
    ASSERT_TRUE(lock.held());
    // What the typing looks up fails as well: that message is answered.
    boxes().allowAny();
    if (*d.thenTyped) TypeKeys(key, QString::fromLatin1(d.thenTyped));
    boxes().strict();
    boxes().clearShown();
    QWidget* next = d.next(form);
    closeUnder(form, kLocked, [next] {
      Click(next);
      QCoreApplication::processEvents();
    });
  }
}

// The file is held by another process while the clerk types an identifier on a patient record: the
// look-up the key starts cannot read, and its message comes up once Qt has put the key's text in
// the box. The form closed under it is left alone, also by Qt's handling of the key.
TEST_F(FormBoxTest, APatientRecordClosedUnderTheMessageOfItsTypedLookUpIsLeftAlone) {
  const struct {
    const char* name;
    std::function<PatientRecordForm*()> open;
    const char* typed;  // a patient's identifier, before the file is held
  } forms[] = {
      {"out-patient", [] { return static_cast<PatientRecordForm*>(shown<frmAddOutPatient>()); }, "OP1"},
      {"in-patient", [] { return static_cast<PatientRecordForm*>(shown<frmAddInPatient>()); }, "IP1"},
  };
  for (const auto& d : forms) {
    SCOPED_TRACE(d.name);
    ResetForms();
    gCon = openDb();
    PatientRecordForm* form = d.open();
    ASSERT_NE(form, nullptr);
    TypeOver(form->cmbPatientID, QString::fromLatin1(d.typed));
    ASSERT_EQ(form->txtFirstName.text(), d.typed[0] == 'O' ? "Beena" : "Ravi");
    LockHolder lock(dbPath(), true);
    ASSERT_TRUE(lock.held());
    boxes().clearShown();
    closeUnder(form, kLocked, [form] { TypeKeys(form->cmbPatientID, QStringLiteral("\b2")); });
  }
}

// ---- a list or the day picker asked for while in use ----

TEST_F(FormBoxTest, AListOrPickerClosedWhileItsInUseMessageIsUpIsNotBroughtForward) {
  // The laboratory's list is the consultant fees' too: asked for by the second form while the
  // first one has it. (The second record form finds the bar's hot keys taken by the first.)
  frmAddLabDetails* lab = shown<frmAddLabDetails>();
  ASSERT_NE(lab, nullptr);
  Click(lab->Picture8);
  frmViewAllLab* list = LoadedForm<frmViewAllLab>();
  ASSERT_NE(list, nullptr);
  boxes().allowAny();
  frmAddConsultant* fees = shown<frmAddConsultant>();
  boxes().strict();
  ASSERT_NE(fees, nullptr);
  expectClosedUnder(list, QStringLiteral("already in use."), [fees] { Click(fees->Picture8); });
  EXPECT_EQ(LoadedForm<frmViewAllLab>(), nullptr);

  ResetForms();
  frmAddDoctorDetail* doctor = shown<frmAddDoctorDetail>();
  ASSERT_NE(doctor, nullptr);
  PressKey(doctor->Command1, Qt::Key_Space);
  frmAvailableDays* picker = LoadedForm<frmAvailableDays>();
  ASSERT_NE(picker, nullptr);
  expectClosedUnder(picker, QStringLiteral("Days already in use."), [doctor] { frmAvailableDays::LookUp(doctor); });
  EXPECT_EQ(LoadedForm<frmAvailableDays>(), nullptr);
}

// ---- the boxes of a form's load ----

// The file as `from` holds it, copied over the test's database page by page, as SQLite's back-up
// does, so that the connections open on it read it from then on.
void copyDatabase(const QString& from, const QString& to) {
  sqlite3* source = nullptr;
  sqlite3* target = nullptr;
  ASSERT_EQ(sqlite3_open_v2(from.toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_open_v2(to.toUtf8().constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
            SQLITE_OK);
  sqlite3_backup* copy = sqlite3_backup_init(target, "main", source, "main");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(sqlite3_backup_step(copy, -1), SQLITE_DONE);
  sqlite3_backup_finish(copy);
  sqlite3_close(target);
  sqlite3_close(source);
}

template <class F>
std::function<VbForm*()> loadedForm() {
  return [] { return static_cast<VbForm*>(LoadedForm<F>()); };
}
template <class F>
std::function<VbForm*()> openedForm() {
  return [] { return static_cast<VbForm*>(shown<F>()); };
}

// Every load that may say why its form cannot be used, and close it or end the program: a card, a
// list, a bill, the discharge, a report or a cancellation whose table is empty or cannot be read.
// The form closed while that box is up goes no further: no box after it, no form left, nothing
// written, and the program ends only where the message is "Database Error".
TEST_F(FormBoxTest, AFormClosedWhileABoxOfItsLoadIsUpIsLeftAloneAfterIt) {
  QTemporaryDir kept;
  ASSERT_TRUE(kept.isValid());
  const QString file = kept.filePath(QStringLiteral("kept.mdb"));
  gCon.reset();
  copyDatabase(dbPath(), file);
  // The doctors' list, asked for by the doctor form's View All (the form opened before, with the
  // doctors' table as `sql` leaves it).
  const auto doctorForm = [this](const char* sql) {
    return [this, sql] {
      ASSERT_NE(shown<frmAddDoctorDetail>(), nullptr);
      if (*sql) exec(QString::fromLatin1(sql));
    };
  };
  const auto doctorList = []() -> VbForm* {
    frmAddDoctorDetail* doctors = LoadedForm<frmAddDoctorDetail>();
    Click(doctors->Picture8);
    EXPECT_TRUE(doctors->FormWindow()->isEnabled()) << "the list closed and left its caller disabled";
    return LoadedForm<frmViewAllDoctors>();
  };
  const struct {
    const char* name;
    const char* sql;  // before the form opens
    const char* box;
    bool ends;
    std::function<VbForm*()> loading;
    std::function<VbForm*()> open;
    std::function<void()> before = [] {};  // after the sql, before the form opens
  } cases[] = {
      {"doctor card, no doctor", "DELETE FROM SettingDrDetails", "No Record Found", false, loadedForm<frmViewDrDetails>(),
       openedForm<frmViewDrDetails>()},
      {"doctor card, its table unreadable", "DROP TABLE SettingDrDetails", "no such table", false,
       loadedForm<frmViewDrDetails>(), openedForm<frmViewDrDetails>()},
      {"out-patient search, no patient", "DELETE FROM SettingsOutPatient", "No Record Found", false,
       loadedForm<frmViewOutPatient>(), openedForm<frmViewOutPatient>()},
      {"in-patient search, its table unreadable", "DROP TABLE SettingsInPatient", "no such table", false,
       loadedForm<frmViewInPatient>(), openedForm<frmViewInPatient>()},
      {"doctor list, no doctor", "", "No Record Found", false, loadedForm<frmViewAllDoctors>(), doctorList,
       doctorForm("DELETE FROM SettingDrDetails")},
      {"doctor list, its table unreadable", "", "no such table", false, loadedForm<frmViewAllDoctors>(), doctorList,
       doctorForm("DROP TABLE SettingDrDetails")},
      {"laboratory bill, no test", "DELETE FROM SettingsLab", "Please add the Description Details First", false,
       loadedForm<frmLabBillReport>(), openedForm<frmLabBillReport>()},
      {"laboratory bill, no doctor", "DELETE FROM SettingDrDetails", "Please add the Dr. Details First", false,
       loadedForm<frmLabBillReport>(), openedForm<frmLabBillReport>()},
      {"laboratory bill, no in-patient", "DELETE FROM SettingsInPatient", "Please add the InPatient Details First",
       false, loadedForm<frmLabBillReport>(), openedForm<frmLabBillReport>()},
      {"x-ray bill, no out-patient",
       "INSERT INTO SettingsXRay VALUES ('Chest', '400', '250'); DELETE FROM SettingsOutPatient",
       "Please add the OutPatient Details First", false, loadedForm<frmXRayBillReport>(),
       openedForm<frmXRayBillReport>()},
      {"laboratory bill, its price list unreadable", "DROP TABLE SettingsLab", "Database Error", true,
       loadedForm<frmLabBillReport>(), openedForm<frmLabBillReport>()},
      {"out-patient bill, no doctor", "DELETE FROM SettingDrDetails", "Please add the Dr. Details First", false,
       loadedForm<frmBill>(), openedForm<frmBill>()},
      {"out-patient bill, no out-patient", "DELETE FROM SettingsOutPatient", "Please add the OutPatient Details First",
       false, loadedForm<frmBill>(), openedForm<frmBill>()},
      {"in-patient bill, no in-patient", "DELETE FROM SettingsInPatient", "Please add the InPatient Details First",
       false, loadedForm<frmInBill>(), openedForm<frmInBill>()},
      {"in-patient bill, its doctors unreadable", "DROP TABLE SettingDrDetails", "Database Error", true,
       loadedForm<frmInBill>(), openedForm<frmInBill>()},
      {"discharge, no in-patient", "DELETE FROM SettingsInPatient", "Please add the OutPatient Details First", false,
       loadedForm<frmDischarge>(), openedForm<frmDischarge>()},
      {"discharge, its table unreadable", "DROP TABLE SettingsInPatient", "Database Error", true,
       loadedForm<frmDischarge>(), openedForm<frmDischarge>()},
      // The table opens, but its rows cannot be listed: the identifiers are all it holds.
      {"discharge, its table of another shape",
       "CREATE TABLE shapeless AS SELECT EmployeeID FROM SettingsInPatient; DROP TABLE SettingsInPatient;"
       "ALTER TABLE shapeless RENAME TO SettingsInPatient",
       "Error:", false, loadedForm<frmDischarge>(), openedForm<frmDischarge>()},
      {"out-patient daily report, no bill", "", "Please add the OutPatient Details First", false,
       loadedForm<frmOutBillReport>(), openedForm<frmOutBillReport>()},
      {"out-patient cancelled-bill report, none cancelled", "", "No Cancel Bill", false,
       loadedForm<frmCancelOutBillReport>(), openedForm<frmCancelOutBillReport>()},
      {"laboratory cancelled-bill report, none cancelled", "", "No Cancel Bill", false,
       loadedForm<frmCancelLabBillReport>(), openedForm<frmCancelLabBillReport>()},
      {"laboratory period report, its bills unreadable", "DROP TABLE LabPrintDetails", "Database Error", true,
       loadedForm<frmLabBillReportAll>(), openedForm<frmLabBillReportAll>()},
      {"out-patient cancellation, its bills unreadable", "DROP TABLE OutPatientPrintDetails", "Database Error", true,
       loadedForm<frmCancelBill>(), openedForm<frmCancelBill>()},
      {"laboratory cancellation, its bills unreadable", "DROP TABLE LabPrintDetails", "Database Error", true,
       loadedForm<frmCancelLabBill>(), openedForm<frmCancelLabBill>()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetForms();
    gCon.reset();
    copyDatabase(file, dbPath());
    if (*c.sql) exec(QString::fromLatin1(c.sql));
    gCon = openDb();
    c.before();
    const int ends = endCount();
    closeUnderLoad(c.loading, QString::fromLatin1(c.box), c.open);
    EXPECT_EQ(endCount() - ends, c.ends ? 1 : 0);
  }
}

// ---- the shell's forms ----

// The password change's refusals: the new password and its confirmation as typed.
VbForm* passwordsTyped(const char* password, const char* confirmation) {
  frmSettingsChangePwd* f = shown<frmSettingsChangePwd>();
  if (f) {
    TypeOver(f->txtPassword, QString::fromLatin1(password));
    TypeOver(f->txtConfirmPassword, QString::fromLatin1(confirmation));
  }
  return f;
}

TEST_F(FormBoxTest, APasswordChangeClosedWhileARefusalIsUpIsLeftAlone) {
  gUserName = QStringLiteral("tumbo");
  const std::pair<const char*, std::function<VbForm*()>> refusals[] = {
      {"Please Mentioned New Password", [] { return passwordsTyped("", ""); }},
      {"Please Mentioned Confirm New Password", [] { return passwordsTyped("new", ""); }},
      {"Password Doesnt match! Please Type Correctly", [] { return passwordsTyped("new", "other"); }},
  };
  for (const auto& [box, open] : refusals) {
    SCOPED_TRACE(box);
    ResetForms();
    auto* form = static_cast<frmSettingsChangePwd*>(open());
    ASSERT_NE(form, nullptr);
    expectClosedUnder(form, QString::fromLatin1(box), [form] { Click(form->Picture1); });
  }
}

TEST_F(FormBoxTest, ABackUpClosedWhileItsQuestionIsUpCopiesNothing) {
  QTemporaryDir target;
  frmCopyDB* form = shown<frmCopyDB>();
  ASSERT_NE(form, nullptr);
  form->dirList.SetPath(target.path());
  // Answered Yes once the form is gone: no copy is made into the folder it showed.
  expectClosedUnder(form, QStringLiteral("Do you really want to take Back-up On this Folder"),
                    [form] { Click(form->Picture1); });
  EXPECT_TRUE(QDir(target.path()).isEmpty());
}

TEST_F(FormBoxTest, ALoginClosedWhileItsMessageIsUpIsLeftAlone) {
  DesktopFakeScope desktop;
  const struct {
    const char* box;
    const char* sql;  // the accounts
    int ends;         // the program ends all the same
  } cases[] = {
      {"User Name Or Password Wrong ", "", 0},
      {"No User Found", "DELETE FROM SettingsNewUser", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    ResetForms();
    const int endsBefore = endCount();
    if (*c.sql) exec(QString::fromLatin1(c.sql));
    frmLogin* login = shown<frmLogin>();
    ASSERT_NE(login, nullptr);
    TypeOver(login->txtUserName, "nobody");
    TypeOver(login->txtPassword, "wrong");
    expectClosedUnder(login, QString::fromLatin1(c.box), [login] { Click(login->Picture1); });
    EXPECT_EQ(endCount() - endsBefore, c.ends);
  }
}

}  // namespace
