#include "billing/labxray/testbillform.h"


#include "billing/common/billpictures.h"
#include "billing/common/billprintsteps.h"
#include "billing/labxray/testbillstore.h"
#include "data/doctors.h"
#include "data/patients.h"
#include "data/pricelists.h"
#include "framework/databaseerror.h"
#include "framework/formbox.h"
#include "framework/keyfilters.h"
#include "framework/twips.h"
#include "globals.h"
#include "platform/msgbox.h"
#include "platform/system.h"
#include "platform/vbruntime.h"

namespace {

const char* const kNoPatient = "Please Select the Patient Name First";
const char* const kNoTest = "Please Select the Description First";

constexpr int kFormHeight = 10425;
constexpr int kFormWidth = 11745;
}  // namespace

TestBillForm::TestBillForm(TestBillKind kind)
    : MenuForm({.caption = QString::fromLatin1(TestBillConfigOf(kind).billCaption),
                .height = kFormHeight, .width = kFormWidth}), kind_(kind) {
  SetUpHoverHolder(Label3);

  PlaceBillHead(captions_, cmbPatientName, cmbDrName, txtPatientID, kBillComboWidth);
  captions_.add(QStringLiteral("Description"), 3000, 2040, kBillCaptionWidth);
  PlaceChoiceBox(cmbDescription, 5400, 2040, kBillComboWidth, kBillBoxHeight);
  MoveTwips(&Picture1, 8040, 2020, kBillButtonWidth, kBillButtonHeight);
  MoveTwips(&Picture11, 9120, 2020, kBillHelpSize, kBillHelpSize);
  captions_.add(QStringLiteral("Discount"), 3000, 2520, kBillCaptionWidth);
  MoveTwips(&txtDiscount, 5400, 2520, 1000, kBillBoxHeight);

  PlaceBillNumber(captions_, Label2, DTPicker1, 1080);
  SetTodayPickers({&DTPicker1});

  PlaceBillList(List, 2400, 3120, 6810, 4680, {700, 4800, 1000});

  captions_.add(QStringLiteral("Grass Total"), 6240, 8040, 1320);
  MoveTwips(&txtCTotal, 7680, 8040, 1500, kBillBoxHeight);
  PlaceBillFoot(captions_, {Picture4, Picture3, txtTotal, Picture2, Picture12, CheckBox1, Picture5});
  // The totals are the form's own arithmetic: nothing may be typed or pasted into them.
  for (QLineEdit* total : {&txtCTotal, &txtTotal}) {
    total->setReadOnly(true);
    total->setAlignment(Qt::AlignRight);
  }

  chooser_ = std::make_unique<PatientChooser>(&cmbPatientName, &txtPatientID);
  connect(chooser_.get(), &PatientChooser::PatientChosen, this, &TestBillForm::patientChosen);
  connect(chooser_.get(), &PatientChooser::PatientForgotten, this, &TestBillForm::forgetPatient);
  connect(chooser_.get(), &PatientChooser::PatientConfirmed, this, [this] { cmbDrName.setFocus(); });
  QComboBox* doctors = &cmbDrName;
  WireKeyPress(doctors, [doctors](int& KeyAscii) { KeyAscii = AutoCompleteKeyPress(doctors, KeyAscii, false); });
  WireKeyPress(&cmbDescription, [this](int& KeyAscii) {
    KeyAscii = AutoCompleteKeyPress(&cmbDescription, KeyAscii, false);
    if (KeyAscii == 13 && testChosen_ && TestAmount.toDouble() != 0) Picture1_Click();
  });
  connect(&cmbDescription, &QComboBox::editTextChanged, &descriptionLookUp_, &BoxLookUp::Run);
  connect(&cmbDescription, &QComboBox::activated, &descriptionLookUp_, &BoxLookUp::Run);
  OnDateChange(DTPicker1, [this] { DTPicker1_Change(); });
  connect(&Picture1, &ImageButton::Click, this, &TestBillForm::Picture1_Click);
  connect(&Picture2, &ImageButton::Click, this, &TestBillForm::Picture2_Click);
  connect(&Picture3, &ImageButton::Click, this, &TestBillForm::Picture3_Click);
  connect(&Picture4, &ImageButton::Click, this, &TestBillForm::Picture4_Click);
}

TestBillForm::~TestBillForm() = default;

bool TestBillForm::closeWhenEmpty(bool empty, const QString& message) {
  if (!empty) return false;
  CloseWithMessage(message, vbCritical, QStringLiteral("Warning"));
  return true;
}

void TestBillForm::PrepareControls() {
  txtDiscount.setText(QStringLiteral("0"));
  BillPrinted = false;
}

std::vector<MenuPicture> TestBillForm::MenuPictures() {
  return BillFormPictures({&Picture1, &Picture2, &Picture3, &Picture4, &Picture11, &Picture12, &Picture5, &Label3}, true);
}

void TestBillForm::LoadMenuForm() {
  // Read once, read only: the bill looks its prices up in what it read here and never writes the
  // price list.
  if (!RunDatabaseStep(*this, [this] { prices_ = TestPrices(gCon, BillKindOf(kind_)); })) return;
  if (closeWhenEmpty(prices_.empty(), QStringLiteral("Please add the Description Details First"))) return;
  {
    const QSignalBlocker blocker(cmbDescription);
    // The price list keeps a name as it was typed, blanks around it included; the bill offers,
    // matches and bills the name itself.
    for (const TestPrice& test : prices_) cmbDescription.addItem(Trim(test.description));
    cmbDescription.setCurrentIndex(-1);
    cmbDescription.setEditText(QString());
  }

  QStringList doctorIds;
  if (!RunDatabaseStep(*this, [&doctorIds] { doctorIds = DoctorIds(gCon); })) return;
  if (closeWhenEmpty(doctorIds.isEmpty(), QStringLiteral("Please add the Dr. Details First"))) return;
  {
    const QSignalBlocker blocker(cmbDrName);
    cmbDrName.addItems(doctorIds);
    cmbDrName.setCurrentIndex(-1);
    cmbDrName.setEditText(QString());
  }

  // Half a million patients: the chooser keeps their identifiers only and reads the chosen one.
  if (!RunDatabaseStep(*this, [this] {
        chooser_->Fill(gCon, {PatientTableKind::InPatient, PatientTableKind::OutPatient});
      }))
    return;
  enum { kInPatients, kOutPatients };  // the order the chooser was filled in
  if (closeWhenEmpty(chooser_->Count(kInPatients) == 0, QStringLiteral("Please add the InPatient Details First")) ||
      closeWhenEmpty(chooser_->Count(kOutPatients) == 0, QStringLiteral("Please add the OutPatient Details First")))
    return;

  // The save opens the bill table and the counter itself; reading the next number from both here
  // makes a table that cannot be read the load's "Database Error", as it always was.
  RunDatabaseStep(*this, [this] { Label2.setText(NextBillNumberText(gCon, BillKindOf(kind_))); });
}

void TestBillForm::patientChosen() {
  const ChosenPatient& patient = chooser_->Patient();
  PatientAddress = patient.address;
  PatientLocation = patient.location;
  PatientSex = patient.sex;
  PatientAge = patient.age;
}

void TestBillForm::forgetPatient() {
  PatientAge.clear();
  PatientSex.clear();
  PatientAddress.clear();
  PatientLocation.clear();
}

void TestBillForm::cmbDescription_Change() {
  const QString wanted = Trim(cmbDescription.currentText());
  // A text that names no test must not be billed at the price of the test chosen before it.
  testChosen_ = false;
  if (wanted.isEmpty()) return;
  // Trimmed names compared exactly, case counting: "cbc" and "CBC" are two tests, each at its price.
  for (const TestPrice& test : prices_) {
    if (Trim(test.description) != wanted) continue;
    TestAmount = kind_ == TestBillKind::Lab ? test.amount
                 : IsXRayAdult(PatientAge)  ? test.adultAmount
                                            : test.childrenAmount;
    testChosen_ = true;
    return;
  }
}

void TestBillForm::DTPicker1_Change() { RefuseFutureBillDate(DTPicker1); }

void TestBillForm::Picture1_Click() {
  if (BillPrinted) {
    (void)FormMsgBox(this,
                     QStringLiteral("You cannt Change the Bill Already Printed ! Cancel the Bill First then Again Give Print"),
                     vbCritical, QStringLiteral("Warning"));
    return;
  }
  // A bill needs no patient, but an identifier typed and not confirmed is nobody's: the name
  // shown beside it would be the one chosen before.
  if (!Trim(cmbPatientName.currentText()).isEmpty() && !chooser_->HasPatient()) {
    ShowBillRefusal(this, {QString::fromLatin1(kNoPatient), QString(), &cmbPatientName});
    return;
  }
  if (Trim(cmbDescription.currentText()).isEmpty() || !testChosen_) {
    ShowBillRefusal(this, {QString::fromLatin1(kNoTest), QString(), &cmbDescription});
    return;
  }
  ++SerialCounter;
  const QString price = TestAmount.toText();
  AddBillListRow(List, Format00(SerialCounter),
                 QString::fromLatin1(TestBillConfigOf(kind_).linePrefix) + Trim(cmbDescription.currentText()), price);
  txtCTotal.setText(AddToGross(txtCTotal.text(), price));
}

BillSheet TestBillForm::sheet() const {
  BillSheet s = BillSheetHead(*this, BillSheet::Kind::Test, chooser_->HasPatient());
  for (int i = 0; i < List.topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = List.topLevelItem(i);
    s.rows.push_back({item->text(0), item->text(1), item->text(2)});
  }
  s.net = Money::Parse(txtTotal.text());
  s.discount = txtDiscount.text();
  s.grossTotal = txtCTotal.text();
  return s;
}

void TestBillForm::Picture2_Click() {
  if (TestBillConfigOf(kind_).serialRestartsAtPrint) SerialCounter = 0;
  PrintBill({
      .form = this,
      .beforeSetUp = {[this]() -> std::optional<BillRefusal> {
        Money discount;
        if (!ReadDiscount(txtDiscount.text(), discount))
          return BillRefusal{QStringLiteral("Please select Correct Discount ! This is Invalid Discount"), QString(),
                             &txtDiscount};
        txtTotal.setText(NetTotal(txtCTotal.text(), discount));
        return std::nullopt;
      }},
      .setUpPrinter = [] { SetUpBillPrinter(); },
      .hasRows = [this] { return List.topLevelItemCount() > 0; },
      .patientNotChosen = [this] { return !Trim(cmbPatientName.currentText()).isEmpty() && !chooser_->HasPatient(); },
      .patientBox = &cmbPatientName,
      .stored = [this] { return BillPrinted; },
      // The number shown was read when the bill was begun; the paper, the stored lines and the
      // counter carry the one that is next now.
      .newBill =
          {
              .kind = BillKindOf(kind_),
              .number = &Label2,
              .printSheet = [this] { PrintBillSheet(sheet()); },
              .toStore = [this] { return BillToStore{storedBill(), {}}; },
          },
      .markStored = [this] { BillPrinted = true; },
  });
}

TestBillRecord TestBillForm::storedBill() const {
  TestBillRecord bill;
  bill.billNo = Label2.text();
  bill.date = DTPicker1.date();
  for (int i = 0; i < List.topLevelItemCount(); ++i)
    bill.lines.push_back({List.topLevelItem(i)->text(1), List.topLevelItem(i)->text(2)});
  bill.discount = txtDiscount.text();
  bill.grossTotal = txtCTotal.text();
  bill.total = txtTotal.text();
  bill.patientName = txtPatientID.text();
  bill.patientId = cmbPatientName.currentText();
  return bill;
}

void TestBillForm::Picture3_Click() {
  SerialCounter = 0;
  BillPrinted = false;
  txtTotal.clear();
  chooser_->Clear();
  txtCTotal.clear();
  cmbDrName.setCurrentIndex(-1);
  cmbDrName.setEditText(QString());
  cmbDescription.setCurrentIndex(-1);
  cmbDescription.setEditText(QString());
  testChosen_ = false;
  List.clear();
  txtDiscount.setText(QStringLiteral("0"));
  forgetPatient();
  try {
    Label2.setText(NextBillNumberText(gCon, BillKindOf(kind_)));
  } catch (const DbError& e) {
    // No number is shown then; the print reads it again.
    Label2.clear();
    (void)FormMsgBox(this, e.Description(), vbCritical);
  }
}

void TestBillForm::Picture4_Click() { Picture3_Click(); }
