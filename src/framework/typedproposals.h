#pragma once
// What typing proposes in a combo box that completes (AutoCompleteKeyPress), shown in a short list
// of its own beside the box rather than in the box's drop-down.
//
// Qt's drop-down takes the mouse while it is open: a click the clerk aimed at the next box landed
// on whichever entry lay under it (a doctor, a test, a patient, a sex nobody chose), and a click
// anywhere else only closed the list. This list takes neither the mouse nor the keyboard: a click
// elsewhere goes where it was aimed in one click, the box keeping the entry the completion put in
// it, and the list closes as the focus leaves the box.
//
// After a typed key it lists the entries that begin with the text typed (case ignored, in the
// box's order, at most kRows of them), the entry proposed first and highlighted; after Backspace,
// those that begin with what is left, none highlighted. When more entries begin with the text than
// it lists, its last row says so ("..."), and that row is no entry.
//
// It lies only over the form's empty background: never over a control of the form, whether a
// click would go there or not (a caption or a shown value is read, and a list over it hides it).
// The places it may take are tried in the order of Place; where none is clear for every row, it
// lists fewer, and where none is clear for one, it is not shown (the box still completes).
//
// A click on one of its entries picks it, as a click on the drop-down's entry did: the box shows
// the entry as its current item and raises activated, so the box's own Click runs. Up and Down
// move the highlight through its entries and propose the one highlighted in the box. The box's own
// drop-down (its arrow, F4) is the whole list as before, and this one closes as that opens.
#include <QObject>
#include <QPointer>
#include <QString>

class QComboBox;
class QListView;
class QStringListModel;

class TypedProposals final : public QObject {
  Q_OBJECT
public:
  // The entries listed at most.
  static constexpr int kRows = 8;
  // The text of the last row when more entries begin with the text than are listed.
  static const QString kMore;

  // Where the list lies, tried in this order.
  enum class Place {
    Below,       // under the box, from its left end, or else to its right end
    BesideDown,  // right of the box (or of its help button), from its top down
    BesideUp,    // right of the box (or of its help button), from its bottom up
    Above,       // over the box, from its left end, or else to its right end
  };

  // The list shown; hidden while nothing is proposed.
  QListView* View() const;
  bool IsShown() const;
  void Close();
  // Where the list lay when it was last shown.
  Place Placed() const { return placed_; }
  // The entries listed (the row saying that more follow is none of them).
  QStringList Entries() const;
  // Whether the last row says that more entries begin with the text than are listed.
  bool ShowsMore() const { return more_; }

  // Run by AutoCompleteKeyPress after the key was handled.
  void Follow(int KeyAscii);

signals:
  // An entry was clicked: its text. The box already shows it and has raised activated.
  void Picked(const QString& text);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  friend TypedProposals* ListTypedProposals(QComboBox* combo);
  explicit TypedProposals(QComboBox* combo);
  ~TypedProposals() override;
  void show(const QString& typed, int proposed);
  // Up or Down while the list is shown: the entry above or below is proposed in the box instead.
  void step(int by);
  void pick(const QString& entry);
  // Lays the list out for the entries `texts` (and the row of more, when `more`) where it covers
  // no control of the form; for fewer where it must. The number of entries it has room for, 0
  // where there is room for none.
  int place(const QStringList& texts, bool more);

  QPointer<QComboBox> combo_;
  QPointer<QListView> view_;
  // The same box and the list's entries as plain objects, to compare with: events reach the
  // filter while they are being destroyed, when they are no QComboBox or list any more.
  const QObject* comboObject_;
  const QObject* entriesObject_ = nullptr;
  QStringListModel* model_;  // its rows past entries_ are no entries (the row of more)
  int entries_ = 0;
  bool more_ = false;
  Place placed_ = Place::Below;
  QString typed_;  // what the keys typed, before the proposed tail
};

// Gives the combo box (editable, wired with WireKeyPress) a TypedProposals, owned by the box; the
// same one when asked again. AutoCompleteKeyPress asks for it at the box's first key.
TypedProposals* ListTypedProposals(QComboBox* combo);
TypedProposals* TypedProposalsOf(const QComboBox* combo);
