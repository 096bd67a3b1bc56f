#include "billing/common/patientchooser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <memory>
#include <utility>

#include "framework/databaseerror.h"
#include "framework/formbox.h"
#include "framework/keyfilters.h"
#include "framework/typedproposals.h"
#include "platform/vbruntime.h"

PatientChooser::PatientChooser(QComboBox* cmbPatientName, QLineEdit* txtPatientID, QObject* parent)
    : QObject(parent), combo_(cmbPatientName), name_(txtPatientID) {
  if (!combo_) return;
  QComboBox* combo = combo_;
  WireKeyPress(combo, [this, combo](int& KeyAscii) {
    KeyAscii = AutoCompleteKeyPress(combo, KeyAscii, false);
    if (KeyAscii == 13) confirm();
  });
  // A text typed or completed is only proposed; an emptied one holds nobody at once.
  connect(combo, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (Trim(text).isEmpty()) Change();
  });
  // The box activates an entry for an arrow key and as editing ends too; only a pick confirms.
  connect(combo, &QComboBox::activated, this, [this] {
    if (!std::exchange(picking_, false)) return;
    confirm();
  });
  // What the keys propose is listed beside the box, in a list that leaves the mouse alone: a
  // click aimed at the doctor box reaches the doctor box. An entry clicked there is a pick, which
  // has put the entry in the box already.
  connect(ListTypedProposals(combo), &TypedProposals::Picked, this, [this] { confirm(); });
  combo->installEventFilter(this);
  listArea_ = combo->view()->viewport();
  listArea_->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { listFollowsFocus(now); });
}

PatientChooser::~PatientChooser() {
  qApp->removeEventFilter(this);
  if (combo_) combo_->removeEventFilter(this);
  if (listArea_) listArea_->removeEventFilter(this);
}

void PatientChooser::showList(std::unique_ptr<KeyList> list) {
  if (!combo_) return;
  // Filling again keeps what the box shows.
  const QString text = combo_->currentText();
  keys_ = ShowKeyList(combo_, std::move(list));
  const QSignalBlocker blocker(combo_);
  combo_->setEditText(text);
}

void PatientChooser::Fill(std::shared_ptr<Connection> con, const std::vector<PatientTableKind>& tables) {
  auto list = std::make_unique<KeyList>(true);
  std::vector<int> ends;
  for (const PatientTableKind kind : tables) {
    ReadPatientIdsByName(con, kind,
                         [&list](const char* id, int size, qint64 rowid) { list->AppendUtf8(id, size, rowid); });
    ends.push_back(list->Count());
  }
  listedEnd_ = std::move(ends);
  tables_ = tables;
  con_ = std::move(con);
  keys_ = nullptr;
  showList(std::move(list));
}

int PatientChooser::Count(int table) const {
  if (!keys_ || table < 0 || table >= int(listedEnd_.size())) return 0;
  return listedEnd_[std::size_t(table)] - (table > 0 ? listedEnd_[std::size_t(table) - 1] : 0);
}

int PatientChooser::Count() const { return keys_ ? keys_->Count() : 0; }

PatientChooser::LookedUp PatientChooser::findListed(const QString& wanted) {
  // The entry the box shows is the row chosen (of two rows of one identifier, the one picked);
  // a text typed alone is the first row listed that holds it, the first table's, if any, since the
  // tables are listed in order.
  const int current = combo_->currentIndex();
  const int at = current >= 0 && Trim(combo_->itemText(current)) == wanted ? current : keys_->FirstExact(wanted);
  if (at < 0) return LookedUp::Nobody;
  std::size_t table = 0;
  while (table + 1 < listedEnd_.size() && at >= listedEnd_[table]) ++table;
  try {
    std::optional<ChosenPatient> found = ReadChosenPatient(con_, tables_[table], keys_->RowId(at));
    if (!found) return LookedUp::Nobody;
    patient_ = std::move(*found);
    rowid_ = keys_->RowId(at);
  } catch (const DbError&) {
    // A file another program holds is no patient missing: the clerk is told so, and the
    // identifier stays in the box for the next try. The form, and this chooser with it, may be
    // closed while the box is up.
    return ShowDatabaseErrorFor(this) ? LookedUp::Nobody : LookedUp::Gone;
  }
  return LookedUp::Patient;
}

bool PatientChooser::Change() {
  if (busy_ || !combo_) return true;
  // Until the look-up is over: the box of one that fails takes the focus, whose leaving the patient
  // box would look up again.
  busy_ = true;
  const QString wanted = Trim(combo_->currentText());
  if (wanted.isEmpty()) {
    // An emptied chooser holds nobody: the name must not stay on screen for the next bill.
    forget();
    if (name_) name_->clear();
    busy_ = false;
    emit PatientForgotten();
    return true;
  }
  const LookedUp found = keys_ && con_ ? findListed(wanted) : LookedUp::Nobody;
  if (found == LookedUp::Gone) return false;
  if (found == LookedUp::Patient) {
    patientId_ = Trim(patient_.id);
    matched_ = true;
    if (name_) name_->setText(patient_.name);
  }
  busy_ = false;
  if (found == LookedUp::Patient) emit PatientChosen();
  return true;
}

bool PatientChooser::confirm() {
  if (!Change()) return false;
  if (HasPatient()) emit PatientConfirmed();
  return true;
}

bool PatientChooser::HasPatient() const {
  return matched_ && combo_ && Trim(combo_->currentText()) == patientId_;
}

const ChosenPatient& PatientChooser::Patient() const {
  static const ChosenPatient nobody;
  return matched_ ? patient_ : nobody;
}

std::optional<qint64> PatientChooser::RowId() const {
  if (!matched_) return std::nullopt;
  return rowid_;
}

void PatientChooser::Clear() {
  if (combo_) {
    const QSignalBlocker blocker(combo_);
    combo_->setCurrentIndex(-1);
    combo_->setEditText(QString());
  }
  if (name_) name_->clear();
  forget();
}

void PatientChooser::forget() {
  matched_ = false;
  patientId_.clear();
  patient_ = {};
}

bool PatientChooser::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && watched != listArea_) {
    // Gone with its form under the box of a failed look-up, the widget pressed goes no further.
    if (!confirmOnClickOutside(static_cast<QWidget*>(watched))) return true;
    return QObject::eventFilter(watched, event);
  }
  if (watched == listArea_) {
    // The list picks the entry under a released button, and activates it, before the release
    // goes further; a press begins a new pick.
    if (event->type() == QEvent::MouseButtonPress) picking_ = false;
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      picking_ = combo_ && combo_->view()->isVisible();
    return QObject::eventFilter(watched, event);
  }
  if (watched == combo_ && event->type() == QEvent::KeyPress) {
    picking_ = false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Tab confirms the identifier shown and, when it chose a patient, moves on to the doctor
    // rather than to whatever box the tab order names next.
    if (key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
      // Gone with its form under the box of a failed look-up, the Tab goes no further either.
      if (!confirm() || (combo_ && !combo_->hasFocus())) return true;
    }
  }
  if (watched == combo_ && event->type() == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // The window system catches up with a list closed the moment it opened: activating the list's
    // window and then the form's hands the focus back to this box. It stays where it went.
    if (reason == Qt::ActiveWindowFocusReason && focusLeftTo_ && focusLeftTo_->isVisible() &&
        focusLeftTo_->isEnabled() && focusLeftTo_->window() == combo_->window()) {
      focusLeftTo_->setFocus(Qt::ActiveWindowFocusReason);
      return true;
    }
    if (reason != Qt::PopupFocusReason) focusLeftTo_.clear();  // the user came back to the box
    qApp->installEventFilter(this);
  }
  if (watched == combo_ && event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::PopupFocusReason) return QObject::eventFilter(watched, event);
    picking_ = false;
    qApp->removeEventFilter(this);
    // The patient the box shows is chosen already: nothing to look up. Any other text is looked up
    // once the focus has gone where it goes, never while Qt is handing it on: the form may be
    // closed under the "Database Error" of a look-up that fails, and Qt would go on handing the
    // focus to its widgets. It runs as the program's events come round again, or before the next
    // key or click if that comes first (a press gives the focus before it is delivered: Add
    // clicked at once bills the patient typed), and only once no printed bill's save waits for a
    // reader (the note of that wait takes the focus too), since the database takes no read
    // meanwhile (RunAfterKey). Back in the box by then, the clerk is still choosing.
    if (!HasPatient())
      RunAfterKey(this, [this] {
        if (combo_ && !combo_->hasFocus() && !HasPatient()) (void)Change();
      });
  }
  return QObject::eventFilter(watched, event);
}

bool PatientChooser::confirmOnClickOutside(QWidget* clicked) {
  // A click on the form beside the box takes no focus (the background, a label), so the focus
  // leaving the box would never confirm the identifier typed; the click does, as that would.
  // The box itself, its proposals and its dropped-down list are the clerk still choosing.
  if (!combo_ || !combo_->hasFocus() || clicked->window() != combo_->window()) return true;
  if (clicked == combo_ || combo_->isAncestorOf(clicked)) return true;
  TypedProposals* typed = TypedProposalsOf(combo_);
  if (typed && typed->View() && (clicked == typed->View() || typed->View()->isAncestorOf(clicked))) return true;
  if (HasPatient() || Trim(combo_->currentText()).isEmpty()) return true;
  if (!Change()) return false;
  if (typed) typed->Close();
  return true;
}

void PatientChooser::listFollowsFocus(QWidget* now) {
  // The keyboard goes where an open list is: left open behind the box that has the focus, the list
  // would take the keys typed there and complete (and so empty) the identifier with them. The bill
  // forms move the focus on to the doctor as soon as a patient is chosen, with the list still down.
  if (!combo_ || !combo_->view()->isVisible()) return;
  const auto inChooser = [this](QWidget* w) {
    return w && (w == combo_ || combo_->isAncestorOf(w) || w->window() == combo_->view()->window());
  };
  if (inChooser(now)) return;
  focusLeftTo_ = now;
  combo_->hidePopup();
}
