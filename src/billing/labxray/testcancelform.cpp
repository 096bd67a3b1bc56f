/*
 * Cancels one stored test bill of a kind. The load lists the valid bill numbers and keeps where
 * each bill's lines are. A search through the BillCancellation reads the named bill's lines into
 * the boxes and the list. A confirmed cancellation hands the rowids and values that search showed
 * to CancelTestBill. readBill keeps shownLines_ and shown_ in step with what is on screen, so a
 * cancel acts only on the lines read last. Once a cancellation succeeds, the form closes through
 * Picture2_Click.
 */
#include "billing/labxray/testcancelform.h"

#include "billing/common/billlists.h"
#include "billing/labxray/testbillstore.h"
#include "data/bills.h"
#include "framework/databaseerror.h"
#include "framework/formbox.h"
#include "framework/twips.h"
#include "globals.h"
#include "platform/system.h"
#include "platform/vbruntime.h"

namespace {

constexpr int kFormHeight = 9795;
constexpr int kFormWidth = 11745;
constexpr int kCaptionLeft = 3000;
constexpr int kBoxLeft = 4800;
constexpr int kCaptionWidth = 1700;

}  // namespace

TestCancelForm::TestCancelForm(TestBillKind kind)
    : MenuForm({.caption = QString::fromLatin1(TestBillConfigOf(kind).cancelCaption),
                .height = kFormHeight, .width = kFormWidth}),
      kind_(kind),
      cancellation_(cmbBillNumber, txtPatientID, BillCancellation::Acts::OnTheBillNamed,
                    {.read = [this](const QString& number) { return readBill(number); },
                     .cancel = [this](const QString&) {
                       // The number passed in is not used: the lines and values come from the last
                       // search. The cancel counts as done only when CancelTestBill reports more
                       // than zero.
                       return CancelTestBill(gCon, BillKindOf(kind_), shownLines_, shown_) > 0;
                     },
                     .writeFailed = [](const DbError& e) { ShowDatabaseError(e); },
                     .cancelled = [this] { Picture2_Click(); }}) {
  SetUpHoverHolder(Label3);

  // The bill's values are shown, never typed: nothing typed here would be saved.
  const auto shownBox = [this](QLineEdit& box, const QString& caption, int top, int width) {
    captions_.add(caption, kCaptionLeft, top, kCaptionWidth);
    MoveTwips(&box, kBoxLeft, top, width, kBillBoxHeight);
    box.setEnabled(false);
  };
  captions_.add(QStringLiteral("Bill Number"), kCaptionLeft, 720, kCaptionWidth);
  PlaceChoiceBox(cmbBillNumber, kBoxLeft, 720, kBillBoxWidth, kBillBoxHeight);
  MoveTwips(&Picture11, 7080, 690, kBillHelpSize, kBillHelpSize);
  shownBox(txtPatientName, QStringLiteral("Patient Name"), 1200, 2400);
  shownBox(txtPatientID, QStringLiteral("Patient ID"), 1680, 2400);

  PlaceBillList(List, 2400, 2220, 6810, 3540, {700, 4800, 1000});

  captions_.add(QStringLiteral("Date"), kCaptionLeft, 6000, kCaptionWidth);
  PlaceDatePicker(DTPicker1, kBoxLeft, 6000, 1620, kBillBoxHeight);
  SetTodayPickers({&DTPicker1});
  shownBox(txtDiscount, QStringLiteral("Discount"), 6480, 1620);
  shownBox(txtGrassTotal, QStringLiteral("Grass Total"), 6960, 1620);
  shownBox(txtTotal, QStringLiteral("Total"), 7440, 1620);

  MoveTwips(&Picture1, 4200, 8280, kBillButtonWidth, kBillButtonHeight);
  MoveTwips(&Picture2, 6240, 8280, kBillButtonWidth, kBillButtonHeight);

  OnDateChange(DTPicker1, [this] { DTPicker1_Change(); });
  connect(&Picture1, &ImageButton::Click, this, &TestCancelForm::Picture1_Click);
  connect(&Picture2, &ImageButton::Click, this, &TestCancelForm::Picture2_Click);
}

std::vector<MenuPicture> TestCancelForm::MenuPictures() {
  return OkCancelPictures(&Picture1, &Picture2, &Label3, &Picture11,
                          QStringLiteral("Select the Bill Number that you wish to Cancel!"));
}

void TestCancelForm::LoadMenuForm() {
  // Each number is listed once, and only where each bill's lines are is kept; a search reads its
  // bill's lines.
  TestBillNumbers valid;
  // When the read fails, the load stops before bills_ is set. readBill then turns down every
  // search.
  if (!RunDatabaseStep(*this, [&] { valid = ValidTestBillNumbers(gCon, BillKindOf(kind_)); })) return;
  lines_ = std::move(valid.lines);
  bills_ = ShowKeyList(&cmbBillNumber, std::move(valid.numbers));
}

bool TestCancelForm::readBill(const QString& number) {
  // With no list, or an empty one, no bill can be found, and the boxes and the list keep what they
  // showed.
  if (!bills_ || bills_->Count() == 0) return false;
  List.clear();
  shownLines_.clear();
  int lines = 0;
  // The bill's own lines alone: these are what a cancellation marks.
  const std::vector<StoredTestLine> read =
      ReadTestBillLines(gCon, BillKindOf(kind_), lines_.Of(bills_->FirstExact(number)));
  std::vector<qint64> shown;
  ShownBill bill;
  bill.billNo = number;
  for (const StoredTestLine& line : read) {
    // The read may carry rows of other bills. Only rows holding the searched number are shown and
    // become lines a cancel may mark.
    if (line.billNo != number) continue;
    txtPatientName.setText(line.patientName);
    txtPatientID.setText(line.patientId);
    if (const auto date = line.date.toDate()) {
      // The bill's own date is shown, not picked: the future-date guard is for the user's picks.
      const QSignalBlocker blocker(DTPicker1);
      DTPicker1.setDate(*date);
    }
    // Serial numbers count only the lines kept, starting at 1.
    AddBillListRow(List, Format00(++lines), line.description, line.amount);
    txtDiscount.setText(line.discount);
    txtGrassTotal.setText(line.grossTotal);
    txtTotal.setText(line.total);
    shown.push_back(line.rowid);
    // The boxes keep the last line's values, which every line of one bill repeats.
    bill.patientName = line.patientName;
    bill.patientId = line.patientId;
    bill.total = line.total;
  }
  shownLines_ = std::move(shown);
  shown_ = std::move(bill);
  // A number that yields none of its own lines gives false, with the list cleared and shownLines_
  // empty.
  return lines > 0;
}

void TestCancelForm::Picture2_Click() { CloseForm(); }

void TestCancelForm::DTPicker1_Change() { RefuseFutureBillDate(DTPicker1); }
