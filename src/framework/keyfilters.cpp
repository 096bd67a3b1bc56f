#include "framework/keyfilters.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>
#include <utility>

#include "framework/formbox.h"
#include "framework/typedproposals.h"
#include "platform/log.h"

namespace {

// While a paste is tried on a box's handler, the list must not drop down or close.
bool gTrying = false;

QChar charOf(int keyAscii) { return QChar(char16_t(keyAscii & 0xFFFF)); }

// The search text in the case the keys typed it. The completion puts the proposed item's own text
// in the box, so what stands before the key just typed is in the item's case, not the clerk's.
// While the box shows that item, or a beginning of it, the keys' own case is taken for as much of
// it as they typed. `shown` is the box's text before the key, `typed` and `item` what the last
// completion remembered.
QString inTypedCase(const QString& searchText, const QString& shown, const QString& typed, const QString& item) {
  if (typed.isEmpty() || !item.startsWith(shown)) return searchText;
  const qsizetype n = std::min(typed.size(), searchText.size() - 1);
  if (QStringView(typed).left(n).compare(QStringView(searchText).left(n), Qt::CaseInsensitive) != 0)
    return searchText;
  return typed.left(n) + searchText.sliced(n);
}

// What a combo box's last completion remembered (inTypedCase): the keys typed and the item proposed.
const char* const kTypedKeys = "halvionTypedKeys";

// The ways a box's list is searched for what the keys typed.
enum class ListMatch {
  Exactly,         // the entry is the text, letters in the same case
  ExactlyAnyCase,  // the entry is the text, case aside
  BeginsWith,      // the entry begins with the text, case aside
};

// The entry the completion proposes for `wanted`: the one that is the text in the case typed, then
// one that is it in another case, then the first that only begins with it; -1 for none. Else an
// entry that begins a longer one listed before it (OP1 after OP17, whose patient's name sorts
// first), or one of two that differ in case alone ("cbc" beside "CBC"), could never be proposed.
// `find` searches the box's list one way: the first entry, or -1.
template <class Find>
int proposedEntry(const QString& wanted, Find find) {
  for (const ListMatch how : {ListMatch::Exactly, ListMatch::ExactlyAnyCase, ListMatch::BeginsWith})
    if (const int found = find(wanted, how); found >= 0) return found;
  return -1;
}

// The completion's search in a box: the text typed so far and the key, in the keys' own case where
// the box still shows what they proposed; the proposal made the box's entry, the keys and the entry
// remembered for the next key. False when no entry begins with the text.
template <class Box>
bool proposeFor(Box& box, const QString& searchText) {
  const auto [typed, item] = box.lastProposal();
  const QString wanted = inTypedCase(searchText, box.text(), typed, item);
  const int found = proposedEntry(wanted, [&box](const QString& text, ListMatch how) { return box.find(text, how); });
  if (found < 0) return false;
  box.propose(found, wanted);
  return true;
}

// The filters' view of a plain state.
struct StateBox {
  TextBoxState& s;

  QString text() const { return s.text; }
  void setText(const QString& t) {
    s.text = t;
    s.selStart = 0;
    s.selLength = 0;
    s.listIndex = -1;
  }
  int selStart() const { return s.selStart; }
  int selLength() const { return s.selLength; }
  void setSelStart(int v) {
    s.selStart = std::clamp(v, 0, int(s.text.size()));
    s.selLength = 0;
  }
  void setSelLength(int v) { s.selLength = std::clamp(v, 0, int(s.text.size()) - s.selStart); }
  void dropDown(bool open) { s.popupOpen = open; }
  std::pair<QString, QString> lastProposal() const { return {s.typed, s.typedItem}; }
  int find(const QString& text, ListMatch how) const {
    for (qsizetype i = 0; i < s.items.size(); ++i) {
      const QString& item = s.items[i];
      if (how == ListMatch::Exactly ? item == text
          : how == ListMatch::ExactlyAnyCase ? item.compare(text, Qt::CaseInsensitive) == 0
                                             : item.startsWith(text, Qt::CaseInsensitive))
        return int(i);
    }
    return -1;
  }
  void propose(int entry, const QString& typed) {
    s.text = s.items[entry];
    s.listIndex = entry;
    s.selStart = 0;
    s.selLength = int(s.text.size());
    s.typed = typed;
    s.typedItem = s.text;
  }
};

// The text part of a real box.
struct LineBox {
  QLineEdit* e;

  QString text() const { return e->text(); }
  void setText(const QString& t) { e->setText(t); }
  int selStart() const { return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition(); }
  int selLength() const { return e->hasSelectedText() ? int(e->selectedText().size()) : 0; }
  void setSelStart(int v) { e->setCursorPosition(std::clamp(v, 0, int(e->text().size()))); }
  void setSelLength(int v) {
    const int start = selStart();
    const int length = std::clamp(v, 0, int(e->text().size()) - start);
    if (length == 0)
      e->setCursorPosition(start);
    else
      e->setSelection(start, length);
  }
};

bool popupVisible(QComboBox* combo) { return combo->view()->isVisible(); }

void showList(QComboBox* combo, bool open) {
  if (gTrying) return;
  if (open && !popupVisible(combo))
    combo->showPopup();
  else if (!open && popupVisible(combo))
    combo->hidePopup();
}

struct ComboBox : LineBox {
  QComboBox* c;

  explicit ComboBox(QComboBox* combo) : LineBox{combo->lineEdit()}, c(combo) {}

  // A text set in code belongs to no list item, as in VB. The index is let go silently first, so
  // that editTextChanged fires once, for the new text only.
  void setText(const QString& t) {
    if (c->currentIndex() != -1) {
      const QString before = e->text();
      const QSignalBlocker comboBlocker(c);
      const QSignalBlocker editBlocker(e);
      c->setCurrentIndex(-1);
      e->setText(before);
    }
    e->setText(t);
  }
  void dropDown(bool open) {
    // Typing never opens the box's drop-down: the box lists what the keys propose beside it.
    if (!open)
      if (TypedProposals* typed = TypedProposalsOf(c)) typed->Close();
  }
  std::pair<QString, QString> lastProposal() const {
    const QStringList last = c->property(kTypedKeys).toStringList();
    if (last.size() != 2) return {};
    return {last[0], last[1]};
  }
  // A long KeyList answers the exact search in the typed case through its hashes and walks its
  // texts for the others.
  int find(const QString& text, ListMatch how) const {
    switch (how) {
      case ListMatch::Exactly: return c->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
      case ListMatch::ExactlyAnyCase: return c->findText(text, Qt::MatchFixedString);
      case ListMatch::BeginsWith: return c->findText(text, Qt::MatchStartsWith);
    }
    return -1;
  }
  void propose(int entry, const QString& typed) {
    const QString item = c->itemText(entry);
    // A paste tried key by key on the handler is no typing: the box is put back after it.
    if (!gTrying) c->setProperty(kTypedKeys, QStringList{typed, item});
    c->setCurrentIndex(entry);
    if (e->text() != item) e->setText(item);
  }
};

template <class Box>
int autoComplete(Box& box, int KeyAscii, bool AllowFreeText) {
  const int s = box.selStart();
  const int l = box.selLength();
  try {
    int result = 0;
    bool search = true;
    QString searchText;
    if (KeyAscii >= 32) {
      const QString t = box.text();
      searchText = (l != 0 ? t.left(s) : t) + charOf(KeyAscii);
    } else {
      search = false;
      box.setSelLength(0);
      if (KeyAscii == 8) {
        const QString t = box.text();
        if (l != 0)
          box.setText(t.left(s));
        else if (!t.isEmpty())
          box.setText(t.left(t.size() - 1));
        box.setSelStart(int(box.text().size()));
      } else if (KeyAscii == 13) {
        box.setSelStart(int(box.text().size()));
        result = 13;
      }
    }
    if (search) {
      box.dropDown(true);
      if (proposeFor(box, searchText)) {
        box.setSelStart(int(searchText.size()));
        box.setSelLength(int(box.text().size() - searchText.size()));
      } else if (AllowFreeText) {
        box.setText(QString());
        box.setText(searchText);
        box.setSelLength(0);
        box.setSelStart(int(box.text().size()));
        box.dropDown(false);
      } else {
        box.setText(QString());
        box.setSelLength(0);
        box.setSelStart(0);
      }
    }
    return result;
  } catch (...) {
    LogSwallowed(lcFramework, "the combo box completion", std::current_exception());
    return KeyAscii;
  }
}

template <class Box>
int nameOnly(Box& box, int& KeyAscii) {
  const bool letter = (KeyAscii >= 65 && KeyAscii <= 90) || (KeyAscii >= 97 && KeyAscii <= 122);
  if (!letter && KeyAscii != 8) {
    KeyAscii = 0;
    box.setSelStart(int(box.text().size()));
  }
  return KeyAscii;
}

template <class Box>
int numberOnly(Box& box, int& KeyAscii, bool AllowDecimal) {
  if (AllowDecimal && KeyAscii == 46 && box.text().contains(QLatin1Char('.'))) {
    KeyAscii = 0;
    return 0;
  }
  if (KeyAscii == 46 && AllowDecimal) return KeyAscii;
  if (KeyAscii != 8 && !(KeyAscii >= 48 && KeyAscii <= 57)) {
    KeyAscii = 0;
    box.setSelStart(int(box.text().size()));
  }
  return KeyAscii;
}

}  // namespace

int AutoCompleteKeyPress(TextBoxState& combo, int KeyAscii, bool AllowFreeText) {
  StateBox box{combo};
  return autoComplete(box, KeyAscii, AllowFreeText);
}

void ShowComboDropDown(TextBoxState& combo) { combo.popupOpen = true; }

int NameOnlyKeyPress(TextBoxState& box, int& KeyAscii) {
  StateBox b{box};
  return nameOnly(b, KeyAscii);
}

int NumberOnlyKeyPress(TextBoxState& box, int& KeyAscii, bool AllowDecimal) {
  StateBox b{box};
  return numberOnly(b, KeyAscii, AllowDecimal);
}

int AutoCompleteKeyPress(QComboBox* combo, int KeyAscii, bool AllowFreeText) {
  if (!combo || !combo->lineEdit()) return KeyAscii;  // nothing to complete in: the key passes
  ComboBox box(combo);
  int result = KeyAscii;
  if (Outlives(combo, [&] { result = autoComplete(box, KeyAscii, AllowFreeText); }) && !gTrying)
    ListTypedProposals(combo)->Follow(KeyAscii);
  return result;
}

void ShowComboDropDown(QComboBox* combo) {
  if (combo) showList(combo, true);
}

int NameOnlyKeyPress(QLineEdit* box, int& KeyAscii) {
  LineBox b{box};
  return nameOnly(b, KeyAscii);
}

int NumberOnlyKeyPress(QLineEdit* box, int& KeyAscii, bool AllowDecimal) {
  LineBox b{box};
  return numberOnly(b, KeyAscii, AllowDecimal);
}

int KeyAsciiOf(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
  }
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (mods & (Qt::AltModifier | Qt::MetaModifier)) return 0;
  if (mods & Qt::ControlModifier) {
    if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) return event->key() - Qt::Key_A + 1;
    return 0;
  }
  const QString text = event->text();
  if (text.isEmpty()) return 0;
  const char16_t code = text.at(0).unicode();
  if (code == 0x7F) return 0;
  if (text.size() > 1 || QChar::isSurrogate(code)) return '?';
  return code;
}

namespace {

// One per wired box, owned by it.
class KeyPressWiring final : public QObject {
public:
  KeyPressWiring(QWidget* box, QLineEdit* edit, QComboBox* combo, KeyPressHandler handler)
      : QObject(box), handler_(std::move(handler)), box_(box), edit_(edit), editObject_(edit), combo_(combo) {}

  void setHandler(KeyPressHandler handler) { handler_ = std::move(handler); }

  void attach() {
    box_->installEventFilter(this);
    if (edit_) {
      if (edit_ != box_) edit_->installEventFilter(this);
      edit_->setContextMenuPolicy(Qt::NoContextMenu);
      edit_->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    box_->setAttribute(Qt::WA_InputMethodEnabled, false);
    if (combo_) {
      // Qt's list takes the keyboard when it drops down; VB's left it with the box. The list's
      // keys are handed back to the box, and the list never takes the focus.
      QAbstractItemView* view = combo_->view();
      view->setFocusProxy(combo_);
      view->installEventFilter(this);
      view->window()->installEventFilter(this);
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!handler_) return false;
    const bool onList = combo_ && watched != box_ && watched != editObject_;
    switch (event->type()) {
      case QEvent::ShortcutOverride:
        if (onList && popupVisible(combo_) && !listKey(static_cast<QKeyEvent*>(event))) {
          event->accept();
          return true;
        }
        return false;
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (onList) {
          if (!popupVisible(combo_) || listKey(key)) return false;
          const std::unique_ptr<QKeyEvent> copy(key->clone());
          QCoreApplication::sendEvent(combo_, copy.get());
          return true;
        }
        return keyPress(key);
      }
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        // Dropping the list down is no focus change for the box.
        return combo_ && watched == box_ &&
               static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
      case QEvent::InputMethod:
        return !onList;
      case QEvent::Drop: {
        if (watched != editObject_) return false;
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData() || accepts(drop->mimeData()->text())) return false;
        drop->ignore();
        return true;
      }
      case QEvent::MouseButtonRelease: {
        // The X11 selection pastes on a middle click.
        if (watched != editObject_) return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
          return false;
        return !accepts(QGuiApplication::clipboard()->text(QClipboard::Selection));
      }
      default:
        return false;
    }
  }

private:
  // Keys the dropped-down list keeps for itself: the ones that close it.
  static bool listKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_F4 ||
           ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && (key->modifiers() & Qt::AltModifier));
  }

  bool keyPress(QKeyEvent* key) {
    if (delivering_) return false;
    int code = KeyAsciiOf(key);
    if (code == 0) {
      if (combo_ && popupVisible(combo_) && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab))
        combo_->hidePopup();
      return key->matches(QKeySequence::Paste) && !accepts(QGuiApplication::clipboard()->text());
    }
    const int typed = code;
    // The list closes on Escape before the key press is seen, as a Windows list did.
    if (combo_ && typed == 27 && popupVisible(combo_)) combo_->hidePopup();
    // What the handler put in the box is looked up once it is over (RunAfterKey).
    if (!HandleKeyThenLookUp(this, [&] { handler_(code); })) return true;  // the form went meanwhile
    if (code == 0) {
      key->accept();
      return true;
    }
    if (combo_ && code == 13 && popupVisible(combo_)) combo_->hidePopup();
    if (code == typed)
      return key->matches(QKeySequence::Paste) && !accepts(QGuiApplication::clipboard()->text());
    deliver(code);
    return true;
  }

  // The handler changed the key: the box gets the new one instead.
  void deliver(int code) {
    Qt::Key k = Qt::Key_unknown;
    QString text(charOf(code));
    if (code == 8) k = Qt::Key_Backspace;
    if (code == 13) k = Qt::Key_Return;
    if (code == 27) k = Qt::Key_Escape;
    QKeyEvent replaced(QEvent::KeyPress, k, Qt::NoModifier, text);
    delivering_ = true;
    QCoreApplication::sendEvent(box_, &replaced);
    delivering_ = false;
  }

  // Whether the handler lets every character of a pasted or dropped text through, tried on the
  // box as if typed at the caret; the box is put back as it was, and no signal fires meanwhile.
  bool accepts(const QString& text) {
    if (text.isEmpty() || !edit_) return true;
    for (const QChar c : text)
      if (c.unicode() < 32) return false;

    QLineEdit* e = edit_;
    const QString savedText = e->text();
    const int savedCursor = e->cursorPosition();
    const int savedSelStart = e->hasSelectedText() ? e->selectionStart() : -1;
    const int savedSelLength = e->hasSelectedText() ? int(e->selectedText().size()) : 0;
    const int savedIndex = combo_ ? combo_->currentIndex() : -1;

    bool ok = true;
    {
      const QSignalBlocker boxBlocker(box_);
      const QSignalBlocker editBlocker(e);
      // Every insert lays the box's whole text out again for display, which made a long paste
      // cost the square of its length. Nothing is shown while the paste is tried, so each step
      // costs only its character; the text, caret and selection the handler reads are the same.
      const QLineEdit::EchoMode savedEcho = e->echoMode();
      const Qt::InputMethodHints savedHints = e->inputMethodHints();
      e->setEchoMode(QLineEdit::NoEcho);
      gTrying = true;
      for (int i = 0; i < text.size() && ok; ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
        const QString piece = pair ? text.mid(i, 2) : text.mid(i, 1);
        if (pair) ++i;
        int code = pair ? '?' : text.at(i).unicode();
        const int typed = code;
        handler_(code);
        if (code != typed) ok = false;
        else e->insert(piece);
      }
      gTrying = false;
      e->setEchoMode(savedEcho);
      e->setInputMethodHints(savedHints);
      if (combo_) combo_->setCurrentIndex(savedIndex);
      e->setText(savedText);
      if (savedSelStart >= 0)
        e->setSelection(savedSelStart, savedSelLength);
      else
        e->setCursorPosition(savedCursor);
    }
    return ok;
  }

  KeyPressHandler handler_;
  QWidget* box_;
  QPointer<QLineEdit> edit_;
  // The same box as a plain object, to compare with: events reach the filter while the box is
  // being destroyed, when it is no QLineEdit any more.
  const QObject* editObject_;
  QComboBox* combo_;
  bool delivering_ = false;
};

KeyPressWiring* existingWiring(QWidget* box) {
  for (QObject* child : box->children())
    if (auto* w = dynamic_cast<KeyPressWiring*>(child)) return w;
  return nullptr;
}

}  // namespace

void WireKeyPress(QLineEdit* box, KeyPressHandler handler) {
  if (!box) return;
  if (KeyPressWiring* w = existingWiring(box)) {
    w->setHandler(std::move(handler));
    return;
  }
  (new KeyPressWiring(box, box, nullptr, std::move(handler)))->attach();
}

void WireKeyPress(QComboBox* combo, KeyPressHandler handler) {
  if (!combo) return;
  combo->setInsertPolicy(QComboBox::NoInsert);
  if (combo->isEditable()) combo->setCompleter(nullptr);
  if (KeyPressWiring* w = existingWiring(combo)) {
    w->setHandler(std::move(handler));
    return;
  }
  (new KeyPressWiring(combo, combo->lineEdit(), combo, std::move(handler)))->attach();
}
