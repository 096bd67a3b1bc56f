#include "framework/typedproposals.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStringListModel>
#include <QProxyStyle>
#include <QRegion>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "framework/formbox.h"
#include "framework/vbform.h"

const QString TypedProposals::kMore = QStringLiteral("\u2026");

namespace {

// The form's border, in pixels: its rounded corners cut into the window there.
constexpr int kBorder = 5;
// A label MarkAsCaption marked.
const char* const kCaption = "halvionCaption";

constexpr TypedProposals::Place kPlaces[] = {TypedProposals::Place::Below,    TypedProposals::Place::BesideDown,
                                             TypedProposals::Place::BesideUp, TypedProposals::Place::Above,
                                             TypedProposals::Place::LeftDown, TypedProposals::Place::LeftUp};

// Background left between the list and every control but its own box: a click a few pixels short
// of the next control lands on nothing, rather than on an entry that would replace what the keys
// put in the box.
constexpr int kMargin = 8;

// The contrast of two colours as people see it: the lighter one's relative luminance against the
// darker one's, each with the glare of the screen added; 1 for the same colour, 21 for black on white.
double contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour of the row saying that more follow: greyer than an entry, so that it reads as none,
// yet plain to see. It goes from the colour of a disabled entry (too faint on most palettes)
// towards that of an entry until it stands out from the list's ground by 7 to 1: its three small
// dots are drawn blended with the ground at their edges, and look fainter than their colour.
QColor moreColour(const QPalette& palette) {
  const QColor ground = palette.color(QPalette::Active, QPalette::Base);
  const QColor faint = palette.color(QPalette::Disabled, QPalette::Text);
  const QColor entry = palette.color(QPalette::Active, QPalette::Text);
  QColor colour = faint;
  for (int step = 1; step <= 10 && contrast(colour, ground) < 7; ++step) {
    const double t = step / 10.0;
    colour = QColor::fromRgbF(float(faint.redF() + (entry.redF() - faint.redF()) * t),
                              float(faint.greenF() + (entry.greenF() - faint.greenF()) * t),
                              float(faint.blueF() + (entry.blueF() - faint.blueF()) * t));
  }
  return colour;
}

// The rows past the entries (the row saying that more follow) can be neither picked nor
// highlighted, and are drawn greyer than an entry.
class ProposalRows final : public QStringListModel {
public:
  using QStringListModel::QStringListModel;
  int entries = 0;
  QColor more;
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (index.isValid() && index.row() >= entries) return Qt::NoItemFlags;
    return QStringListModel::flags(index);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::ForegroundRole && index.isValid() && index.row() >= entries) return QBrush(more);
    return QStringListModel::data(index, role);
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

// The form the box is on, or the box's window.
QWidget* formOf(QComboBox* combo) {
  for (QWidget* w = combo->parentWidget(); w; w = w->parentWidget()) {
    if (qobject_cast<VbForm*>(w)) return w;
    if (w->isWindow()) return w;
  }
  return combo->window();
}

// The widget that moves when the form moves: the form's window, or its frame in the main window's area.
QWidget* movingFrameOf(QWidget* form) {
  for (QWidget* w = form; w; w = w->parentWidget())
    if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) return w;
  return form;
}

// The main window's area the form stands in, if it does.
QMdiArea* areaOf(QWidget* form) {
  for (QWidget* w = form; w; w = w->parentWidget())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub->mdiArea();
  return nullptr;
}

QRect rectIn(QWidget* host, QWidget* w) { return QRect(w->mapTo(host, QPoint(0, 0)), w->size()); }

}  // namespace

bool IsCaption(const QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  return label && (label->buddy() || label->property(kCaption).toBool());
}

void MarkAsCaption(QLabel* label) {
  if (label) label->setProperty(kCaption, true);
}

TypedProposals::TypedProposals(QComboBox* combo)
    : QObject(combo), combo_(combo), comboObject_(combo), model_(new ProposalRows(this)) {
  // The list lives in the box's window (settle), so that it may reach past the form over the main
  // window's empty area; it is closed whenever the form moves or hides.
  auto* view = new QListView(combo->window());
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

void TypedProposals::settle() {
  // A form is made before it is put into the main window's area: the window is the one it is in now.
  QWidget* window = combo_->window();
  if (view_->parentWidget() != window) view_->setParent(window);
  QWidget* frame = movingFrameOf(formOf(combo_));
  if (frame == window) frame = nullptr;
  if (frame == frameObject_) return;
  if (frame_) frame_->removeEventFilter(this);
  frame_ = frame;
  frameObject_ = frame;
  if (frame) frame->installEventFilter(this);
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
  QList<int> rows;
  if (proposed >= 0 && proposed < listed->rowCount()) {
    texts << listed->index(proposed, column).data().toString();
    rows << proposed;
  }
  // The list's own search: a long list answers it without making a row of the model for each
  // entry. One hit past the rows listed tells that more follow.
  const QModelIndexList hits =
      listed->match(listed->index(0, column), Qt::DisplayRole, typed, kRows + 1, Qt::MatchStartsWith);
  for (const QModelIndex& hit : hits)
    if (hit.row() != proposed) {
      texts << hit.data().toString();
      rows << hit.row();
    }
  const bool moreBeyond = texts.size() > kRows;
  const int entries = std::min(int(texts.size()), kRows);
  if (entries == 0) {
    Close();
    return;
  }
  typed_ = typed;
  settle();
  const int room = place(texts.mid(0, entries), moreBeyond);
  if (room == 0) {
    Close();
    return;
  }
  more_ = moreBeyond || room < entries;
  entries_ = room;
  rows_ = rows.mid(0, room);
  static_cast<ProposalRows*>(model_)->entries = room;
  static_cast<ProposalRows*>(model_)->more = moreColour(view_->viewport()->palette());
  QStringList shown = texts.mid(0, room);
  if (more_) shown << kMore;
  model_->setStringList(shown);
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
  QWidget* form = formOf(combo_);
  const QRect box = rectIn(host, combo_);
  // Each row as wide and high as the list draws it, its margins included: the entries, then the
  // row of more.
  model_->setStringList(texts + QStringList{kMore});
  QList<int> widths;
  int rowHeight = QFontMetrics(view_->font()).height();
  for (int i = 0; i <= entries; ++i) {
    const QSize hint = view_->sizeHintForIndex(model_->index(i));
    widths << hint.width();
    rowHeight = std::max(rowHeight, hint.height());
  }
  const int frame = 2 * view_->frameWidth();
  const auto widthFor = [&](int n) {
    int widest = n < entries || more ? widths[entries] : 0;
    for (int i = 0; i < n; ++i) widest = std::max(widest, widths[i]);
    return widest + frame;
  };

  // The ground the list may lie on: the form inside its border (its rounded corners cut into the
  // window there) and, where the form stands in the main window's area, that area: the main
  // window's menu panel is hidden while a menu form is open, and the area is empty beside the form.
  QRegion ground(rectIn(host, form).adjusted(kBorder, kBorder, -kBorder, -kBorder));
  const QRect inside = ground.boundingRect();
  if (QMdiArea* area = areaOf(form)) ground += rectIn(host, area->viewport());

  // What it may not cover, nor come within kMargin of: a box, a button, a tick box, a list, a shown
  // value, the title bar, and anything else of the window that is neither a caption nor the
  // background (the background pictures let the mouse through). Captions it may cover, as a
  // drop-down does, but would rather not; so are the frames the box itself stands in. It may
  // touch its own box.
  QList<QRect> keepClear;
  QList<QRect> captions;
  for (QWidget* w : host->findChildren<QWidget*>()) {
    if (w == view_ || view_->isAncestorOf(w) || w == combo_ || combo_->isAncestorOf(w) || w->isAncestorOf(combo_) ||
        w->isWindow() || !w->isVisible() || w->testAttribute(Qt::WA_TransparentForMouseEvents))
      continue;
    const QRect r = rectIn(host, w);
    if (r.isEmpty()) continue;
    (IsCaption(w) ? captions : keepClear) << r;
  }
  QList<QRect> keepAway;
  for (const QRect& k : keepClear) keepAway << k.adjusted(-kMargin, -kMargin, kMargin, kMargin);
  const auto fits = [&](const QRect& r) {
    if (!(QRegion(r) - ground).isEmpty()) return false;
    return std::none_of(keepAway.begin(), keepAway.end(), [&r](const QRect& k) { return k.intersects(r); });
  };
  // What a place costs the clerk, least first: lying away from the box (past more than its help
  // button: a list beyond another control seems to belong to that one), hiding captions, lying
  // beside the form (which hides nothing, but is further from the form's boxes), and its distance.
  const auto cost = [&](const QRect& r) {
    const int gap = std::max({0, r.left() - box.right() - 1, box.left() - r.right() - 1});
    const int hidden = int(std::count_if(captions.begin(), captions.end(), [&r](const QRect& c) { return c.intersects(r); }));
    return std::tuple{gap > 2 * box.height(), hidden, !inside.contains(r), gap};
  };

  // Beside the box means right of it, or right of a control that stands on its row right of it
  // (its help button, its Add button), past the margin: the list goes on past them rather than
  // nowhere, the nearest place first. Right of the box itself it touches the box, or else keeps
  // the margin from it, as it must from the boxes above and below it that share its right end.
  QList<int> besideLefts{box.right() + 1, box.right() + 1 + kMargin};
  for (const QRect& k : keepClear)
    if (k.top() <= box.bottom() && k.bottom() >= box.top() && k.left() > box.right())
      besideLefts << k.right() + 1 + kMargin;
  std::sort(besideLefts.begin(), besideLefts.end());

  // Under or over the box, the list starts at its left end, or else ends at its right end. Left of
  // it, it touches the box or else keeps the margin from it (and from the boxes above and below).
  const auto lefts = [&](Place where, int width) {
    if (where == Place::BesideDown || where == Place::BesideUp) return besideLefts;
    if (where == Place::LeftDown || where == Place::LeftUp)
      return QList<int>{box.left() - width, box.left() - kMargin - width};
    return QList<int>{box.left(), box.right() + 1 - width};
  };
  const auto at = [&](Place where, int left, int width, int rows) {
    const int height = rows * rowHeight + frame;
    switch (where) {
      case Place::Below: return QRect(left, box.bottom() + 1, width, height);
      case Place::BesideDown:
      case Place::LeftDown: return QRect(left, box.top(), width, height);
      case Place::BesideUp:
      case Place::LeftUp: return QRect(left, box.bottom() + 1 - height, width, height);
      case Place::Above: return QRect(left, box.top() - height, width, height);
    }
    return QRect();
  };
  // As many entries as there is room for, each whole: a list shorter than the entries it could
  // have says that more follow, on a row of its own, and is as wide as its widest row.
  for (int n = entries; n >= 1; --n) {
    const int rows = n + (more || n < entries ? 1 : 0);
    const int width = widthFor(n);
    std::optional<QRect> best;
    Place bestPlace = Place::Below;
    decltype(cost(QRect())) bestCost;
    for (const Place where : kPlaces)
      for (const int left : lefts(where, width))
        if (const QRect r = at(where, left, width, rows); fits(r) && (!best || cost(r) < bestCost)) {
          best = r;
          bestPlace = where;
          bestCost = cost(r);
        }
    if (best) {
      view_->setGeometry(*best);
      placed_ = bestPlace;
      return n;
    }
  }
  return 0;
}

bool TypedProposals::makeCurrent(int entry) {
  if (!combo_ || entry < 0 || entry >= entries_ || entry >= rows_.size()) return false;
  const int row = rows_[entry];
  // The box's list may have been read again since the entry was listed.
  if (row >= combo_->count() || combo_->itemText(row) != model_->index(entry).data().toString()) return false;
  combo_->setCurrentIndex(row);
  const QString text = combo_->itemText(row);
  if (QLineEdit* e = combo_->lineEdit(); e && e->text() != text) e->setText(text);
  return true;
}

void TypedProposals::step(int by) {
  if (!combo_ || !combo_->lineEdit() || !view_ || entries_ == 0) return;
  const QModelIndex current = view_->selectionModel()->currentIndex();
  const int from = current.isValid() && view_->selectionModel()->isSelected(current) ? current.row() : -1;
  const int to = std::clamp(from < 0 ? 0 : from + by, 0, entries_ - 1);
  if (to == from) return;  // at the first or last entry already
  view_->selectionModel()->setCurrentIndex(model_->index(to), QItemSelectionModel::ClearAndSelect);
  if (!makeCurrent(to)) return;
  // The box shows the entry as the completion would have: the keys typed, then its tail selected,
  // so that the next key typed goes on from what was typed.
  QLineEdit* e = combo_->lineEdit();
  const QString entry = e->text();
  const int kept = entry.startsWith(typed_, Qt::CaseInsensitive) ? int(typed_.size()) : 0;
  e->setSelection(kept, int(entry.size()) - kept);
  // As an arrow key in the box's own list: its Click follows the row now current.
  QComboBox* combo = combo_;
  const int row = combo->currentIndex();
  if (Outlives(this, [&] { emit combo->activated(row); }) && combo_) emit combo->textActivated(combo->itemText(row));
}

void TypedProposals::pick(int entry) {
  const bool listed = makeCurrent(entry);
  Close();
  if (!listed || !combo_) return;
  // As a click on an entry of the drop-down: the entry's row is the box's current item and the box
  // raises activated, which its Click handler follows.
  QComboBox* combo = combo_;
  const int row = combo->currentIndex();
  const QString text = combo->itemText(row);
  if (!Outlives(this, [&] { emit combo->activated(row); }) || !combo_) return;
  if (Outlives(this, [&] { emit combo->textActivated(text); })) emit Picked(text);
}

bool TypedProposals::eventFilter(QObject* watched, QEvent* event) {
  if (watched == entriesObject_) {
    // A pick on the press: the focus the press may give elsewhere must not close the list first.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        view_ && combo_) {
      const QModelIndex entry = view_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      if (entry.isValid() && entry.row() < entries_) pick(entry.row());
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
  } else if (watched == frameObject_) {
    // The list stands in the window, not in the form: it would stay behind as the form moves.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Hide) Close();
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
