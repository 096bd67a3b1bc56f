#pragma once
// What every bill cancellation does with its number box and its Cancel button, whatever its kind:
// the out- and in-patient form (BillCancelForm) and the laboratory and x-ray form (TestCancelForm)
// differ in what a look-up reads and shows, in what a cancellation writes, and in what follows it;
// they hand those steps over, and the rules between them are kept here alone.
//
//   BillCancellation cancellation{cmbBillNumber, txtPatientID, BillCancellation::Acts::OnTheBillNamed,
//                                 {.read = ..., .cancel = ..., .writeFailed = ..., .cancelled = ...}};
//   connect(&Picture1, &ImageButton::Click, &cancellation, &BillCancellation::Cancel);
//
// The number box looks its number up as it changes, on a pick from its list and once the focus has
// left it (BoxLookUp; a list dropped down keeps the focus in the box); leaving it while it shows
// the number its bill was found by reads nothing again, so that what Cancel compares is what the
// clerk looked at, whatever another program wrote since. It takes only the numbers listed,
// completed as they are typed. A text of blanks looks nothing up. No box comes up inside Qt's own
// handling of a key or a pick: what a key or a pick puts in the box is looked up once that handling
// is over, and before the next key or click (RunAfterKey).
//
// Every box is shown for this protocol, a part of its form (FormMsgBox): a form closed while one
// is up ends the click with it, and nothing of the form is touched after it.
//
// A look-up the database fails (the file held by another program) shows "Database Error" and keeps
// the number in the box. Cancel then looks the number up again: should that fail as well, the
// clerk is told "Database Error" once more and nothing else, never that no bill is selected (told
// so after a failed read, the clerk would take a bill that is there for one that is not); should
// it find the bill, the Cancel goes on with it.
//
// Only the bill the last look-up found is cancelled, and, for a form that acts on the bill named,
// only while the number box still shows the number it was found by and the patient ID box shows
// whom it is for. Otherwise "Please select the Bill Number", and the focus goes to the number box.
// A bill is cancelled after the clerk answers Yes to the question, and only while the database,
// read again inside the write, still holds it as it was shown: valid, under the number it was
// found by, for the patient (name and identifier) and with the total the boxes show. A bill
// another program cancelled, renumbered, removed (another bill may be written where it was) or
// changed since the look-up is refused with the same message, and nothing is written.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class BoxLookUp;
class DbError;
class QComboBox;
class QLineEdit;

class BillCancellation : public QObject {
  Q_OBJECT
public:
  // Which bill a Cancel acts on.
  enum class Acts {
    // The bill the last look-up found, while the number box still shows its number and the patient
    // ID box is not empty.
    OnTheBillNamed,
    // The bill the last look-up found, whatever the number box shows now.
    OnTheLastBillFound,
  };

  // What the form does for the protocol.
  struct Steps {
    // Reads the bill the number names and shows it; false when there is none (the boxes keep what
    // they showed). Raises DbError when the database fails the read.
    std::function<bool(const QString& number)> read;
    // Cancels the bill the last read found under the number and showed; false, with nothing
    // written, when it is no longer that valid bill: its number, patient or total is not the one
    // shown. Raises DbError, nothing written.
    std::function<bool(const QString& number)> cancel;
    // Tells the clerk that the cancellation's write failed. Nothing is touched after its box.
    std::function<void(const DbError&)> writeFailed;
    // After "Record Deleted ! Bill Cancelled ": the form closes, or lists the bills again.
    std::function<void()> cancelled;
  };

  // Neither box is owned, and both must outlive this; the number box is made editable.
  BillCancellation(QComboBox& cmbBillNumber, QLineEdit& txtPatientID, Acts acts, Steps steps,
                   QObject* parent = nullptr);

  // The look-up of the number box's text: false when the form went with its "Database Error" box.
  bool LookUp();
  // The Cancel button.
  void Cancel();
  // Whether the last look-up found a bill that a Cancel would act on.
  bool HasLocatedBill() const { return located_.has_value(); }

private:
  // The look-up itself: false when the form went with its "Database Error" box.
  bool read();
  bool billShown() const;
  void refuse();

  QComboBox& number_;
  QLineEdit& patientId_;
  Acts acts_;
  Steps steps_;
  BoxLookUp* lookUp_ = nullptr;  // the number box's, a child of this
  // The number the last look-up found its bill by, as the box showed it; none after a look-up
  // that found nothing, or failed, and after a cancellation.
  std::optional<QString> located_;
  bool unread_ = false;  // the last look-up failed in the database, not for want of the bill
  bool showingError_ = false;  // the "Database Error" of a look-up is up
};
