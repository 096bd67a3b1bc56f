// A value the program puts into a box narrower than the value shows its beginning, on every form:
// the cancellations' patient, the name the bill forms' chooser fills in, the record forms' name,
// address and age as the record bar shows them or a date of birth gives them, and the same value
// put in again (the next bill, the next patient or record of the same name or address). Each row
// is the gesture that fills the box and the value it then holds; the row is checked on what the
// box draws.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <ostream>

#include "billing/inpatient/frmCancelInBill.h"
#include "billing/inpatient/frmInBill.h"
#include "billing/labxray/testbillform.h"
#include "billing/labxray/testcancelform.h"
#include "billing/outpatient/frmBill.h"
#include "billing/outpatient/frmCancelBill.h"
#include "framework/vbform.h"
#include "globals.h"
#include "masters/frmAddDoctorDetail.h"
#include "masters/frmAddEmployeeDetail.h"
#include "patients/patientrecord.h"
#include "support/fixture.h"
#include "support/input.h"
#include "support/shown_text.h"

namespace {

const char* const kName = "Venkatalakshmi Ramachandran";
const char* const kLongName = "Venkatalakshmi Ramachandran Subramanian";  // wider than the bill forms' name box
const char* const kAddress = "Flat 4, 18 Harbour View Road, near the old market";
const char* const kDoctor = "Dr.Venkatalakshmi Ramachandran , M.B.B.S";
const char* const kAge = " 46 Years,  0 Months,  5 Days";

class LongValuesTest : public HalvionTest {
protected:
  void SetUp() override {
    HalvionTest::SetUp();
    // Out-patients OP1 and OP2 of one name and address, OP3 and OP4 of a longer name, in-patients
    // IP1 and IP2 of the longer name; out-patient, in-patient and laboratory bills 1 and 2, for
    // the first two patients of their kind.
    QStringList sql;
    sql << QStringLiteral("INSERT INTO SettingDrDetails(DoctorID, FirstName) VALUES ('%1', 'Venkatalakshmi')")
               .arg(QLatin1String(kDoctor));
    sql << QStringLiteral("INSERT INTO SettingsEmployeeDetails(EmployeeID, FirstName, Age) VALUES ('E1', 'Asha', '%1')")
               .arg(QLatin1String(kAge));
    sql << QStringLiteral("INSERT INTO SettingsLab(Description, Amount) VALUES ('CBC', '150')");
    sql << QStringLiteral(
        "INSERT INTO SettingsXRay(Description, AdultAmount, ChildrenAmount) VALUES ('Chest', '400', '250')");
    const struct {
      const char* table;
      const char* id;
      const char* name;
    } patients[] = {
        {"SettingsOutPatient", "OP1", kName},     {"SettingsOutPatient", "OP2", kName},
        {"SettingsOutPatient", "OP3", kLongName}, {"SettingsOutPatient", "OP4", kLongName},
        {"SettingsInPatient", "IP1", kLongName},  {"SettingsInPatient", "IP2", kLongName},
    };
    for (const auto& p : patients)
      sql << QStringLiteral(
                 "INSERT INTO %1(EmployeeID, FirstName, Sex, MobilePhone, Age, Address, Location) "
                 "VALUES ('%2', '%3', 'Female', '5550', '61', '%4', 'Pala')")
                 .arg(QLatin1String(p.table), QLatin1String(p.id), QLatin1String(p.name), QLatin1String(kAddress));
    for (int n : {1, 2}) {
      sql << QStringLiteral(
                 "INSERT INTO OutPatientPrintDetails VALUES (%1, '2026-12-01', '100', '', '', '', '', '', '', "
                 "'100', '%2', 'OP%1', 'Available')")
                 .arg(n)
                 .arg(QLatin1String(kName));
      sql << QStringLiteral(
                 "INSERT INTO InPatientPrintDetails VALUES (%1, '2026-12-01', '100', '', '', '', '', '', '', '', "
                 "'', '', '100', '%2', 'IP%1', 'Available', NULL)")
                 .arg(n)
                 .arg(QLatin1String(kLongName));
      sql << QStringLiteral(
                 "INSERT INTO LabPrintDetails VALUES (%1, '2026-12-01', 'CBC', '150', '0', '150', '150', '%2', "
                 "'OP%1', 'Available')")
                 .arg(n)
                 .arg(QLatin1String(kName));
    }
    exec(sql.join(u';'));
    gCon = openDb();
  }
  void TearDown() override {
    ResetForms();
    HalvionTest::TearDown();
  }
};

// The form shown, in front, with its window active, as a menu command leaves it.
template <class F>
F* show() {
  F* f = ShowForm<F>();
  if (!f) return nullptr;
  QApplication::setActiveWindow(f->FormWindow());
  return QTest::qWaitForWindowActive(f->FormWindow()) ? f : nullptr;
}

struct Row {
  const char* name;
  std::function<QLineEdit*()> fill;  // the form opened and worked to the box it fills
  const char* value;                 // what the box then holds
};

inline void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// A cancellation with each of these bill numbers typed over the last and looked up, and its
// patient's name box.
template <class F>
std::function<QLineEdit*()> cancellation(QStringList numbers) {
  return [numbers] {
    F* f = show<F>();
    if (!f) return static_cast<QLineEdit*>(nullptr);
    for (const QString& number : numbers) TypeOver(f->cmbBillNumber, number);
    return &f->txtPatientName;
  };
}

// A bill form with each of these patients chosen in turn, by typing the identifier and the key that
// ends the choice, and the name box the chooser fills.
template <class F>
std::function<QLineEdit*()> chosen(QStringList ids) {
  return [ids] {
    F* f = show<F>();
    if (!f) return static_cast<QLineEdit*>(nullptr);
    for (const QString& id : ids) {
      TypeOver(f->cmbPatientName, id);
      QCoreApplication::processEvents();  // the look-up runs once the focus has moved on
    }
    return &f->txtPatientID;
  };
}

// A record form as it opens (the first record) or after Next (the second, of the same name and
// address), and one of its boxes.
template <class F>
std::function<QLineEdit*()> record(QLineEdit PatientRecordForm::*box, bool next) {
  return [box, next] {
    F* f = show<F>();
    if (!f) return static_cast<QLineEdit*>(nullptr);
    if (next) Click(f->Picture3);
    return &(f->*box);
  };
}

class LongValueRows : public LongValuesTest, public ::testing::WithParamInterface<Row> {};

TEST_P(LongValueRows, TheBoxShowsTheBeginningOfTheValue) {
  const Row& row = GetParam();
  QLineEdit* box = row.fill();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), QLatin1String(row.value));
  ASSERT_FALSE(box->hasFocus()) << "the clerk is in another box";
  EXPECT_TRUE(ShowsItsBeginning(*box));
  EXPECT_TRUE(boxes().shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, LongValueRows,
    ::testing::Values(
        Row{"OutPatientCancellation", cancellation<frmCancelBill>({"1"}), kName},
        Row{"OutPatientCancellationNextBillOfTheSameName", cancellation<frmCancelBill>({"1", "2"}), kName},
        Row{"InPatientCancellation", cancellation<frmCancelInBill>({"2"}), kLongName},
        Row{"LabCancellation", cancellation<frmCancelLabBill>({"1"}), kName},
        Row{"OutPatientBillChosenByEnter", chosen<frmBill>({"OP3\r"}), kLongName},
        Row{"InPatientBillChosenByTab", chosen<frmInBill>({"IP2\t"}), kLongName},
        Row{"LabBillChosenAgain", chosen<frmLabBillReport>({"OP3\r", "OP3\r"}), kLongName},
        Row{"XRayBillNextPatientOfTheSameName", chosen<frmXRayBillReport>({"IP1\t", "IP2\t"}), kLongName},
        Row{"InPatientRecordName", record<frmAddInPatient>(&PatientRecordForm::txtFirstName, false), kLongName},
        Row{"OutPatientRecordAddress", record<frmAddOutPatient>(&PatientRecordForm::txtAddress, false), kAddress},
        Row{"InPatientRecordNextAddressTheSame", record<frmAddInPatient>(&PatientRecordForm::txtAddress, true),
            kAddress},
        Row{"EmployeeRecordAge",
            [] {
              auto* f = show<frmAddEmployeeDetail>();
              return f ? &f->txtAge : nullptr;
            },
            kAge},
        Row{"EmployeeAgeOfTheDateOfBirthPicked",
            [] {
              auto* f = show<frmAddEmployeeDetail>();
              if (!f) return static_cast<QLineEdit*>(nullptr);
              Click(f->Picture5);  // New
              // Picked from the picker's calendar, which leaves the keyboard in the picker.
              f->DTPicker1.setFocus();
              f->DTPicker1.setDate(QDate(1980, 12, 5));
              return &f->txtAge;
            },
            kAge},
        Row{"DoctorRecordName",
            [] {
              auto* f = show<frmAddDoctorDetail>();
              return f ? &f->txtDoctorID : nullptr;
            },
            kDoctor}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
