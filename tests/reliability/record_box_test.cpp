// Every box a record form's Save, Delete and Modify can show, for each kind of record form, as the
// program shows it: a real modal box with its own event loop. Whatever that loop runs may close the
// form (the clerk closes it from another window); the click must then end with the box: no crash,
// no further box, and nothing stored or deleted that the box came before.
#include <QApplication>
#include <QRadioButton>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "closing_boxes.h"
#include "data/vbdes.h"
#include "framework/recordform.h"
#include "framework/vbform.h"
#include "globals.h"
#include "masters/employees_support.h"
#include "masters/frmAddDoctorDetail.h"
#include "masters/frmAddEmployeeDetail.h"
#include "masters/frmAddLabDetails.h"
#include "masters/frmAddXRayDetails.h"
#include "patients/frmAddConsultant.h"
#include "patients/patient_boxes.h"
#include "patients/patientrecord.h"
#include "platform/system.h"
#include "shell/frmAddNewUser.h"
#include "support/input.h"

namespace {

const QString kSaved = QStringLiteral("Record Saved Successfully");
const QString kQuestion = QStringLiteral("Are you sure you want to delete this record?");
const QString kSelectRecord = QStringLiteral("Please select any Record");
const QString kWriteRefused = QStringLiteral("attempt to write a readonly database");

// One kind of record form: its table with the rows it opens on (the first one shown), and a
// record typed into its boxes that passes every check of Save.
struct RecordKind {
  const char* name;
  const char* table;
  std::function<QString()> rows;  // SQL: the table's rows, and whatever else the form needs to open
  std::function<RecordForm*()> open;
  // Every box filled; `stored`: under the key of the first stored row (Save's duplicate).
  std::function<void(RecordForm*, bool stored)> fill;
  const char* blankRefusal;      // Save of a new record with every box empty
  const char* duplicateRefusal;  // Save of a new record under a stored key
};
void PrintTo(const RecordKind& k, std::ostream* os) { *os << k.name; }

template <class F>
std::function<RecordForm*()> opener() {
  return [] {
    F* f = ShowForm<F>();
    if (f) QApplication::setActiveWindow(f->FormWindow());
    return static_cast<RecordForm*>(f);
  };
}

template <class F>
F* as(RecordForm* form) {
  return static_cast<F*>(form);
}

QString userRows() {
  QString sql = QStringLiteral("DELETE FROM SettingsNewUser;");
  for (const char* name : {"tumbo", "kip"})
    sql += QStringLiteral("INSERT INTO SettingsNewUser(UserName, Password, UserType) VALUES ('%1', '%2', '%3');")
               .arg(QLatin1String(name), CipherText(QStringLiteral("pw"), true), CipherText(QStringLiteral("Admin"), true));
  return sql;
}

void fillPatient(RecordForm* form, bool stored) {
  TypePatientBoxes(*as<PatientRecordForm>(form), stored ? "1" : "7", "Ann", "5550001", "40", "Female", "2 Lake St",
                   "Westfield");
}

QString patientRow(const char* table, const char* id) {
  return QStringLiteral("INSERT INTO %1 (EmployeeID, FirstName, Sex, MobilePhone, Age, Address, Location) VALUES "
                        "('%2', 'Beena', 'Female', '5551234', '41', 'Rose Villa', 'Pala')")
      .arg(QLatin1String(table), QLatin1String(id));
}

// Types each text into its box, as the clerk does.
void typeAll(std::initializer_list<std::pair<QWidget*, const char*>> typed) {
  for (const auto& [box, text] : typed) TypeOver(box, QString::fromUtf8(text));
}

std::vector<RecordKind> Kinds() {
  return {
      {"Doctor", "SettingDrDetails", [] { return QStringLiteral("INSERT INTO SettingDrDetails(DoctorID) VALUES ('Dr.Amina')"); },
       opener<frmAddDoctorDetail>(),
       [](RecordForm* f, bool stored) { TypeOver(as<frmAddDoctorDetail>(f)->txtDoctorID, stored ? "Dr.Amina" : "Dr.Kofi"); },
       "Please Fill the DoctorID", "Please Select the Another Doctor Id"},
      {"Employee", "SettingsEmployeeDetails",
       [] {
         return QStringLiteral("INSERT INTO SettingsEmployeeDetails VALUES ('101', 'Asha', 'K', 'Male', '98765', "
                               "'Not Available', '05/12/1980', ' 46 Years,  0 Months,  5 Days', 'Not Available', "
                               "'12 Lake Road', 'Not Available', 'Nurse', 'B.Sc')");
       },
       opener<frmAddEmployeeDetail>(),
       [](RecordForm* f, bool stored) { FillEmployee(*as<frmAddEmployeeDetail>(f), stored ? "101" : "102"); },
       "Please Fill the Employee ID", "Please Select the Another Employee Id"},
      {"Laboratory", "SettingsLab", [] { return QStringLiteral("INSERT INTO SettingsLab VALUES ('CBC', '150')"); },
       opener<frmAddLabDetails>(),
       [](RecordForm* form, bool stored) {
         auto* f = as<frmAddLabDetails>(form);
         typeAll({{&f->cmbPatientID, stored ? "CBC" : "Malaria"}, {&f->txtPassword, "50"}});
       },
       "Please Fill the Description", "Please Select the Another Name"},
      {"XRay", "SettingsXRay", [] { return QStringLiteral("INSERT INTO SettingsXRay VALUES ('Chest', '400', '250')"); },
       opener<frmAddXRayDetails>(),
       [](RecordForm* form, bool stored) {
         auto* f = as<frmAddXRayDetails>(form);
         typeAll({{&f->txtUserName, stored ? "Chest" : "Hand"}, {&f->txtPassword, "300"}, {&f->txtConfirmPassword, "180"}});
       },
       "Please Fill the Description", "Please Select the Another Name"},
      {"OutPatient", "SettingsOutPatient", [] { return patientRow("SettingsOutPatient", "OP1"); },
       opener<frmAddOutPatient>(), fillPatient, "Please Fill the Employee ID", "Please Select the Another Patient Id"},
      {"InPatient", "SettingsInPatient", [] { return patientRow("SettingsInPatient", "IP1"); },
       opener<frmAddInPatient>(), fillPatient, "Please Fill the Employee ID", "Please Select the Another Patient Id"},
      // The fee form opens only with doctors and patients to choose from.
      {"ConsultantFee", "SettingsConsultant",
       [] {
         return QStringLiteral(
             "DELETE FROM SettingDrDetails; DELETE FROM SettingsInPatient; DELETE FROM SettingsOutPatient;"
             "INSERT INTO SettingDrDetails (DoctorID) VALUES ('Dr Rao'), ('Dr Iyer');"
             "INSERT INTO SettingsInPatient (EmployeeID, FirstName, Discharged) VALUES ('IP1', 'Asha', 'No');"
             "INSERT INTO SettingsOutPatient (EmployeeID, FirstName) VALUES ('OP1', 'Walk In');"
             "INSERT INTO SettingsConsultant VALUES ('2026-11-01', 'Dr Rao', '300', 'IP1')");
       },
       opener<frmAddConsultant>(),
       [](RecordForm* form, bool stored) {
         auto* f = as<frmAddConsultant>(form);
         typeAll({{&f->cmbPatientID, stored ? "Dr Rao" : "Dr Iyer"}, {&f->txtPassword, "500"}, {&f->Combo1, "IP1"}});
       },
       "Please Fill the Description", "Please Select the Another Name and Patient ID"},
      {"User", "SettingsNewUser", userRows, opener<frmAddNewUser>(),
       [](RecordForm* form, bool stored) {
         auto* f = as<frmAddNewUser>(form);
         typeAll({{&f->txtUserName, stored ? "tumbo" : "meena"}, {&f->txtPassword, "pw2"}, {&f->txtConfirmPassword, "pw2"}});
         ChooseOption(f->Option1[1]);
       },
       "Please Fill the UserName", "Please Select the Another User Name"},
  };
}

enum class Written { Nothing, TheNewRow };

// A box of one kind of record form, and how the clerk comes to it.
struct BoxCase {
  BoxCase(QString box, std::function<void(RecordForm*)> before, RecordCommand click, Written written = Written::Nothing,
          bool writesRefused = false, QString sql = {})
      : box(std::move(box)), before(std::move(before)), click(click), written(written), writesRefused(writesRefused),
        sql(std::move(sql)) {}
  QString box;  // (part of) the box's text
  std::function<void(RecordForm*)> before;  // brings the form to the click, the boxes before scripted
  RecordCommand click;
  Written written;
  bool writesRefused;  // the database refuses every write from the click on
  QString sql;         // run on the kind's rows before the form opens
};

void clickBar(RecordForm* form, RecordCommand command) { Click(form->*RecordForm::Command(command).button); }

// The boxes every kind has: Save's refusals, its message and its failed write, Delete's question
// and the refusals of a Delete or a Modify with nothing on the screen.
std::vector<BoxCase> CommonCases(const RecordKind& k) {
  const auto newRecord = [](RecordForm* f) { clickBar(f, RecordCommand::New); };
  const auto filled = [&k](bool stored) {
    return [fill = k.fill, stored](RecordForm* f) {
      clickBar(f, RecordCommand::New);
      fill(f, stored);
    };
  };
  const auto emptied = [](RecordForm* f) {
    clickBar(f, RecordCommand::New);
    clickBar(f, RecordCommand::Cancel);
  };
  return {
      {QString::fromLatin1(k.blankRefusal), newRecord, RecordCommand::Save},
      {QString::fromLatin1(k.duplicateRefusal), filled(true), RecordCommand::Save},
      {kSaved, filled(false), RecordCommand::Save, Written::TheNewRow},
      {kWriteRefused, filled(false), RecordCommand::Save, Written::Nothing, true},
      {kQuestion, [](RecordForm*) {}, RecordCommand::Delete},
      {kSelectRecord, emptied, RecordCommand::Delete},
      {kSelectRecord, emptied, RecordCommand::Modify},
  };
}

// The boxes of Save and Delete that only one kind has.
std::vector<BoxCase> OwnCases(const RecordKind& k) {
  const std::string name = k.name;
  const auto filledThen = [&k](std::function<void(RecordForm*)> then) {
    return [fill = k.fill, then](RecordForm* f) {
      clickBar(f, RecordCommand::New);
      fill(f, false);
      then(f);
    };
  };
  if (name == "Employee") {
    return {
        {QStringLiteral("Please Fill the Mobile Phone"),
         filledThen([](RecordForm* f) { TypeOver(as<frmAddEmployeeDetail>(f)->txtMobilePhone, ""); }),
         RecordCommand::Save},
        {QStringLiteral("Please Fill the Email ID"),
         filledThen([](RecordForm* f) { TypeOver(as<frmAddEmployeeDetail>(f)->txtEmailId, ""); }), RecordCommand::Save},
        {QStringLiteral("Please Select the Correct Date"),
         filledThen([](RecordForm* f) { as<frmAddEmployeeDetail>(f)->DTPicker1.setDate(Today()); }),
         RecordCommand::Save},
    };
  }
  if (name == "Laboratory") {
    return {{QStringLiteral("Please Fill the Amount"),
             filledThen([](RecordForm* f) { TypeOver(as<frmAddLabDetails>(f)->txtPassword, ""); }),
             RecordCommand::Save}};
  }
  if (name == "OutPatient" || name == "InPatient") {
    return {{QStringLiteral("Please Select the Correct Ages"),
             filledThen([](RecordForm* f) { TypeOver(as<PatientRecordForm>(f)->txtAge, "130"); }), RecordCommand::Save}};
  }
  if (name == "ConsultantFee") {
    return {{QStringLiteral("Please Select Patient ID"),
             filledThen([](RecordForm* f) { TypeOver(as<frmAddConsultant>(f)->Combo1, ""); }), RecordCommand::Save}};
  }
  if (name == "User") {
    const auto modifyAsDoctor = [](RecordForm* form) {
      auto* f = as<frmAddNewUser>(form);
      clickBar(f, RecordCommand::Modify);
      ChooseOption(f->Option1[1]);
    };
    const QString onlyTumbo = QStringLiteral("DELETE FROM SettingsNewUser WHERE UserName = 'kip'");
    return {
        {QStringLiteral("Password Doesnt Match Please Fill It"),
         filledThen([](RecordForm* f) { TypeOver(as<frmAddNewUser>(f)->txtConfirmPassword, "other"); }),
         RecordCommand::Save},
        {QStringLiteral("Please Select Any User Type"),
         [](RecordForm* form) {
           auto* f = as<frmAddNewUser>(form);
           clickBar(f, RecordCommand::New);
           TypeOver(f->txtUserName, "meena");
           TypeOver(f->txtPassword, "pw2");
           TypeOver(f->txtConfirmPassword, "pw2");
         },
         RecordCommand::Save},
        {QStringLiteral("At least one Admin account must remain"), modifyAsDoctor, RecordCommand::Save, Written::Nothing,
         false, onlyTumbo},
        {QStringLiteral("You cannot delete the last Admin account"), [](RecordForm*) {}, RecordCommand::Delete,
         Written::Nothing, false, onlyTumbo},
    };
  }
  return {};
}

class RecordBoxTest : public ClosingBoxTest, public ::testing::WithParamInterface<RecordKind> {
protected:
  int rows() const { return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(GetParam().table)).toInt(); }
};

TEST_P(RecordBoxTest, AFormClosedWhileABoxOfSaveDeleteOrModifyIsUpIsLeftAloneAfterIt) {
  const RecordKind& k = GetParam();
  std::vector<BoxCase> cases = CommonCases(k);
  for (BoxCase& own : OwnCases(k)) cases.push_back(std::move(own));
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.box.toStdString() + " at " + RecordForm::Command(c.click).operation);
    ResetForms();
    exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(k.table)));
    exec(k.rows());
    if (!c.sql.isEmpty()) exec(c.sql);
    gCon = openDb();
    RecordForm* form = k.open();
    ASSERT_NE(form, nullptr);
    c.before(form);
    ASSERT_EQ(boxes().pending(), 0);
    const QString before = DatabaseDump(dbPath());
    const int rowsBefore = rows();
    if (c.writesRefused) RefuseWrites(*gCon);

    closeUnder(form, c.box, [form, &c] { clickBar(form, c.click); });
    AllowWrites(*gCon);
    if (c.written == Written::TheNewRow)
      EXPECT_EQ(rows(), rowsBefore + 1) << "the row the message announces";
    else
      EXPECT_EQ(DatabaseDump(dbPath()), before) << "written after a box the form was closed under";
  }
}

// The columns of the kind's table up to its key column: a table of that shape opens, but its
// first row cannot be shown.
QString upToTheKey(const RecordKind& k) {
  const std::string name = k.name;
  if (name == "ConsultantFee") return QStringLiteral("Date, DrName");
  if (name == "User") return QStringLiteral("UserID, UserName");
  if (name == "Doctor") return QStringLiteral("DoctorID");
  if (name == "Laboratory" || name == "XRay") return QStringLiteral("Description");
  return QStringLiteral("EmployeeID");
}

// A box of one kind of record form's load, and what brings it up.
struct LoadCase {
  QString box;   // (part of) the box's text
  QString sql;   // run on the kind's rows before the form opens
  bool heldKeys; // another record form holds the bar's hot keys
  int ends;      // the program ends all the same
};

// The boxes of the load every kind has: its table cannot be read, its first row cannot be shown
// (the table of another shape, its columns up to the key alone), and the hot keys are held by
// another record form (where the kind takes them); and the fee form's lists that are empty.
std::vector<LoadCase> LoadCases(const RecordKind& k) {
  const QString table = QString::fromLatin1(k.table);
  std::vector<LoadCase> cases = {
      {QStringLiteral("Database Error"), QStringLiteral("DROP TABLE %1").arg(table), false, 1},
      {QStringLiteral("Error:"),
       QStringLiteral("CREATE TABLE shapeless AS SELECT %2 FROM %1; DROP TABLE %1; ALTER TABLE shapeless RENAME TO %1")
           .arg(table, upToTheKey(k)),
       false, 0},
  };
  if (std::string(k.name) != "Employee")  // the employee form takes no hot keys
    cases.push_back({QStringLiteral("Can not register all or one of the hotkeys CTRL+A"), QString(), true, 0});
  if (std::string(k.name) == "ConsultantFee") {
    cases.push_back({QStringLiteral("Please add the Patient Details First"),
                     QStringLiteral("DELETE FROM SettingsInPatient; DELETE FROM SettingsOutPatient"), false, 0});
    cases.push_back({QStringLiteral("Please add the Dr. Details First"), QStringLiteral("DELETE FROM SettingDrDetails"),
                     false, 0});
  }
  return cases;
}

// A form closed while a box of its load is up is touched no more: the load ends with the box,
// nothing of the form is left loaded, no further box comes, and nothing is written.
TEST_P(RecordBoxTest, AFormClosedWhileABoxOfItsLoadIsUpIsLeftAloneAfterIt) {
  const RecordKind& k = GetParam();
  // The table as the file makes it (its indexes too), made again for each case.
  const QString made = scalar(QStringLiteral("SELECT group_concat(sql, ';') FROM (SELECT sql FROM sqlite_master WHERE "
                                             "tbl_name = '%1' AND sql IS NOT NULL ORDER BY type = 'index')")
                                  .arg(QLatin1String(k.table)));
  ASSERT_FALSE(made.isEmpty());
  for (const LoadCase& c : LoadCases(k)) {
    SCOPED_TRACE(c.box.toStdString());
    ResetForms();
    exec(QStringLiteral("DROP TABLE IF EXISTS shapeless; DROP TABLE IF EXISTS %1; %2").arg(QLatin1String(k.table), made));
    exec(k.rows());
    if (!c.sql.isEmpty()) exec(c.sql);
    gCon = openDb();
    if (c.heldKeys) {
      // The doctor form holds them, or the laboratory form where the doctor form is the one opened.
      boxes().allowAny();
      VbForm* holder = std::string(k.name) == "Doctor" ? static_cast<VbForm*>(ShowForm<frmAddLabDetails>())
                                                       : static_cast<VbForm*>(ShowForm<frmAddDoctorDetail>());
      boxes().strict();
      ASSERT_NE(holder, nullptr);
      boxes().clearShown();
    }
    const int ends = endCount();
    // The form being loaded made itself the active form before any box of its load.
    closeUnderLoad([] { return qobject_cast<VbForm*>(gActiveForm.data()); }, c.box,
                   [&k] { return static_cast<VbForm*>(k.open()); });
    EXPECT_EQ(endCount() - ends, c.ends);
  }
}

INSTANTIATE_TEST_SUITE_P(RecordForms, RecordBoxTest, ::testing::ValuesIn(Kinds()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
