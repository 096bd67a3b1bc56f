#pragma once
// The patient chooser every bill form uses: an editable combo box (`cmbPatientName`) listing the
// patients' identifiers, completed from its own list as the user types (no free text), and the
// text box beside it (`txtPatientID`, despite its name) that shows the chosen patient's name.
//
//   PatientChooser chooser{cmbPatientName, txtPatientID};
//   chooser.Fill(gCon, {PatientTableKind::OutPatient});  // at Load (data/patients.h)
//   connect(&chooser, &PatientChooser::PatientConfirmed, this, [this] { cmbDrName->setFocus(); });
//   ...
//   if (!chooser.HasPatient()) MsgBox("Please Select the Patient Name First", vbCritical);
//   chooser.Patient().age                         // what the chosen patient's row holds
//
// The chooser lists one or more patient tables, one after the other in the order given: the
// out-patient bill lists the out-patients, the in-patient bill the in-patients, and the test bill
// (a laboratory or x-ray test is billed to any patient) the in-patients and then the
// out-patients. A look-up searches the tables in that order, so an identifier held by two of them
// is the first one's.
//
// Typing only proposes: the completion puts the listed identifier into the box (the typed one
// itself where it is listed, else the first that begins with it), and the keys typed next go on
// into the box. The clerk chooses the patient shown by confirming: Enter, Tab, a pick from the
// list, or the focus leaving the box. Each runs Change(); Enter, Tab and a pick also raise
// PatientConfirmed when a patient was chosen, and the bill forms move the focus on to the doctor
// then (a Tab that chose somebody is spent on that). A click elsewhere in the form chooses
// without moving on, whether it takes the focus (the focus stays where the clerk put it) or not
// (the background, a label: the focus stays in the box).
//
// Change() finds the listed identifier that is the trimmed text (case counts; stored blanks aside):
// the entry the box shows when it is that one (of two rows of one identifier, the one picked), else
// the first listed, the first table's before the next. It is found by the list's hashes, not by a
// walk of the rows. The chooser keeps only the identifiers, each with its kind of table and rowid,
// and reads the matched row alone, by its rowid, as the database holds it at the look-up: a match
// shows the patient's name (ChosenPatient::name) in the name box, keeps the row's values and raises
// PatientChosen. A text that
// matches nobody, and a text typed but not yet confirmed, leave the name on screen as it was, but
// HasPatient() is then false, so the form can refuse to bill the name shown for an identifier not
// chosen. Emptying the text (typed away or confirmed) empties the name, forgets the patient and
// raises PatientForgotten.
//
// What the keys propose is listed in a short list of its own (TypedProposals,
// framework/typedproposals.h): the identifiers that begin with the text typed, the one proposed first
// and highlighted, over the form's background and captions, clear of its other controls
// (framework/typedproposals.h says where). It takes neither the mouse nor the keyboard, so a click on the doctor box lands there at once, and
// the focus leaving the patient box confirms the identifier typed; a click on one of its entries
// is a pick. Typing never opens the box's own drop-down: that is the whole list, opened by its
// arrow or F4, and a click on one of its entries is a pick too.
//
// A look-up the database fails (a file another program holds) shows the "Database Error" message
// rather than choosing nobody silently; the text typed stays in the box. The message is shown for
// the chooser (ShowDatabaseErrorFor): its form may be closed while it is up, and the chooser goes
// with it; the look-up then ends with the box, and nothing of the chooser or the form is touched.
//
// The focus leaving a box that shows the patient chosen looks nothing up. The look-up of any other
// text runs once the focus change has been delivered (RunAfterKey), never inside it, and
// while a printed bill's save waits for a program reading the database (its note takes the focus)
// it waits until the save is over: the database takes no read then. Should a key or a click come
// before the program's events have run again (a press gives the focus before it is delivered), the
// look-up runs before it goes on: Add clicked right after an identifier typed bills the patient it
// names. A click in the form beside the box, which takes no focus, confirms on its press.
//
// The drop-down list is open only while the focus is in the combo box: the keyboard goes where an
// open list is, so a list left open once the form has moved the focus on to the doctor would take
// the keys typed there. It closes as the focus leaves, and the focus stays where it went.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "data/patients.h"
#include "framework/keylist.h"
#include "platform/ado.h"

class QComboBox;
class QLineEdit;

class PatientChooser : public QObject {
  Q_OBJECT
public:
  // Neither widget is owned. The combo box must be editable.
  PatientChooser(QComboBox* cmbPatientName, QLineEdit* txtPatientID, QObject* parent = nullptr);
  ~PatientChooser() override;

  // Lists the identifiers of the patients of each kind of table in turn, in the order of their
  // names, keeping each one's rowid and not its row. Raises DbError.
  void Fill(std::shared_ptr<Connection> con, const std::vector<PatientTableKind>& tables);
  // The patients listed, in all or in one table (its place in the list Fill was given).
  int Count() const;
  int Count(int table) const;

  // The look-up a confirm runs (Enter, Tab, a pick from the list, the focus leaving the box): false
  // when the chooser went, with its form, while the "Database Error" of a look-up that failed was
  // up; nothing of it may be touched then.
  bool Change();

  // A patient is chosen and the combo box (trimmed) still shows that patient's identifier.
  bool HasPatient() const;
  // The patient matched last, as their row was read at the look-up; every value "" when none.
  const ChosenPatient& Patient() const;
  // The rowid of that row in its table: the row a save for the patient changes. None when none.
  std::optional<qint64> RowId() const;

  // Empties the combo box's text and the name box and forgets the patient.
  void Clear();

signals:
  // A look-up matched: the name box shows the patient's name.
  void PatientChosen();
  // The clerk confirmed the patient chosen with Enter, Tab or a pick from the list (after
  // PatientChosen): the bill forms move the focus on to the doctor.
  void PatientConfirmed();
  // The text was emptied: nobody is chosen any more.
  void PatientForgotten();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // Change(), and PatientConfirmed when it chose somebody: false as Change().
  bool confirm();
  // What a look-up of the listed identifiers came to.
  enum class LookedUp {
    Patient,  // the row read and kept
    Nobody,   // not listed, no longer in its table, or the read failed and the clerk was told
    Gone,     // the chooser went with its form under the "Database Error" box
  };
  LookedUp findListed(const QString& wanted);
  void forget();
  // Keeps the drop-down list open only while the focus is in the combo box or its list.
  void listFollowsFocus(QWidget* now);
  // While the box has the focus, every mouse press of the program passes here: false when the
  // look-up it ran took the chooser away with its form.
  bool confirmOnClickOutside(QWidget* clicked);
  void showList(std::unique_ptr<KeyList> list);

  QPointer<QComboBox> combo_;
  QPointer<QLineEdit> name_;
  // The list, where each table's rows end in it, and the tables read from.
  KeyList* keys_ = nullptr;
  std::vector<int> listedEnd_;
  std::shared_ptr<Connection> con_;
  std::vector<PatientTableKind> tables_;
  QString patientId_;
  ChosenPatient patient_;
  qint64 rowid_ = 0;
  bool matched_ = false;
  bool busy_ = false;
  // A mouse button went up over the dropped-down list: the activation it makes is a pick.
  bool picking_ = false;
  QPointer<QWidget> listArea_;  // the dropped-down list's entries, where a pick is clicked
  QPointer<QWidget> focusLeftTo_;  // where the focus went when it took the list's place
};
