#include "billing/common/billcancelform.h"

#include <QSignalBlocker>
#include <algorithm>
#include <stdexcept>

#include "billing/common/billlists.h"
#include "billing/common/reportrows.h"
#include "data/bills.h"
#include "framework/databaseerror.h"
#include "framework/formbox.h"
#include "framework/twips.h"
#include "globals.h"
#include "platform/msgbox.h"
#include "platform/system.h"

namespace {

constexpr double kCaptionLeft = 3120;
constexpr double kBoxLeft = 5280;
constexpr double kRowStep = 480;
constexpr double kCaptionWidth = 2000;
constexpr double kRowHeight = 330;

}  // namespace

const BillCancelConfig& BillCancelConfigOf(BillKind kind) {
  static const BillCancelConfig outPatient{
      .formName = "frmCancelBill",
      .caption = "                   Settings Out-Patient Cancel Bill",
      .kind = BillKind::OutPatient,
      .amounts = {"Dr Fees", "Dressing Charges", "X-Ray", "Lab Charge", "ECG", "Scan", "Others"},
      .hidden = {},
      .boxesDisabled = false,
      .comboInserts = true,
      .cancels = BillCancellation::Acts::OnTheBillNamed,
      .errorIcon = vbOKOnly,
      .staysOpen = false,
      .billNoTop = 840,
      .helpLeft = 8040,
      .helpTop = 825,
      .nameTop = 1440,
      .nameWidth = 2655,
      .idTop = 1920,
      .firstAmountTop = 2400,
      .dateTop = 5760,
      .dateWidth = 1700,
      .totalTop = 6360,
      .buttonsTop = 6840,
      .okLeft = 3960,
      .closeLeft = 5760,
  };
  static const BillCancelConfig inPatient{
      .formName = "frmCancelInBill",
      .caption = "                   Settings In-Patient Cancel Bill",
      .kind = BillKind::InPatient,
      .amounts = {"Bed Charges", "Professional Charges", "Nursing Charges", "Op/T Charges", "Anesthetic Charges",
                  "X-Ray", "Lab Charges", "ECG", "Scan", "Others"},
      // X-Ray and Lab Charges are kept with the bill but belong to the test bills.
      .hidden = {5, 6},
      .boxesDisabled = true,
      .comboInserts = false,
      .cancels = BillCancellation::Acts::OnTheLastBillFound,
      .errorIcon = vbCritical,
      .staysOpen = true,
      .billNoTop = 1080,
      .helpLeft = 8080,
      .helpTop = 1065,
      .nameTop = 1560,
      .nameWidth = 3615,
      .idTop = 2040,
      .firstAmountTop = 2520,
      .dateTop = 6360,
      .dateWidth = 1815,
      .totalTop = 6840,
      .buttonsTop = 7560,
      .okLeft = 4800,
      .closeLeft = 6240,
  };
  switch (kind) {
    case BillKind::OutPatient: return outPatient;
    case BillKind::InPatient: return inPatient;
    case BillKind::Laboratory:
    case BillKind::XRay: break;  // cancelled by TestCancelForm, line by line
  }
  throw std::invalid_argument("an out- or in-patient cancellation is made for a laboratory or x-ray bill");
}

BillCancelForm::BillCancelForm(BillKind kind)
    : MenuForm({.caption = QString::fromLatin1(BillCancelConfigOf(kind).caption), .height = 9795, .width = 11745}),
      config_(BillCancelConfigOf(kind)),
      cancellation_(cmbBillNumber, txtPatientID, config_.cancels,
                    {.read = [this](const QString& number) { return readBill(number); },
                     .cancel = [this](const QString&) { return CancelBill(gCon, config_.kind, locatedRow_, shown_); },
                     .writeFailed = [this](const DbError& e) { MsgBox(e.Description(), config_.errorIcon); },
                     .cancelled = [this] { afterCancel(); }}) {
  setObjectName(QString::fromLatin1(config_.formName));

  // The bill's values are shown, never edited: nothing typed here would be saved.
  auto shownBox = [this](QLineEdit& box, const QString& name, double top, double width) {
    box.setObjectName(name);
    MoveTwips(&box, kBoxLeft, top, width, kRowHeight);
    if (config_.boxesDisabled)
      box.setEnabled(false);
    else
      box.setReadOnly(true);
  };

  captions_.add(QStringLiteral("Bill Number"), kCaptionLeft, config_.billNoTop, kCaptionWidth, kRowHeight);
  cmbBillNumber.setObjectName(QStringLiteral("cmbBillNumber"));
  PlaceChoiceBox(cmbBillNumber, kBoxLeft, config_.billNoTop, 2655, kRowHeight,
                 config_.comboInserts ? cmbBillNumber.insertPolicy() : QComboBox::NoInsert);
  MoveTwips(&Picture11, config_.helpLeft, config_.helpTop, 360, 360);

  captions_.add(QStringLiteral("Patient Name"), kCaptionLeft, config_.nameTop, kCaptionWidth, kRowHeight);
  shownBox(txtPatientName, QStringLiteral("txtPatientName"), config_.nameTop, config_.nameWidth);
  captions_.add(QStringLiteral("Patient ID"), kCaptionLeft, config_.idTop, kCaptionWidth, kRowHeight);
  shownBox(txtPatientID, QStringLiteral("txtPatientID"), config_.idTop, 2655);

  int row = 0;
  QWidget* previous = &txtPatientID;
  for (std::size_t i = 0; i < config_.amounts.size(); ++i) {
    const bool hidden = std::find(config_.hidden.begin(), config_.hidden.end(), i) != config_.hidden.end();
    const double top = config_.firstAmountTop + kRowStep * (hidden ? 0 : row++);
    PlaceCaption(Label1.emplace_back(this), QString::fromLatin1(config_.amounts[i]), kCaptionLeft, top, kCaptionWidth,
                 kRowHeight);
    QLineEdit& amount = Text1.emplace_back(this);
    shownBox(amount, QStringLiteral("Text1_%1").arg(i), top, 2175);
    // The amounts come after the patient in the tab order, as they stand on the form.
    setTabOrder(previous, &amount);
    previous = &amount;
    if (hidden) {
      Label1.back().setVisible(false);
      amount.setVisible(false);
    }
  }

  captions_.add(QStringLiteral("Date"), kCaptionLeft, config_.dateTop, kCaptionWidth, kRowHeight);
  DTPicker1.setObjectName(QStringLiteral("DTPicker1"));
  DTPicker1.setCalendarPopup(true);
  DTPicker1.setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  SetTodayPickers({&DTPicker1});
  MoveTwips(&DTPicker1, kBoxLeft, config_.dateTop, config_.dateWidth, kRowHeight);
  captions_.add(QStringLiteral("Total"), kCaptionLeft, config_.totalTop, kCaptionWidth, kRowHeight);
  shownBox(txtTotal, QStringLiteral("txtTotal"), config_.totalTop, 2175);

  MoveTwips(&Picture1, config_.okLeft, config_.buttonsTop, 870, 360);
  MoveTwips(&Picture2, config_.closeLeft, config_.buttonsTop, 870, 360);

  Label3.setObjectName(QStringLiteral("Label3"));
  SetUpHoverHolder(Label3);
}

std::vector<MenuPicture> BillCancelForm::MenuPictures() {
  return OkCancelPictures(&Picture1, &Picture2, &Label3, &Picture11,
                          QStringLiteral("Select the Bill Number that you wish to Cancel!"));
}

void BillCancelForm::LoadMenuForm() {
  connect(&Picture1, &ImageButton::Click, this, &BillCancelForm::Picture1_Click);
  connect(&Picture2, &ImageButton::Click, this, &BillCancelForm::Picture2_Click);
  OnDateChange(DTPicker1, [this] { DTPicker1_Change(); });

  RunDatabaseStep(*this, [this] { fillBillNumbers(); });
}

void BillCancelForm::fillBillNumbers() {
  // Only the numbers are listed; a look-up reads its bill alone. Showing the list runs no look-up.
  bills_ = ShowKeyList(&cmbBillNumber, ValidBillNumbers(gCon, config_.kind));
}

void BillCancelForm::Picture2_Click() { CloseForm(); }

void BillCancelForm::DTPicker1_Change() { RefuseFutureBillDate(DTPicker1); }

bool BillCancelForm::readBill(const QString& number) {
  // The first listed bill of that number, as it now stands; a bill that is no longer there is not
  // found.
  const int listed = bills_ ? bills_->FirstExact(number) : -1;
  if (listed < 0) return false;
  const std::optional<StoredBill> bill = ReadBill(gCon, config_.kind, bills_->RowId(listed));
  if (!bill) return false;
  txtPatientName.setText(bill->patientName);
  txtPatientID.setText(bill->patientId);
  for (std::size_t i = 0; i < Text1.size() && i < bill->amounts.size(); ++i) Text1[i].setText(bill->amounts[i]);
  if (const std::optional<QDate> day = StoredDay(bill->date)) {
    // The bill's own date, shown as it is stored: it is never checked against today here.
    const QSignalBlocker blocker(DTPicker1);
    DTPicker1.setDate(*day);
  }
  txtTotal.setText(bill->total);
  locatedRow_ = bills_->RowId(listed);
  shown_ = {.billNo = number, .patientName = bill->patientName, .patientId = bill->patientId, .total = bill->total};
  return true;
}

void BillCancelForm::afterCancel() {
  if (!config_.staysOpen) {
    CloseForm();
    return;
  }
  // More bills may be cancelled: the list is read again without the one just cancelled.
  const QString shownNo = cmbBillNumber.currentText();
  try {
    fillBillNumbers();
  } catch (const DbError& e) {
    // The bill is cancelled; only the list could not be read again, and stays as it was. The form
    // may be closed while the box is up: nothing of it is touched then.
    if (!FormMsgBox(this, e.Description(), vbCritical)) return;
  }
  // Putting the number back runs the look-up, which no longer finds it: the cancelled bill stays
  // on display with nothing located.
  cmbBillNumber.setEditText(shownNo);
}
