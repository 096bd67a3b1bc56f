#include "billing/common/billcancellation.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

#include "framework/databaseerror.h"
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
  WireKeyPress(combo, [combo](int& KeyAscii) { KeyAscii = AutoCompleteKeyPress(combo, KeyAscii, false); });
  connect(combo, &QComboBox::editTextChanged, this, &BillCancellation::LookUp);
  connect(combo, &QComboBox::activated, this, &BillCancellation::LookUp);
  combo->installEventFilter(this);
}

bool BillCancellation::eventFilter(QObject* watched, QEvent* event) {
  // The focus may leave for the note of a printed bill's save that waits for a reader: the look-up
  // reads the database, which takes no read until that save is over.
  if (watched == &number_ && event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
    RunWhenNoSaveWaits(this, [this] { LookUp(); });
  return QObject::eventFilter(watched, event);
}

bool BillCancellation::LookUp() {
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
    const QPointer<BillCancellation> alive(this);
    ShowDatabaseError();
    return bool(alive);
  }
  if (found) located_ = text;
  return true;
}

bool BillCancellation::billShown() const {
  if (!located_) return false;
  return acts_ == Acts::OnTheLastBillFound || (!patientId_.text().isEmpty() && number_.currentText() == *located_);
}

void BillCancellation::refuse() {
  const QPointer<BillCancellation> alive(this);
  MsgBox(QStringLiteral("Please select the Bill Number"), vbCritical, QStringLiteral("Warning"));
  if (alive) number_.setFocus();
}

void BillCancellation::Cancel() {
  // Every box runs the program's events until it is answered, and those may close the form this
  // protocol belongs to: once it is gone after a box, the click ends there.
  const QPointer<BillCancellation> alive(this);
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
  if (MsgBox(QStringLiteral("Do you Wish to Cancel ( Delete ) the Current Bill"), vbCritical + vbYesNo,
             QStringLiteral("Warning")) != vbYes ||
      !alive)
    return;
  bool cancelled = false;
  try {
    // The bill is read again inside the transaction of the write, so that one another program
    // cancelled or changed since the look-up is not cancelled (again). No message is shown while
    // the transaction holds the database.
    cancelled = steps_.cancel(*located_);
  } catch (const DbError& e) {
    steps_.writeFailed(e);
    return;
  }
  if (!cancelled) {
    refuse();
    return;
  }
  located_.reset();
  MsgBox(QStringLiteral("Record Deleted ! Bill Cancelled "), vbInformation);
  if (alive) steps_.cancelled();
}
