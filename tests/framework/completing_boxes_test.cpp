// Every box that completes what the clerk types, on every form that has one: the clerk types a start,
// the box proposes an entry, and the clerk clicks the next control. One click lands where it was
// aimed, the box keeps the entry it proposed, no list is left open, and what the form then prints,
// stores or shows is for the entry typed, never for one that lay under the pointer. A click on one of
// the entries the box lists beside it picks that entry, as the box's own Click.
//
// Each row is one form and box: how the form is brought to the box, the start typed, the entry the
// box proposes, what the clerk clicks, where the focus is then, and how the clerk finishes the work
// with what that leaves (printed, stored, shown).
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <ostream>

#include "billing/inpatient/frmCancelInBill.h"
#include "billing/inpatient/frmInBill.h"
#include "billing/labxray/testbillform.h"
#include "billing/labxray/testcancelform.h"
#include "billing/outpatient/frmBill.h"
#include "billing/outpatient/frmCancelBill.h"
#include "data/vbdes.h"
#include "framework/detailcard.h"
#include "framework/typedproposals.h"
#include "framework/vbform.h"
#include "globals.h"
#include "masters/frmAddDoctorDetail.h"
#include "masters/frmAddEmployeeDetail.h"
#include "masters/frmAddLabDetails.h"
#include "masters/frmViewDrDetails.h"
#include "masters/frmViewEmpDetails.h"
#include "patients/frmAddConsultant.h"
#include "patients/frmDischarge.h"
#include "patients/patientrecord.h"
#include "patients/patientsearch.h"
#include "shell/frmViewUserDetails.h"
#include "support/fixture.h"
#include "support/input.h"

namespace {

const QString kSaved = QStringLiteral("Record Saved Successfully");

// The doctors' identifiers in the order the lists show them, each with its first name: sixteen, a
// list long enough to reach over every box below the doctor box when it is dropped down.
const char* const kDoctors[][2] = {
    {"Anand Rao", "Anand"},  {"Arjun Menon", "Arjun"},      {"Bala Krishnan", "Bala"}, {"Charu Mehta", "Charu"},
    {"Deepa Nair", "Deepa"}, {"Farah Khan", "Farah"},       {"Gopal Iyer", "Gopal"},   {"Hari Prasad", "Hari"},
    {"Kiran Das", "Kiran"},  {"Kishore Pillai", "Kishore"}, {"Lata Menon", "Lata"},    {"Meera Joshi", "Meera"},
    {"Pooja Iyer", "Pooja"}, {"Rahul Nair", "Rahul"},       {"Ravi Shankar", "Ravi"},  {"Sunil Varma", "Sunil"},
};
// The patients: OP1 to OP13 and IP1 to IP13, so that "OP1" begins five identifiers.
const char* const kOutPatients[] = {"Ravi", "Meena", "Arun", "Bindu", "Chitra", "Dinesh", "Geetha",
                                    "Hari", "Indu",  "Jaya", "Kavya", "Latha",  "Manoj"};
const char* const kInPatients[] = {"Rahim", "Radha", "Anil",  "Beena", "Rajan", "Suresh", "Tara",
                                   "Usha",  "Vinod", "Rasul", "Kumar", "Leela", "Mohan"};

class CompletingBoxesTest : public HalvionTest {
public:
  using HalvionTest::boxes;
  using HalvionTest::printer;
  using HalvionTest::scalar;

  // Whether the sheet printed last shows this text.
  bool sheetShows(const QString& text) {
    if (printer().Jobs().empty()) return false;
    for (const PrintedItem& item : printer().Jobs().back().items)
      if (item.text == text) return true;
    return false;
  }
  void expectPrintAndSave() {
    boxes().expect(QStringLiteral("Do you wish to Print this Bill"), QStringLiteral("Print"), vbYesNo, vbYes);
    boxes().expect(QStringLiteral("Bill Printed and Saved Successfully"), QStringLiteral("Print Info"), vbInformation);
  }
  void expectCancel() {
    boxes().expect(QStringLiteral("Do you Wish to Cancel ( Delete ) the Current Bill"), QStringLiteral("Warning"),
                   vbCritical + vbYesNo, vbYes);
    boxes().expect(QStringLiteral("Record Deleted ! Bill Cancelled "), QString(), vbInformation);
  }

protected:
  void SetUp() override {
    HalvionTest::SetUp();
    QStringList sql;
    for (const auto& d : kDoctors)
      sql << QStringLiteral("INSERT INTO SettingDrDetails(DoctorID, FirstName) VALUES ('%1', '%2')")
                 .arg(QLatin1String(d[0]), QLatin1String(d[1]));
    for (int i = 0; i < 13; ++i) {
      sql << QStringLiteral(
                 "INSERT INTO SettingsOutPatient(EmployeeID, FirstName, Sex, MobilePhone, Age, Address, "
                 "Location) VALUES ('OP%1', '%2', 'Male', '555%1', '%3', '%1 Hill Road', 'Pala')")
                 .arg(i + 1)
                 .arg(QLatin1String(kOutPatients[i]))
                 .arg(30 + i);
      sql << QStringLiteral(
                 "INSERT INTO SettingsInPatient(EmployeeID, FirstName, Sex, MobilePhone, Age, Address, "
                 "Location, Discharged) VALUES ('IP%1', '%2', 'Female', '666%1', '%3', '%1 Lake Street', "
                 "'Vaikom', 'No')")
                 .arg(i + 1)
                 .arg(QLatin1String(kInPatients[i]))
                 .arg(40 + i);
    }
    sql << QStringLiteral(
        "INSERT INTO SettingsLab(Description, Amount) VALUES ('CBC', '150'), ('Creatinine', '200'), ('ESR', '80'),"
        " ('HbA1c', '450'), ('Lipid Profile', '600'), ('Liver Function', '700'), ('Platelets', '120'),"
        " ('Sugar', '60'), ('Thyroid', '500'), ('Urine', '90')");
    sql << QStringLiteral(
        "INSERT INTO SettingsXRay(Description, AdultAmount, ChildrenAmount) VALUES ('Chest PA', '400', '250'),"
        " ('Hand AP', '300', '180'), ('Knee AP', '350', '200'), ('Skull', '500', '300'), ('Spine LS', '650', '400'),"
        " ('Wrist', '280', '160')");
    sql << QStringLiteral(
        "INSERT INTO SettingsEmployeeDetails VALUES ('E1', 'Asha', 'K', 'Female', '98765', '4000', "
        "'05/12/1980', ' 46 Years,  0 Months,  5 Days', '77', '12 Lake Road', 'a@b.c', 'Nurse', "
        "'B.Sc'), ('E2', 'Ravi', 'M', 'Male', '98766', '4001', '05/12/1981', "
        "' 45 Years,  0 Months,  5 Days', '78', '13 Lake Road', 'r@b.c', 'Clerk', 'B.Com'), "
        "('E3', 'Rani', 'S', 'Female', '98767', '4002', '05/12/1982', "
        "' 44 Years,  0 Months,  5 Days', '79', '14 Lake Road', 'n@b.c', 'Cashier', 'B.A')");
    for (const char* user : {"anand", "arjun", "pooja"})
      sql << QStringLiteral("INSERT INTO SettingsNewUser(UserName, Password, UserType) VALUES ('%1', '%2', '%3')")
                 .arg(QLatin1String(user), EncryptText(QStringLiteral("pw")), EncryptText(QStringLiteral("Doctor")));
    // Two fees of one patient, by doctors of one start.
    sql << QStringLiteral(
        "INSERT INTO SettingsConsultant VALUES ('2026-12-01', 'Anand Rao', '100', 'IP2'),"
        " ('2026-12-02', 'Arjun Menon', '200', 'IP2')");
    // Twelve stored bills of every kind, bill n for the n-th patient and n hundred.
    for (int n = 1; n <= 12; ++n) {
      const QString out = QLatin1String(kOutPatients[n - 1]), in = QLatin1String(kInPatients[n - 1]);
      sql << QStringLiteral(
                 "INSERT INTO OutPatientPrintDetails VALUES (%1, '2026-12-01', '%100', '', '', '', '', '', "
                 "'', '%100', '%2', 'OP%1', 'Available')")
                 .arg(n)
                 .arg(out);
      sql << QStringLiteral(
                 "INSERT INTO InPatientPrintDetails VALUES (%1, '2026-12-01', '%100', '', '', '', '', '', "
                 "'', '', '', '', '%100', '%2', 'IP%1', 'Available', NULL)")
                 .arg(n)
                 .arg(in);
      for (const char* table : {"LabPrintDetails", "XRayPrintDetails"})
        sql << QStringLiteral(
                   "INSERT INTO %1 VALUES (%2, '2026-12-01', 'Test %2', '%200', '0', '%200', '%200', "
                   "'%3', 'OP%2', 'Available')")
                   .arg(QLatin1String(table))
                   .arg(n)
                   .arg(out);
    }
    exec(sql.join(u';'));
    gCon = openDb();
  }
};

// Where the focus is once the click is over: in the control clicked; still in the box (the click
// went to a caption, a shown value, a disabled box or a button, none of which takes the focus); or
// where the command the click ran put it (Save).
enum class Focus { There, InBox, Moved };

using Step = std::function<void(CompletingBoxesTest&, VbForm*)>;

struct Row {
  const char* name;
  std::function<VbForm*()> open;  // the form on screen, brought to the box
  std::function<QComboBox*(VbForm*)> box;
  const char* typed;
  const char* proposed;                      // what the box shows once the start is typed
  std::function<QWidget*(VbForm*)> clicked;  // the control the clerk clicks next; or:
  const char* picked;                        // the entry listed beside the box the clerk clicks
  Focus focus;
  Step finish;             // the clerk goes on; what is printed, stored or shown is checked
  Step answers = nullptr;  // the message boxes the click itself raises
};

inline void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

template <class F>
F* as(VbForm* f) {
  return static_cast<F*>(f);
}

// The form, shown and active.
template <class F>
VbForm* show() {
  F* f = ShowForm<F>();
  if (!f) return nullptr;
  QApplication::setActiveWindow(f->FormWindow());
  return QTest::qWaitForWindowActive(f->FormWindow()) ? f : nullptr;
}

// A box or control of the form by its member: box(&frmDischarge::cmbPatientName).
template <class F>
std::function<QComboBox*(VbForm*)> box(QComboBox F::*member) {
  return [member](VbForm* f) { return &(as<F>(f)->*member); };
}
template <class F, class W>
std::function<QWidget*(VbForm*)> at(W F::*member) {
  return [member](VbForm* f) -> QWidget* { return &(as<F>(f)->*member); };
}

// A caption of the form, found by its text.
std::function<QWidget*(VbForm*)> caption(const char* text) {
  return [text](VbForm* f) -> QWidget* {
    for (QLabel* label : f->findChildren<QLabel*>())
      if (label->isVisible() && label->text() == QLatin1String(text)) return label;
    return nullptr;
  };
}

// ---- the bill forms ----

// One bill form: how it opens with a patient chosen, its boxes, and how the clerk finishes a bill.
struct BillForm {
  std::function<VbForm*()> open;  // no patient chosen, the keyboard in the patient box
  std::function<QComboBox*(VbForm*)> patient;
  std::function<QComboBox*(VbForm*)> doctor;
  std::function<QWidget*(VbForm*)> firstLine;  // the box under the doctor the clerk goes on to
  std::function<QWidget*(VbForm*)> number;     // the bill number shown
  std::function<QWidget*(VbForm*)> nameShown;  // the chosen patient's name
  std::function<void(VbForm*)> typeLine;       // a line typed (a fee, or a test), not yet added
  std::function<void(VbForm*)> add;
  std::function<void(VbForm*)> print;
  const char* table;
  const char* patientId;  // the patient the doctor rows choose first
  const char* patientName;

  // Opened with the patient chosen by Enter: the keyboard is in the doctor box.
  std::function<VbForm*()> withPatient() const {
    return [open = open, patient = patient, id = patientId] {
      VbForm* f = open();
      if (!f) return f;
      patient(f)->setFocus();
      TypeAtFocus(QLatin1String(id) + QLatin1Char('\r'));
      return f;
    };
  }
  // The clerk adds a line (typed first when `typeTheLine`) and prints; the sheet shows each of
  // `onSheet`, and the stored bill's `column` is `value`.
  Step printed(bool typeTheLine, QStringList onSheet, const char* column, const QString& value) const {
    return [*this, typeTheLine, onSheet, column, value](CompletingBoxesTest& t, VbForm* f) {
      if (typeTheLine) typeLine(f);
      add(f);
      t.expectPrintAndSave();
      print(f);
      EXPECT_EQ(t.boxes().pending(), 0);
      for (const QString& text : onSheet) EXPECT_TRUE(t.sheetShows(text)) << "not on the sheet: " << text.toStdString();
      EXPECT_EQ(
          t.scalar(
              QStringLiteral("SELECT %1 FROM %2 WHERE BillNo = 13").arg(QLatin1String(column), QLatin1String(table))),
          value);
    };
  }
  // The bill of a row whose box is the doctor's: for the patient chosen, with the doctor proposed.
  Step billedWithDoctor(const char* doctor) const {
    return printed(true, {QLatin1String(doctor), patientLine(patientId, patientName)}, "patientid",
                   QLatin1String(patientId));
  }
  // The bill of a row whose box is the patient's, the doctor typed next.
  Step billedTo(const char* id, const char* name) const {
    const Step bill = printed(true, {patientLine(id, name), QStringLiteral("Meera Joshi")},
                              "patientid || '|' || patientName", QLatin1String(id) + '|' + QLatin1String(name));
    return [bill, doctor = doctor](CompletingBoxesTest& t, VbForm* f) {
      TypeOver(doctor(f), QStringLiteral("Mee"));
      bill(t, f);
    };
  }
  static QString patientLine(const char* id, const char* name) {
    return QStringLiteral("Name  :  %1 ( %2 )").arg(QLatin1String(name), QLatin1String(id));
  }
};

template <class F>
BillForm billForm(std::function<QWidget*(F*)> firstLine, std::function<void(F*)> typeLine, const char* table,
                  const char* patientId, const char* patientName) {
  return BillForm{
      [] {
        VbForm* f = show<F>();
        if (f) as<F>(f)->cmbPatientName.setFocus();
        return f;
      },
      box(&F::cmbPatientName),
      box(&F::cmbDrName),
      [firstLine](VbForm* f) { return firstLine(as<F>(f)); },
      at(&F::Label2),
      at(&F::txtPatientID),
      [typeLine](VbForm* f) { typeLine(as<F>(f)); },
      [](VbForm* f) { Click(as<F>(f)->Picture1); },
      [](VbForm* f) { Click(as<F>(f)->Picture2); },
      table,
      patientId,
      patientName,
  };
}

const BillForm& outPatientBill() {
  static const BillForm b =
      billForm<frmBill>([](frmBill* f) { return &f->Text1[0]; },  // Dr Fees
                        [](frmBill* f) { TypeOver(f->Text1[0], "150"); }, "OutPatientPrintDetails", "OP3", "Arun");
  return b;
}
const BillForm& inPatientBill() {
  static const BillForm b =
      billForm<frmInBill>([](frmInBill* f) { return &f->Text1[0]; },  // Bed Charges
                          [](frmInBill* f) { TypeOver(f->Text1[0], "500"); }, "InPatientPrintDetails", "IP3", "Anil");
  return b;
}
const BillForm& labBill() {
  static const BillForm b = billForm<frmLabBillReport>([](frmLabBillReport* f) { return &f->cmbDescription; },
                                                       [](frmLabBillReport* f) { TypeOver(f->cmbDescription, "ESR"); },
                                                       "LabPrintDetails", "IP3", "Anil");
  return b;
}
const BillForm& xrayBill() {
  static const BillForm b = billForm<frmXRayBillReport>(
      [](frmXRayBillReport* f) { return &f->cmbDescription; },
      [](frmXRayBillReport* f) { TypeOver(f->cmbDescription, "Skull"); }, "XRayPrintDetails", "OP3", "Arun");
  return b;
}

// ---- the cancellations ----

// The bill shown is bill `n` of patient `id`, and the clerk cancels it: it alone is "Deleted".
template <class F>
Step cancels(const char* table, int n, const char* id) {
  return [table, n, id](CompletingBoxesTest& t, VbForm* f) {
    EXPECT_EQ(as<F>(f)->txtPatientID.text(), QLatin1String(id));
    t.expectCancel();
    Click(as<F>(f)->Picture1);
    EXPECT_EQ(t.boxes().pending(), 0);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT group_concat(DISTINCT BillNo) FROM %1 WHERE BillDelete = 'Deleted'")
                           .arg(QLatin1String(table))),
              QString::number(n));
  };
}

// ---- the record forms ----

// The patient record form after New, with its identifier and name typed.
template <class F>
std::function<VbForm*()> newPatient() {
  return [] {
    VbForm* f = show<F>();
    if (!f) return f;
    auto* form = as<F>(f);
    Click(form->Picture5);
    TypeOver(form->cmbPatientID, "14");
    TypeOver(form->txtFirstName, "Nisha");
    return f;
  };
}
// The rest of a new patient typed (what is not typed yet) and saved; the stored row is `row`
// (identifier, sex, age and phone).
Step savesPatient(const char* table, const char* row, bool typeAge, bool typePhone, bool typeSex) {
  return [=](CompletingBoxesTest& t, VbForm* f) {
    auto* form = static_cast<PatientRecordForm*>(f);
    if (typeAge) TypeOver(form->txtAge, "41");
    if (typePhone) TypeOver(form->txtMobilePhone, "5550014");
    if (typeSex) TypeOver(form->cmbSex, "Female");
    TypeOver(form->txtAddress, "2 Rose Lane");
    TypeOver(form->txtEmailId, "Pala");
    t.boxes().expect(kSaved, QStringLiteral("Update Info"), vbExclamation);
    Click(form->Picture9);
    EXPECT_EQ(t.boxes().pending(), 0);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT EmployeeID || '|' || Sex || '|' || Age || '|' || MobilePhone FROM %1 "
                                      "WHERE FirstName = 'Nisha'")
                           .arg(QLatin1String(table))),
              QLatin1String(row));
  };
}

// The record form shows patient `id`, and Delete, answered Yes, deletes it and no other.
Step deletesPatient(const char* table, const char* id, const char* name) {
  return [=](CompletingBoxesTest& t, VbForm* f) {
    auto* form = static_cast<PatientRecordForm*>(f);
    EXPECT_EQ(form->txtFirstName.text(), QLatin1String(name));
    t.boxes().expect(QStringLiteral("Are you sure you want to delete this record?"), vbYes);
    Click(form->Picture7);
    EXPECT_EQ(t.boxes().pending(), 0);
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT count(*) || ':' || sum(EmployeeID = '%2') FROM %1")
                           .arg(QLatin1String(table), QLatin1String(id))),
              "12:0");
  };
}

// The laboratory price form shows test `test`; Modify, a new amount and Save change it alone.
Step modifiesTest(const char* test, const char* amount) {
  return [=](CompletingBoxesTest& t, VbForm* f) {
    auto* form = as<frmAddLabDetails>(f);
    EXPECT_EQ(form->txtPassword.text(), QLatin1String(amount));
    Click(form->Picture6);
    TypeOver(form->txtPassword, "999");
    t.boxes().expect(kSaved);
    Click(form->Picture9);
    EXPECT_EQ(t.boxes().pending(), 0);
    EXPECT_EQ(t.scalar("SELECT group_concat(Description || '=' || Amount, '|') FROM SettingsLab WHERE Amount = '999'"),
              QLatin1String(test) + "=999");
  };
}

// ---- the cards ----

// The card shows the row of `shown` (a value of its grid) after the click on its show button.
Step cardShows(const char* shown) {
  return [shown](CompletingBoxesTest& t, VbForm* f) {
    const FlexGrid& grid = static_cast<DetailCard*>(f)->MSFlexGrid1;
    QStringList values;
    for (int r = 0; r < grid.Rows(); ++r) values << grid.TextMatrix(r, 1).trimmed();
    EXPECT_TRUE(values.contains(QLatin1String(shown))) << values.join(u'|').toStdString();
    EXPECT_TRUE(t.boxes().shown().empty());
  };
}

std::vector<Row> Rows() {
  const BillForm& op = outPatientBill();
  const BillForm& ip = inPatientBill();
  const BillForm& lab = labBill();
  const BillForm& xray = xrayBill();
  return {
      // The bills: the doctor box, then the box under it, the bill number, the captions beside it
      // and the patient's name shown under it (a disabled box, but for the out-patient's).
      {"OutPatientBill_Doctor_A_DrFees", op.withPatient(), op.doctor, "A", "Anand Rao", op.firstLine, nullptr,
       Focus::There, op.billedWithDoctor("Anand Rao")},
      {"OutPatientBill_Doctor_Ki_BillNumber", op.withPatient(), op.doctor, "Ki", "Kiran Das", op.number, nullptr,
       Focus::InBox, op.billedWithDoctor("Kiran Das")},
      {"OutPatientBill_Doctor_Ra_DrNameCaption", op.withPatient(), op.doctor, "Ra", "Rahul Nair", caption("Dr Name"),
       nullptr, Focus::InBox, op.billedWithDoctor("Rahul Nair")},
      {"OutPatientBill_Doctor_Po_PatientNameCaption", op.withPatient(), op.doctor, "Po", "Pooja Iyer",
       caption("Patient Name"), nullptr, Focus::InBox, op.billedWithDoctor("Pooja Iyer")},
      {"InPatientBill_Doctor_Ra_BedCharges", ip.withPatient(), ip.doctor, "Ra", "Rahul Nair", ip.firstLine, nullptr,
       Focus::There, ip.billedWithDoctor("Rahul Nair")},
      {"InPatientBill_Doctor_Ki_BillNumber", ip.withPatient(), ip.doctor, "Ki", "Kiran Das", ip.number, nullptr,
       Focus::InBox, ip.billedWithDoctor("Kiran Das")},
      {"InPatientBill_Doctor_A_DrNameCaption", ip.withPatient(), ip.doctor, "A", "Anand Rao", caption("Dr Name"),
       nullptr, Focus::InBox, ip.billedWithDoctor("Anand Rao")},
      {"InPatientBill_Doctor_Po_PatientNameCaption", ip.withPatient(), ip.doctor, "Po", "Pooja Iyer",
       caption("Patient Name"), nullptr, Focus::InBox, ip.billedWithDoctor("Pooja Iyer")},
      {"InPatientBill_Doctor_Ki_PatientNameShown", ip.withPatient(), ip.doctor, "Ki", "Kiran Das", ip.nameShown,
       nullptr, Focus::InBox, ip.billedWithDoctor("Kiran Das")},
      {"LabBill_Doctor_Ki_Description", lab.withPatient(), lab.doctor, "Ki", "Kiran Das", lab.firstLine, nullptr,
       Focus::There, lab.billedWithDoctor("Kiran Das")},
      {"LabBill_Doctor_A_BillNumber", lab.withPatient(), lab.doctor, "A", "Anand Rao", lab.number, nullptr,
       Focus::InBox, lab.billedWithDoctor("Anand Rao")},
      {"LabBill_Doctor_Ra_DrNameCaption", lab.withPatient(), lab.doctor, "Ra", "Rahul Nair", caption("Dr Name"),
       nullptr, Focus::InBox, lab.billedWithDoctor("Rahul Nair")},
      {"LabBill_Doctor_Po_PatientNameCaption", lab.withPatient(), lab.doctor, "Po", "Pooja Iyer",
       caption("Patient Name"), nullptr, Focus::InBox, lab.billedWithDoctor("Pooja Iyer")},
      {"LabBill_Doctor_Ki_PatientNameShown", lab.withPatient(), lab.doctor, "Ki", "Kiran Das", lab.nameShown, nullptr,
       Focus::InBox, lab.billedWithDoctor("Kiran Das")},
      {"XRayBill_Doctor_Po_Description", xray.withPatient(), xray.doctor, "Po", "Pooja Iyer", xray.firstLine, nullptr,
       Focus::There, xray.billedWithDoctor("Pooja Iyer")},
      {"XRayBill_Doctor_Ki_BillNumber", xray.withPatient(), xray.doctor, "Ki", "Kiran Das", xray.number, nullptr,
       Focus::InBox, xray.billedWithDoctor("Kiran Das")},
      {"XRayBill_Doctor_A_DrNameCaption", xray.withPatient(), xray.doctor, "A", "Anand Rao", caption("Dr Name"),
       nullptr, Focus::InBox, xray.billedWithDoctor("Anand Rao")},
      {"XRayBill_Doctor_Ra_PatientNameCaption", xray.withPatient(), xray.doctor, "Ra", "Rahul Nair",
       caption("Patient Name"), nullptr, Focus::InBox, xray.billedWithDoctor("Rahul Nair")},
      {"XRayBill_Doctor_Ki_PatientNameShown", xray.withPatient(), xray.doctor, "Ki", "Kiran Das", xray.nameShown,
       nullptr, Focus::InBox, xray.billedWithDoctor("Kiran Das")},
      // The patient box, then the bill number: the click chooses the patient typed.
      {"OutPatientBill_Patient_OP1_BillNumber", op.open, op.patient, "OP1", "OP1", op.number, nullptr, Focus::InBox,
       op.billedTo("OP1", "Ravi")},
      {"InPatientBill_Patient_IP1_BillNumber", ip.open, ip.patient, "IP1", "IP1", ip.number, nullptr, Focus::InBox,
       ip.billedTo("IP1", "Rahim")},
      {"LabBill_Patient_OP1_BillNumber", lab.open, lab.patient, "OP1", "OP1", lab.number, nullptr, Focus::InBox,
       lab.billedTo("OP1", "Ravi")},
      {"XRayBill_Patient_IP1_BillNumber", xray.open, xray.patient, "IP1", "IP1", xray.number, nullptr, Focus::InBox,
       xray.billedTo("IP1", "Rahim")},
      // The test box, then Discount or the bill number; Add bills the test typed.
      {"LabBill_Test_Li_Discount", lab.withPatient(), box(&frmLabBillReport::cmbDescription), "Li", "Lipid Profile",
       at(&frmLabBillReport::txtDiscount), nullptr, Focus::There,
       lab.printed(false, {"Lipid Profile"}, "Description || '=' || Amount", "Lipid Profile=600")},
      {"LabBill_Test_Li_BillNumber", lab.withPatient(), box(&frmLabBillReport::cmbDescription), "Li", "Lipid Profile",
       lab.number, nullptr, Focus::InBox, lab.printed(false, {"Lipid Profile"}, "Description", "Lipid Profile")},
      {"XRayBill_Test_Sp_Discount", xray.withPatient(), box(&frmXRayBillReport::cmbDescription), "Sp", "Spine LS",
       at(&frmXRayBillReport::txtDiscount), nullptr, Focus::There,
       xray.printed(false, {"XRay-Spine LS"}, "Description || '=' || Amount", "XRay-Spine LS=650")},
      {"XRayBill_Test_K_BillNumber", xray.withPatient(), box(&frmXRayBillReport::cmbDescription), "K", "Knee AP",
       xray.number, nullptr, Focus::InBox, xray.printed(false, {"XRay-Knee AP"}, "Description", "XRay-Knee AP")},
      // A pick from the list beside the box is the box's Click.
      {"OutPatientBill_Doctor_A_PickArjunMenon", op.withPatient(), op.doctor, "A", "Anand Rao", nullptr, "Arjun Menon",
       Focus::InBox, op.billedWithDoctor("Arjun Menon")},
      {"LabBill_Test_Li_PickLiverFunction", lab.withPatient(), box(&frmLabBillReport::cmbDescription), "Li",
       "Lipid Profile", nullptr, "Liver Function", Focus::InBox,
       lab.printed(false, {"Liver Function"}, "Description || '=' || Amount", "Liver Function=700")},

      // The cancellations: the bill number, then the patient's name shown (disabled on three of
      // them) or the list of the bill's lines; Cancel cancels the bill typed.
      {"OutPatientCancel_BillNumber_5_PatientName", show<frmCancelBill>, box(&frmCancelBill::cmbBillNumber), "5", "5",
       at(&frmCancelBill::txtPatientName), nullptr, Focus::There,
       cancels<frmCancelBill>("OutPatientPrintDetails", 5, "OP5")},
      {"InPatientCancel_BillNumber_1_PatientName", show<frmCancelInBill>, box(&frmCancelInBill::cmbBillNumber), "1",
       "1", at(&frmCancelInBill::txtPatientName), nullptr, Focus::InBox,
       cancels<frmCancelInBill>("InPatientPrintDetails", 1, "IP1")},
      {"LabCancel_BillNumber_7_PatientName", show<frmCancelLabBill>, box(&frmCancelLabBill::cmbBillNumber), "7", "7",
       at(&frmCancelLabBill::txtPatientName), nullptr, Focus::InBox,
       cancels<frmCancelLabBill>("LabPrintDetails", 7, "OP7")},
      {"XRayCancel_BillNumber_1_Lines", show<frmCancelXRayBill>, box(&frmCancelXRayBill::cmbBillNumber), "1", "1",
       at(&frmCancelXRayBill::List), nullptr, Focus::There, cancels<frmCancelXRayBill>("XRayPrintDetails", 1, "OP1")},
      {"OutPatientCancel_BillNumber_1_Pick12", show<frmCancelBill>, box(&frmCancelBill::cmbBillNumber), "1", "1",
       nullptr, "12", Focus::InBox, cancels<frmCancelBill>("OutPatientPrintDetails", 12, "OP12")},
      {"LabCancel_BillNumber_1_Pick11", show<frmCancelLabBill>, box(&frmCancelLabBill::cmbBillNumber), "1", "1",
       nullptr, "11", Focus::InBox, cancels<frmCancelLabBill>("LabPrintDetails", 11, "OP11")},

      // The patient record forms: the key box in browse mode, Sex and Maritial Status in a new
      // record.
      {"OutPatientRecord_Key_OP2_PatientName", show<frmAddOutPatient>, box(&frmAddOutPatient::cmbPatientID), "OP2",
       "OP2", at(&frmAddOutPatient::txtFirstName), nullptr, Focus::There,
       deletesPatient("SettingsOutPatient", "OP2", "Meena")},
      {"InPatientRecord_Key_IP1_PickIP12", show<frmAddInPatient>, box(&frmAddInPatient::cmbPatientID), "IP1", "IP1",
       nullptr, "IP12", Focus::InBox, deletesPatient("SettingsInPatient", "IP12", "Leela")},
      {"OutPatientRecord_Sex_M_Age", newPatient<frmAddOutPatient>(), box(&frmAddOutPatient::cmbSex), "M", "Male",
       at(&frmAddOutPatient::txtAge), nullptr, Focus::There,
       [](CompletingBoxesTest& t, VbForm* f) {
         TypeAtFocus("41");  // the age, where the click put the keyboard
         savesPatient("SettingsOutPatient", "OP14|Male|41|5550014", false, true, false)(t, f);
       }},
      {"InPatientRecord_MaritialStatus_U_DateOfBirth", newPatient<frmAddInPatient>(),
       box(&frmAddInPatient::cmbMartialStatus), "U", "Unmarried", at(&frmAddInPatient::DTPicker1), nullptr,
       Focus::There, savesPatient("SettingsInPatient", "IP14|Female|41|5550014", true, true, true)},

      // The masters: Sex of the doctor and employee forms, the laboratory form's key box.
      {"DoctorRecord_Sex_M_DateOfBirth",
       [] {
         VbForm* f = show<frmAddDoctorDetail>();
         if (f) {
           Click(as<frmAddDoctorDetail>(f)->Picture5);
           TypeOver(as<frmAddDoctorDetail>(f)->txtDoctorID, "Usha Kumar");
         }
         return f;
       },
       box(&frmAddDoctorDetail::cmbSex), "M", "Male", at(&frmAddDoctorDetail::DTPicker1), nullptr, Focus::There,
       [](CompletingBoxesTest& t, VbForm* f) {
         t.boxes().expect(kSaved, QStringLiteral("Update Info"), vbExclamation);
         Click(as<frmAddDoctorDetail>(f)->Picture9);
         EXPECT_EQ(t.boxes().pending(), 0);
         EXPECT_EQ(t.scalar("SELECT Sex FROM SettingDrDetails WHERE DoctorID = 'Usha Kumar'"), "Male");
       }},
      {"EmployeeRecord_Sex_M_MobilePhone",
       [] {
         VbForm* f = show<frmAddEmployeeDetail>();
         if (f) {
           auto* form = as<frmAddEmployeeDetail>(f);
           Click(form->Picture5);
           TypeOver(form->txtEmployeeID, "104");
           TypeOver(form->txtFirstName, "Manu");
           TypeOver(form->txtLastName, "P");
         }
         return f;
       },
       box(&frmAddEmployeeDetail::cmbSex), "M", "Male", at(&frmAddEmployeeDetail::txtMobilePhone), nullptr,
       Focus::There,
       [](CompletingBoxesTest& t, VbForm* f) {
         auto* form = as<frmAddEmployeeDetail>(f);
         TypeAtFocus("9000");  // the mobile phone, where the click put the keyboard
         TypeOver(form->txtHomePhone, "4000");
         form->DTPicker1.setDate(QDate(1980, 11, 25));
         TypeOver(form->txtPagerNumber, "77");
         TypeOver(form->txtAddress, "3 Hill Street");
         TypeOver(form->txtEmailId, "manu@example.org");
         TypeOver(form->txtEmployeeType, "Nurse");
         TypeOver(form->txtQualification, "B.Sc");
         t.boxes().expect(kSaved);
         Click(form->Picture9);
         EXPECT_EQ(t.boxes().pending(), 0);
         EXPECT_EQ(t.scalar("SELECT Sex || '|' || MobilePhone FROM SettingsEmployeeDetails WHERE EmployeeID = '104'"),
                   "Male|9000");
       }},
      {"LabRecord_Key_Li_Amount", show<frmAddLabDetails>, box(&frmAddLabDetails::cmbPatientID), "Li", "Lipid Profile",
       at(&frmAddLabDetails::txtPassword), nullptr, Focus::There, modifiesTest("Lipid Profile", "600")},
      {"LabRecord_Key_Li_PickLiverFunction", show<frmAddLabDetails>, box(&frmAddLabDetails::cmbPatientID), "Li",
       "Lipid Profile", nullptr, "Liver Function", Focus::InBox, modifiesTest("Liver Function", "700")},

      // The consultant fees: the doctor box, then Amount; the patient box, then Save.
      {"Consultant_Doctor_Po_Amount",
       [] {
         VbForm* f = show<frmAddConsultant>();
         if (f) Click(as<frmAddConsultant>(f)->Picture5);
         return f;
       },
       box(&frmAddConsultant::cmbPatientID), "Po", "Pooja Iyer", at(&frmAddConsultant::txtPassword), nullptr,
       Focus::There,
       [](CompletingBoxesTest& t, VbForm* f) {
         auto* form = as<frmAddConsultant>(f);
         TypeAtFocus("300");
         TypeOver(form->Combo1, "IP3");
         t.boxes().expect(kSaved);
         Click(form->Picture9);
         EXPECT_EQ(t.boxes().pending(), 0);
         EXPECT_EQ(t.scalar("SELECT group_concat(DrName || '|' || Amount || '|' || patientid) FROM SettingsConsultant "
                            "WHERE patientid <> 'IP2'"),
                   "Pooja Iyer|300|IP3");
       }},
      {"Consultant_Patient_OP1_Save",
       [] {
         VbForm* f = show<frmAddConsultant>();
         if (!f) return f;
         auto* form = as<frmAddConsultant>(f);
         Click(form->Picture5);
         TypeOver(form->cmbPatientID, "Kiran Das");
         TypeOver(form->txtPassword, "250");
         return f;
       },
       box(&frmAddConsultant::Combo1), "OP1", "OP1", at(&frmAddConsultant::Picture9), nullptr, Focus::Moved,
       [](CompletingBoxesTest& t, VbForm*) {
         EXPECT_EQ(t.boxes().pending(), 0);
         EXPECT_EQ(t.scalar("SELECT group_concat(DrName || '|' || Amount || '|' || patientid) FROM SettingsConsultant "
                            "WHERE patientid <> 'IP2'"),
                   "Kiran Das|250|OP1");
       },
       [](CompletingBoxesTest& t, VbForm*) { t.boxes().expect(kSaved); }},

      {"Consultant_Doctor_A_PickArjunMenon", show<frmAddConsultant>, box(&frmAddConsultant::cmbPatientID), "A",
       "Anand Rao", nullptr, "Arjun Menon", Focus::InBox,
       [](CompletingBoxesTest& t, VbForm* f) {
         EXPECT_EQ(as<frmAddConsultant>(f)->txtPassword.text(), "200");  // the pick looked the fee up
         t.boxes().expect(QStringLiteral("Are you sure you want to delete this record?"), vbYes);
         Click(as<frmAddConsultant>(f)->Picture7);
         EXPECT_EQ(t.boxes().pending(), 0);
         EXPECT_EQ(t.scalar("SELECT group_concat(DrName) FROM SettingsConsultant"), "Anand Rao");
       }},

      // The discharge: the patient's name, then the prescription; OK discharges the patient typed.
      {"Discharge_Name_Ra_Prescription", show<frmDischarge>, box(&frmDischarge::cmbPatientName), "Ra", "Rahim",
       at(&frmDischarge::txtPrescription), nullptr, Focus::There,
       [](CompletingBoxesTest& t, VbForm* f) {
         auto* form = as<frmDischarge>(f);
         EXPECT_EQ(form->txtPatientID.text(), "IP1");
         TypeAtFocus("Rest");
         TypeOver(form->txtDisease, "Fever");
         TypeOver(form->txtHealth, "Good");
         t.boxes().expect(kSaved);
         Click(form->Picture1);
         EXPECT_EQ(t.boxes().pending(), 0);
         EXPECT_EQ(t.scalar("SELECT group_concat(EmployeeID || '|' || PrescriptionDetails) FROM SettingsInPatient "
                            "WHERE Discharged = 'Yes'"),
                   "IP1|Rest");
       }},

      // The cards: the name, then the show button, which shows that name's row.
      {"DoctorCard_Name_Ki_Show", show<frmViewDrDetails>, box(&frmViewDrDetails::cmbDrName), "Ki", "Kiran",
       at(&frmViewDrDetails::Picture1), nullptr, Focus::There, cardShows("Kiran Das")},
      {"EmployeeCard_Name_Ra_Show", show<frmViewEmpDetails>, box(&frmViewEmpDetails::cmbDrName), "Ra", "Ravi",
       at(&frmViewEmpDetails::Picture1), nullptr, Focus::There, cardShows("E2")},
      {"UserCard_Name_ar_Show", show<frmViewUserDetails>, box(&frmViewUserDetails::cmbDrName), "ar", "arjun",
       at(&frmViewUserDetails::Picture1), nullptr, Focus::There, cardShows("arjun")},
      {"OutPatientSearch_Name_Ch_Show", show<frmViewOutPatient>, box(&frmViewOutPatient::cmbDrName), "Ch", "Chitra",
       at(&frmViewOutPatient::Picture1), nullptr, Focus::There, cardShows("OP5")},
      {"InPatientSearch_Name_Ra_PickRadha", show<frmViewInPatient>, box(&frmViewInPatient::cmbDrName), "Ra", "Rahim",
       nullptr, "Radha", Focus::InBox,
       [](CompletingBoxesTest& t, VbForm* f) {
         Click(as<frmViewInPatient>(f)->Picture1);
         cardShows("IP2")(t, f);
       }},
  };
}

class CompletingBoxes : public CompletingBoxesTest, public ::testing::WithParamInterface<Row> {};

TEST_P(CompletingBoxes, OneClickLandsWhereAimedAndWhatIsKeptIsTheEntryTyped) {
  const Row& r = GetParam();
  VbForm* form = r.open();
  ASSERT_NE(form, nullptr);
  QComboBox* box = r.box(form);
  // The clerk goes to the box and types over what it shows.
  box->setFocus();
  box->lineEdit()->selectAll();
  TypeAtFocus(QString::fromLatin1(r.typed));
  ASSERT_EQ(box->currentText(), QLatin1String(r.proposed));
  ASSERT_TRUE(box->hasFocus());

  QWidget* clicked = nullptr;
  if (r.picked) {
    const TypedProposals* listed = TypedProposalsOf(box);
    ASSERT_TRUE(listed && listed->IsShown()) << "nothing is listed beside the box";
    QAbstractItemView* view = listed->View();
    const QModelIndexList entry = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole,
                                                       QLatin1String(r.picked), 1, Qt::MatchFixedString);
    ASSERT_EQ(entry.size(), 1) << r.picked << " is not listed beside the box";
    if (r.answers) r.answers(*this, form);
    ClickScreenAt(view->viewport()->mapToGlobal(view->visualRect(entry[0]).center()));
  } else {
    clicked = r.clicked(form);
    ASSERT_NE(clicked, nullptr);
    const QPoint aim = AimAt(clicked);
    QWidget* under = QApplication::widgetAt(aim);
    EXPECT_TRUE(under == clicked || clicked->isAncestorOf(under))
        << "something lies over the control aimed at: " << (under ? under->metaObject()->className() : "nothing");
    if (r.answers) r.answers(*this, form);
    ClickScreenAt(aim);
  }

  EXPECT_EQ(box->currentText(), QLatin1String(r.picked ? r.picked : r.proposed));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a list is left open";
  EXPECT_FALSE(box->view()->isVisible());
  if (!box->hasFocus()) {
    const TypedProposals* listed = TypedProposalsOf(box);
    EXPECT_FALSE(listed && listed->IsShown()) << "the list beside the box stays open once the clerk went on";
  }
  QWidget* focus = r.focus == Focus::There ? clicked : r.focus == Focus::InBox ? box : nullptr;
  const QWidget* has = QApplication::focusWidget();
  if (focus) {
    EXPECT_TRUE(focus->hasFocus()) << "the keyboard is in " << (has ? has->metaObject()->className() : "nothing") << " "
                                   << (has ? has->objectName().toStdString() : "");
  }
  r.finish(*this, form);
}

INSTANTIATE_TEST_SUITE_P(Forms, CompletingBoxes, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
