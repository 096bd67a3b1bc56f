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
// it lists, its last row says so ("..." in a grey plain to see on the list's ground, but lighter
// than an entry), and that row is no entry: it is neither highlighted nor picked. Every entry is
// drawn whole: an entry that would not fit is not listed (it is one of the more that follow), never
// cut short.
//
// Each entry stands for one row of the box, not for its text: two patients of one name are two
// entries, and a click on the second, or Down to it, makes the second row the box's current item.
//
// It lies where a drop-down may: over the form's background and its captions (labels that name a
// control and show no stored value: MarkAsCaption, or a label with a buddy), and, where the form
// stands in the main window's area, over that area's empty ground beside the form. Never over a
// box, a button, a tick box, a list or a shown value, nor within eight pixels of one: a click a
// few pixels short of the next control lands on the background, not on an entry. Only its own box
// it may touch. Of the places of Place it takes the one that lists the most entries; of those, one
// that covers no caption and stays inside the form first. Where no place has room for one entry it
// is not shown (the box still completes).
//
// A click on one of its entries picks it, as a click on the drop-down's entry did: the box makes
// the entry's row its current item and raises activated, so the box's own Click runs. Up and Down
// move the highlight through its entries, make the highlighted entry's row the box's current item
// and raise activated, as the arrows did in the box's own list. The box's own drop-down (its
// arrow, F4) is the whole list as before, and this one closes as that opens.
#include <QObject>
#include <QPointer>
#include <QString>

class QComboBox;
class QLabel;
class QListView;
class QStringListModel;

class TypedProposals final : public QObject {
  Q_OBJECT
public:
  // The entries listed at most.
  static constexpr int kRows = 8;
  // The text of the last row when more entries begin with the text than are listed.
  static const QString kMore;

  // Where the list lies; of places that list as many entries, the first in this order.
  enum class Place {
    Below,       // under the box, from its left end, or else to its right end
    BesideDown,  // right of the box (or past its help button), from its top down
    BesideUp,    // right of the box (or past its help button), from its bottom up
    Above,       // over the box, from its left end, or else to its right end
    LeftDown,    // left of the box, over the captions beside it, from its top down
    LeftUp,      // left of the box, over the captions beside it, from its bottom up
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
  // An entry was clicked: its text. The box already shows its row and has raised activated.
  void Picked(const QString& text);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  friend TypedProposals* ListTypedProposals(QComboBox* combo);
  explicit TypedProposals(QComboBox* combo);
  ~TypedProposals() override;
  void show(const QString& typed, int proposed);
  // Puts the list in the window the box is in now, and follows the frame the form moves in.
  void settle();
  // Up or Down while the list is shown: the entry above or below is proposed in the box instead.
  void step(int by);
  // The entry listed `entry`-th was clicked.
  void pick(int entry);
  // Makes the row entry `entry` stands for the box's current item, showing its text whole; false
  // when the box no longer holds that row as it was listed.
  bool makeCurrent(int entry);
  // Lays the list out for the entries `texts` (and the row of more, when `more`) where it covers
  // no control of the form and keeps clear of each, each entry whole; for fewer where it must. The
  // number of entries it has room for, 0 where there is room for none.
  int place(const QStringList& texts, bool more);

  QPointer<QComboBox> combo_;
  QPointer<QListView> view_;
  // The same box and the list's entries as plain objects, to compare with: events reach the
  // filter while they are being destroyed, when they are no QComboBox or list any more.
  const QObject* comboObject_;
  const QObject* entriesObject_ = nullptr;
  // The form's frame in the main window's area, if it stands there: the list closes as it moves.
  QPointer<QWidget> frame_;
  const QObject* frameObject_ = nullptr;
  QStringListModel* model_;  // its rows past entries_ are no entries (the row of more)
  int entries_ = 0;
  QList<int> rows_;  // the box's row of each entry listed
  bool more_ = false;
  Place placed_ = Place::Below;
  QString typed_;  // what the keys typed, before the proposed tail
};

// Marks a label as a caption: it names the control beside it and never shows a stored or typed
// value, so the list of proposals may lie over it while the clerk types, as a drop-down would.
void MarkAsCaption(QLabel* label);
// Whether the list may lie over `w` as over a caption: a label MarkAsCaption marked, or one that is
// the caption of a box (it has a buddy).
bool IsCaption(const QWidget* w);

// Gives the combo box (editable, wired with WireKeyPress) a TypedProposals, owned by the box; the
// same one when asked again. AutoCompleteKeyPress asks for it at the box's first key.
TypedProposals* ListTypedProposals(QComboBox* combo);
TypedProposals* TypedProposalsOf(const QComboBox* combo);
