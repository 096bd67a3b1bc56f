#include "framework/typedproposals.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QStringListModel>
#include <QProxyStyle>
#include <QStyle>
#include <algorithm>

#include "framework/vbform.h"

const QString TypedProposals::kMore = QStringLiteral("\u2026");

namespace {

// Fewer entries than this and the list is tried at the next place before it shrinks further.
constexpr int kFewestRows = 3;
// The form's border, in pixels: its rounded corners cut into the window there.
constexpr int kBorder = 5;

constexpr TypedProposals::Place kPlaces[] = {TypedProposals::Place::Below, TypedProposals::Place::BesideDown,
                                             TypedProposals::Place::BesideUp, TypedProposals::Place::Above};

// The rows past the entries (the row saying that more follow) can be neither picked nor highlighted.
class ProposalRows final : public QStringListModel {
public:
  using QStringListModel::QStringListModel;
  int entries = 0;
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (index.isValid() && index.row() >= entries) return Qt::NoItemFlags;
    return QStringListModel::flags(index);
  }
};

// The list's entries drawn with a margin of one pixel beside their text rather than the style's
// three, so that the list fits the narrow gaps of a crowded form.
class TightEntries final : public QProxyStyle {
public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_FocusFrameHMargin) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// Where the list lives: the form, so that it moves, shows and hides with it (inside the main
// window's area a form's window() is the main window).
QWidget* hostOf(QComboBox* combo) {
  for (QWidget* w = combo->parentWidget(); w; w = w->parentWidget()) {
    if (qobject_cast<VbForm*>(w)) return w;
    if (w->isWindow()) return w;
  }
  return combo->window();
}

QRect rectIn(QWidget* host, QWidget* w) { return QRect(w->mapTo(host, QPoint(0, 0)), w->size()); }

}  // namespace

TypedProposals::TypedProposals(QComboBox* combo)
    : QObject(combo), combo_(combo), comboObject_(combo), model_(new ProposalRows(this)) {
  auto* view = new QListView(hostOf(combo));
  view->setObjectName(combo->objectName() + QStringLiteral("Proposals"));
  view->hide();
  view->setModel(model_);
  view->setFocusPolicy(Qt::NoFocus);
  view->viewport()->setFocusPolicy(Qt::NoFocus);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setUniformItemSizes(true);
  view->setFont(combo->font());
  view->setFrameShape(QFrame::Box);
  auto* style = new TightEntries;
  style->setParent(view);
  view->setStyle(style);
  view->setAutoFillBackground(true);
  // The list never has the focus; its highlight is the one an open list shows.
  QPalette palette = view->palette();
  for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  view->setPalette(palette);
  view_ = view;
  entriesObject_ = view->viewport();
  view->viewport()->installEventFilter(this);
  combo->installEventFilter(this);
  combo->view()->window()->installEventFilter(this);
}

TypedProposals::~TypedProposals() {
  if (!view_) return;
  view_->viewport()->removeEventFilter(this);
  delete view_.data();
}

QListView* TypedProposals::View() const { return view_; }

bool TypedProposals::IsShown() const { return view_ && view_->isVisible(); }

void TypedProposals::Close() {
  if (view_) view_->hide();
}

QStringList TypedProposals::Entries() const { return model_->stringList().mid(0, entries_); }

void TypedProposals::Follow(int KeyAscii) {
  if (!combo_ || !combo_->lineEdit()) return;
  const QLineEdit* e = combo_->lineEdit();
  if (KeyAscii >= 32) {
    // The completed tail is selected: what precedes it is what was typed.
    show(e->hasSelectedText() ? e->text().left(e->selectionStart()) : e->text(), combo_->currentIndex());
  } else if (KeyAscii == 8) {
    show(e->text(), -1);
  } else if (KeyAscii == 13 || KeyAscii == 27) {
    Close();
  }
}

void TypedProposals::show(const QString& typed, int proposed) {
  if (!combo_ || !view_) return;
  const QAbstractItemModel* listed = combo_->model();
  const int column = combo_->modelColumn();
  if (typed.isEmpty() || !listed || listed->rowCount() == 0) {
    Close();
    return;
  }
  QStringList texts;
  if (proposed >= 0 && proposed < listed->rowCount()) texts << listed->index(proposed, column).data().toString();
  // The list's own search: a long list answers it without making a row of the model for each
  // entry. One hit past the rows listed tells that more follow.
  const QModelIndexList hits =
      listed->match(listed->index(0, column), Qt::DisplayRole, typed, kRows + 1, Qt::MatchStartsWith);
  for (const QModelIndex& hit : hits)
    if (hit.row() != proposed) texts << hit.data().toString();
  const bool moreBeyond = texts.size() > kRows;
  const int entries = std::min(int(texts.size()), kRows);
  if (entries == 0) {
    Close();
    return;
  }
  typed_ = typed;
  const int room = place(texts.mid(0, entries), moreBeyond);
  if (room == 0) {
    Close();
    return;
  }
  more_ = moreBeyond || room < entries;
  entries_ = room;
  static_cast<ProposalRows*>(model_)->entries = room;
  QStringList rows = texts.mid(0, room);
  if (more_) rows << kMore;
  model_->setStringList(rows);
  if (proposed >= 0)
    view_->selectionModel()->setCurrentIndex(model_->index(0), QItemSelectionModel::ClearAndSelect);
  else
    view_->selectionModel()->clear();
  view_->scrollToTop();
  view_->show();
  view_->raise();
}

int TypedProposals::place(const QStringList& texts, bool more) {
  const int entries = int(texts.size());
  QWidget* host = view_->parentWidget();
  const QRect box = rectIn(host, combo_);
  const QFontMetrics metrics(view_->font());
  const int frame = 2 * view_->frameWidth();
  const int rowHeight = std::max(view_->sizeHintForRow(0), metrics.height());
  int widest = metrics.horizontalAdvance(kMore);
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
  // As narrow as its entries allow (the margins the list draws each one with included), so that it
  // fits the gaps of a crowded form.
  const int textMargin = view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1;
  const int fullWidth = std::min(widest + 2 * textMargin + frame, box.width());
  // Where that is nowhere clear, entries cut short at their end are still told apart.
  const int narrowWidth = std::min(fullWidth, std::max(fullWidth * 2 / 3, 3 * box.height()));

  // Every control of the form: a box, a button, a list, a caption, a shown value. A list over one
  // takes the click aimed at it, or hides what the clerk reads. The form's background picture lets
  // the mouse through and is the one thing the list may lie over; so are the frames the box itself
  // stands in.
  QList<QRect> keepClear;
  for (QWidget* w : host->findChildren<QWidget*>()) {
    if (w == view_ || view_->isAncestorOf(w) || w == combo_ || combo_->isAncestorOf(w) || w->isAncestorOf(combo_) ||
        w->isWindow() || !w->isVisible() || w->testAttribute(Qt::WA_TransparentForMouseEvents))
      continue;
    const QRect r = rectIn(host, w);
    if (!r.isEmpty()) keepClear << r;
  }
  // Inside the form's border, whose rounded corners cut into the window.
  const QRect inside = host->rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
  const auto fits = [&](const QRect& r) {
    if (!inside.contains(r)) return false;
    return std::none_of(keepClear.begin(), keepClear.end(), [&r](const QRect& k) { return k.intersects(r); });
  };

  // Beside the box means right of it, or right of the small controls that stand next to it on
  // its row (its help button): the list goes on past them rather than nowhere.
  QList<int> besideLefts{box.right() + 1};
  for (const QRect& k : keepClear)
    if (k.top() <= box.bottom() && k.bottom() >= box.top() && k.left() > box.right() &&
        k.left() - box.right() <= box.height() && k.width() <= 2 * box.height())
      besideLefts << k.right() + 1;
  std::sort(besideLefts.begin(), besideLefts.end());

  // Under or over the box, the list starts at its left end, or else ends at its right end.
  const auto lefts = [&](Place where, int width) {
    if (where == Place::BesideDown || where == Place::BesideUp) return besideLefts;
    return QList<int>{box.left(), box.right() + 1 - width};
  };
  const auto at = [&](Place where, int left, int width, int rows) {
    const int height = rows * rowHeight + frame;
    switch (where) {
      case Place::Below: return QRect(left, box.bottom() + 1, width, height);
      case Place::BesideDown: return QRect(left, box.top(), width, height);
      case Place::BesideUp: return QRect(left, box.bottom() + 1 - height, width, height);
      case Place::Above: return QRect(left, box.top() - height, width, height);
    }
    return QRect();
  };
  // A list shorter than the entries it could have says that more follow, on a row of its own.
  const auto rowsFor = [&](int n) { return n + (more || n < entries ? 1 : 0); };
  const auto tryRange = [&](int width, int from, int to) {
    for (const Place where : kPlaces)
      for (const int left : lefts(where, width))
        for (int n = from; n >= to; --n)
          if (const QRect r = at(where, left, width, rowsFor(n)); fits(r)) {
            view_->setGeometry(r);
            placed_ = where;
            return n;
          }
    return 0;
  };
  const int fewest = std::min(entries, kFewestRows);
  for (const int width : {fullWidth, narrowWidth})
    if (const int n = tryRange(width, entries, fewest)) return n;
  if (fewest > 1)
    for (const int width : {fullWidth, narrowWidth})
      if (const int n = tryRange(width, fewest - 1, 1)) return n;
  return 0;
}

void TypedProposals::step(int by) {
  if (!combo_ || !combo_->lineEdit() || !view_ || entries_ == 0) return;
  const QModelIndex current = view_->selectionModel()->currentIndex();
  const int from = current.isValid() && view_->selectionModel()->isSelected(current) ? current.row() : -1;
  const int to = std::clamp(from < 0 ? 0 : from + by, 0, entries_ - 1);
  view_->selectionModel()->setCurrentIndex(model_->index(to), QItemSelectionModel::ClearAndSelect);
  // The box shows the entry as the completion would have: the keys typed, then its tail selected,
  // so that the next key typed goes on from what was typed.
  const QString entry = model_->index(to).data().toString();
  const int at = combo_->findText(entry, Qt::MatchFixedString | Qt::MatchCaseSensitive);
  if (at >= 0)
    combo_->setCurrentIndex(at);
  else
    combo_->setEditText(entry);
  QLineEdit* e = combo_->lineEdit();
  if (e->text() != entry) e->setText(entry);
  const int kept = entry.startsWith(typed_, Qt::CaseInsensitive) ? int(typed_.size()) : 0;
  e->setSelection(kept, int(entry.size()) - kept);
}

void TypedProposals::pick(const QString& entry) {
  Close();
  if (!combo_) return;
  const QPointer<TypedProposals> alive(this);
  QComboBox* combo = combo_;
  // As a click on an entry of the drop-down: the entry becomes the box's current item and the box
  // raises activated, which its Click handler follows.
  const int at = combo->findText(entry, Qt::MatchFixedString | Qt::MatchCaseSensitive);
  if (at >= 0) {
    combo->setCurrentIndex(at);
    if (combo->lineEdit() && combo->lineEdit()->text() != entry) combo->lineEdit()->setText(entry);
    emit combo->activated(at);
    if (!alive || !combo_) return;
    emit combo->textActivated(entry);
  } else {
    combo->setEditText(entry);
  }
  if (alive) emit Picked(entry);
}

bool TypedProposals::eventFilter(QObject* watched, QEvent* event) {
  if (watched == entriesObject_) {
    // A pick on the press: the focus the press may give elsewhere must not close the list first.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        view_ && combo_) {
      const QModelIndex entry = view_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      if (entry.isValid() && entry.row() < entries_) pick(entry.data().toString());
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick ||
        event->type() == QEvent::MouseMove)
      return true;
    return false;
  }
  if (watched == comboObject_) {
    if (event->type() == QEvent::KeyPress && IsShown()) {
      // The arrows walk the entries listed, not the whole list behind the box: the clerk moves
      // through what is shown.
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool plain = !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier));
      if (plain && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
        step(key->key() == Qt::Key_Down ? 1 : -1);
        return true;
      }
    }
    if (event->type() == QEvent::Hide) Close();
    // A list left open once the clerk has gone on would still pick under the next click there.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
      Close();
  } else if (event->type() == QEvent::Show) {
    Close();  // the box's own drop-down opened over it
  }
  return false;
}

TypedProposals* TypedProposalsOf(const QComboBox* combo) {
  if (!combo) return nullptr;
  for (QObject* child : combo->children())
    if (auto* typed = qobject_cast<TypedProposals*>(child)) return typed;
  return nullptr;
}

TypedProposals* ListTypedProposals(QComboBox* combo) {
  if (!combo) return nullptr;
  if (TypedProposals* typed = TypedProposalsOf(combo)) return typed;
  return new TypedProposals(combo);
}
