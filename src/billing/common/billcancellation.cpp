#include "billing/common/billcancellation.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <utility>

#include "framework/boxlookup.h"
#include "framework/databaseerror.h"
#include "framework/formbox.h"
#include "framework/keyfilters.h"
#include "platform/ado.h"
#include "platform/msgbox.h"
#include "platform/vbruntime.h"

BillCancellation::BillCancellation(QComboBox& cmbBillNumber, QLineEdit& txtPatientID, Acts acts, Steps steps,
                                   QObject* parent)
    : QObject(parent), number_(cmbBillNumber), patientId_(txtPatientID), acts_(acts), steps_(std::move(steps)) {
  QComboBox* combo = &number_;
  // The number is typed (and completed) in the box itself, which its wiring needs in place.
  combo->setEditable(true);
  // Leaving the box once the focus has gone where it goes: the "Database Error" of a look-up that
  // fails must not come up while Qt is still handing the focus on (the form may be closed under
  // it). The focus may leave for the note of a printed bill's save that waits for a reader too:
  // the look-up reads the database, which takes no read until that save is over. A number that
  // still shows the bill found by it is not read again: Cancel compares what the form showed.
  lookUp_ = new BoxLookUp(number_, [this] { return read() && !unread_; }, {}, BoxLookUp::Reads::Database, this);
  WireKeyPress(combo, [combo](int& KeyAscii) { KeyAscii = AutoCompleteKeyPress(combo, KeyAscii, false); });
  // A number typed, completed or picked goes into the box inside Qt's own handling of the key or the
  // pick, which goes on inside the box after the signal: it is looked up once that is over, so that
  // nothing is left to touch the box should the form be closed under its "Database Error". A pick
  // (from the dropped-down list or the numbers proposed) or a step to the next entry changes the
  // text and then activates the entry: the two come to one look-up.
  const auto lookUpAfterKey = [this] { RunAfterKey(this, [this] { (void)LookUp(); }); };
  connect(combo, &QComboBox::editTextChanged, this, lookUpAfterKey);
  connect(combo, &QComboBox::activated, this, lookUpAfterKey);
}

bool BillCancellation::LookUp() { return lookUp_->Run(); }

bool BillCancellation::read() {
  // The "Database Error" of a look-up that failed takes the focus, whose leaving the number box
  // would look the number up again under it.
  if (showingError_) return true;
  const QString text = number_.currentText();
  if (Trim(text).isEmpty()) return true;
  // A bill that cannot be read is told as the failed read it is, not as a bill not there: the
  // clerk's number stays in the box to try again.
  located_.reset();
  unread_ = false;
  bool found = false;
  try {
    found = steps_.read(text);
  } catch (const DbError&) {
    unread_ = true;
    showingError_ = true;
    if (!ShowDatabaseErrorFor(this)) return false;  // this went with the form: nothing is touched
    showingError_ = false;
    return true;
  }
  if (found) located_ = text;
  return true;
}

bool BillCancellation::billShown() const {
  if (!located_) return false;
  return acts_ == Acts::OnTheLastBillFound || (!patientId_.text().isEmpty() && number_.currentText() == *located_);
}

void BillCancellation::refuse() {
  if (FormMsgBox(this, QStringLiteral("Please select the Bill Number"), vbCritical, QStringLiteral("Warning")))
    number_.setFocus();
}

void BillCancellation::Cancel() {
  // Every box runs the program's events until it is answered, and those may close the form this
  // protocol belongs to (and this with it): once it is gone after a box, the click ends there.
  // A number whose look-up the database failed is looked up again; a second failure has said
  // "Database Error" already, and that is all the clerk is told.
  if (!billShown() && unread_) {
    if (!LookUp() || unread_) return;
  }
  // After a miss or a cancellation the boxes may still show a bill, but none is located and
  // nothing may be written.
  if (!billShown()) {
    refuse();
    return;
  }
  if (FormMsgBox(this, QStringLiteral("Do you Wish to Cancel ( Delete ) the Current Bill"), vbCritical + vbYesNo,
                 QStringLiteral("Warning")) != vbYes)
    return;
  // The question ran the program's events: whatever they did, only a bill still shown is written.
  if (!billShown()) {
    refuse();
    return;
  }
  bool cancelled = false;
  try {
    // The bill is read again inside the transaction of the write, so that one another program
    // cancelled or changed since the look-up is not cancelled (again). No message is shown while
    // the transaction holds the database.
    cancelled = steps_.cancel(*located_);
  } catch (const DbError& e) {
    // Its box ends the click: nothing is touched after it.
    steps_.writeFailed(e);
    return;
  }
  if (!cancelled) {
    refuse();
    return;
  }
  located_.reset();
  if (FormMsgBox(this, QStringLiteral("Record Deleted ! Bill Cancelled "), vbInformation)) steps_.cancelled();
}
