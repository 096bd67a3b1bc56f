// The key filters and the combo completion, over a plain box state and the combo boxes the forms use.
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>

#include "framework/keyfilters.h"
#include "framework/keylist.h"
#include "support/fixture.h"
#include "support/input.h"

namespace {

// The default list for box(): 'm' begins only "Male" and 'f' only "Female", whatever the case of
// the key.
const QStringList kSexes{QStringLiteral("Male"), QStringLiteral("Female")};
// Identifiers in the order of their patients' names: the longer OP17 before OP1.
const QStringList kIds{QStringLiteral("OP17"), QStringLiteral("OP2"), QStringLiteral("OP1")};

// Fields that are not set here keep the values a default-constructed TextBoxState gives them. The
// first test builds every expected state this way, so those fields are never part of what a case
// states.
TextBoxState box(const QString& text, int selStart, int selLength, const QStringList& items = kSexes) {
  TextBoxState s;
  s.text = text;
  s.selStart = selStart;
  s.selLength = selLength;
  s.items = items;
  return s;
}

// Puts text, selection (start+length) and popup state in one string, so a failed comparison prints
// the whole state. For example, box("Male", 1, 3) with the popup closed gives "\"Male\" sel 1+3
// closed". The items and listIndex are left out, so a comparison of describe() results does not
// check them.
std::string describe(const TextBoxState& s) {
  return "\"" + s.text.toStdString() + "\" sel " + std::to_string(s.selStart) + "+" +
         std::to_string(s.selLength) + (s.popupOpen ? " open" : " closed");
}

}  // namespace

class KeyFilters : public HalvionTest {};

TEST_F(KeyFilters, CompletionFollowsTheTypedPrefix) {
  // One key press. The key is a KeyAscii code: 8 Backspace, 9 Tab, 13 Enter, 22 Ctrl+V, 27 Escape.
  // The result is the code the filter hands on, and 0 means the key is swallowed.
  struct Case {
    const char* what;
    TextBoxState before;
    int key;
    bool freeText;
    QString text;
    int selStart, selLength;
    bool open;
    int result;
  };
  // "Male" with selection 1+3 is the box after 'm': "M" typed and "ale" proposed. With free text,
  // a key that matches nothing keeps "Mx" with the caret at 2 and closes the popup. Without it,
  // the box is emptied and the popup stays open.
  const Case cases[] = {
      {"m completes to Male, tail selected", box("", 0, 0), 'm', false, "Male", 1, 3, true, 0},
      {"F completes to Female", box("", 0, 0), 'F', false, "Female", 1, 5, true, 0},
      {"prefix search ignores case", box("", 0, 0), 'f', false, "Female", 1, 5, true, 0},
      {"Mx matches nothing: emptied", box("Male", 1, 3), 'x', false, "", 0, 0, true, 0},
      {"Mx matches nothing: kept as free text", box("Male", 1, 3), 'x', true, "Mx", 2, 0, false, 0},
      {"typing over the tail keeps completing", box("Male", 1, 3), 'a', false, "Male", 2, 2, true, 0},
      {"a start of several proposes the first listed", box("", 0, 0, kIds), 'o', false, "OP17", 1, 3, true, 0},
      {"a typed entry is proposed before a longer one listed first", box("OP17", 2, 2, kIds), '1', false, "OP1", 3, 0,
       true, 0},
      {"a typed entry is found whatever its case", box("op", 2, 0, kIds), '1', false, "OP1", 3, 0, true, 0},
      {"typing on reaches the longer entry", box("OP1", 3, 0, kIds), '7', false, "OP17", 4, 0, true, 0},
      {"without a selection the key is added at the end", box("Fe", 1, 0), 'm', false, "Female", 3, 3, true, 0},
      {"an empty list keeps nothing", box("", 0, 0, {}), 'a', false, "", 0, 0, true, 0},
      {"an empty list keeps free text", box("", 0, 0, {}), 'a', true, "a", 1, 0, false, 0},
      {"backspace drops the selected tail", box("Male", 1, 3), 8, false, "M", 1, 0, false, 0},
      {"backspace drops the last character wherever the caret is", box("Male", 1, 0), 8, false, "Mal", 3, 0, false, 0},
      {"backspace on an empty box", box("", 0, 0), 8, false, "", 0, 0, false, 0},
      {"Enter passes with the caret at the end", box("Male", 1, 3), 13, false, "Male", 4, 0, false, 13},
      {"Tab is swallowed", box("Male", 1, 3), 9, false, "Male", 1, 0, false, 0},
      {"Escape is swallowed", box("Male", 1, 3), 27, false, "Male", 1, 0, false, 0},
      {"Ctrl+V is swallowed", box("Male", 1, 3), 22, false, "Male", 1, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextBoxState s = c.before;
    // The filter changes the state in place and returns the code to pass on.
    const int result = AutoCompleteKeyPress(s, c.key, c.freeText);
    EXPECT_EQ(result, c.result);
    // The expected state takes box()'s default list, which is harmless because describe() ignores
    // the items.
    TextBoxState expected = box(c.text, c.selStart, c.selLength);
    expected.popupOpen = c.open;
    EXPECT_EQ(describe(s), describe(expected));
  }
}

namespace {

// The box the completion works on: a plain state, and the combo boxes the forms use, with a list
// of their own or a long KeyList behind them, typed into through their key filter.
enum class CompletingBox { State, ComboBox, KeyListBox };

struct Completed {
  QString text;
  // Only the combo boxes' currentIndex and the state's listIndex fill this, so both must count
  // entries from 0 in list order.
  int entry;  // the list entry the text was proposed from; -1 for none
};

// Types the keys one by one into an empty box of the given kind, and returns the text left and the
// entry it came from. '<' stands for Backspace: code 8 for the state, and '\b' typed as a real key
// into the combo box.
Completed typeInto(CompletingBox kind, const QStringList& items, const char* keys) {
  if (kind == CompletingBox::State) {
    TextBoxState s = box("", 0, 0, items);
    for (const char* k = keys; *k; ++k) AutoCompleteKeyPress(s, *k == '<' ? 8 : *k, false);
    // However the keys ran, the selection must end at the end of the text, so completion never
    // leaves unselected text after the caret.
    EXPECT_EQ(s.selStart + s.selLength, s.text.size());
    return {s.text, s.listIndex};
  }
  QWidget window;
  QComboBox combo(&window);
  combo.setEditable(true);
  if (kind == CompletingBox::KeyListBox) {
    auto list = std::make_unique<KeyList>(false);
    // Entries are appended in list order with the values i + 1, so entry i here is item i of the
    // list. ShowKeyList receives the list by move.
    for (qsizetype i = 0; i < items.size(); ++i) list->Append(items[i], i + 1);
    ShowKeyList(&combo, std::move(list));
  } else {
    combo.addItems(items);
    // addItems makes the first item current, so the index is cleared to start empty, as the state
    // does.
    combo.setCurrentIndex(-1);
  }
  // Each key press goes through the completion filter, and the lambda writes the filter's result
  // back into KeyAscii. A result of 0 therefore stops the key before the line edit sees it.
  WireKeyPress(&combo, [&combo](int& KeyAscii) { KeyAscii = AutoCompleteKeyPress(&combo, KeyAscii, false); });
  // The window is shown so that the typed key events reach the combo box.
  window.show();
  QString typed = QString::fromLatin1(keys);
  TypeKeys(combo, typed.replace(u'<', u'\b'));
  const QLineEdit* e = combo.lineEdit();
  // The end of the selection is selectionEnd when text is selected, else the caret position.
  EXPECT_EQ(e->hasSelectedText() ? e->selectionEnd() : e->cursorPosition(), e->text().size());
  // currentIndex is -1 when the text is no list entry, which matches listIndex's "none".
  return {combo.currentText(), combo.currentIndex()};
}

}  // namespace

// The entry proposed is the one that is the text typed in the keys' case, then one that is it in
// another case, then the first that only begins with it; so two items that differ in case alone
// are each reached by typing them whole. The box shows the proposed item in its own case, but the
// next search takes the keys' own. The same rule on every box that completes.
TEST_F(KeyFilters, CompletionTakesTheCaseTypedBeforeAnotherCaseBeforeABeginning) {
  const struct {
    const char* what;
    QStringList items;
    // For example, "cbC<c" types "cb", then 'C', then Backspace, then 'c'.
    const char* keys;  // typed one by one from an empty box; '<' is Backspace
    const char* text;
    int entry;
  } cases[] = {
      {"typed whole in its case, listed second", {"CBC", "cbc"}, "cbc", "cbc", 1},
      {"typed whole in its case, listed first", {"CBC", "cbc"}, "CBC", "CBC", 0},
      {"listed the other way round", {"cbc", "CBC"}, "CBC", "CBC", 1},
      {"in neither case: the first in another case", {"cbc", "CBC"}, "cBc", "cbc", 0},
      {"in another case before one that only begins with it", {"cbc x", "CBC"}, "cbc", "CBC", 1},
      {"in its case before one that only begins with it", {"OP17", "OP1"}, "OP1", "OP1", 1},
      {"a beginning: the first that begins with it, case ignored", {"CBC", "cbc"}, "cb", "CBC", 0},
      {"none in its case: a beginning before one in another case", {"Chest", "cbc x"}, "CBC", "cbc x", 1},
      {"the keys' case kept over Backspace", {"CBC", "cbc"}, "cbC<c", "cbc", 1},
      {"and over the selected tail dropped", {"CBC", "cbc"}, "cb<<bc", "cbc", 1},
      {"a wrong key empties the box: typing begins afresh", {"CBC", "cbc"}, "cbx" "CBC", "CBC", 0},
  };
  // Each case runs on all three kinds of box, so one rule is checked on each.
  for (const CompletingBox kind : {CompletingBox::State, CompletingBox::ComboBox, CompletingBox::KeyListBox})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (kind == CompletingBox::State      ? " (state)"
                                          : kind == CompletingBox::ComboBox ? " (combo box)"
                                                                            : " (combo box over a KeyList)"));
      const Completed done = typeInto(kind, c.items, c.keys);
      EXPECT_EQ(done.text, QString::fromLatin1(c.text));
      EXPECT_EQ(done.entry, c.entry);
    }

  // The box set to another item meanwhile (picked from the list): its own case is the text typed.
  TextBoxState s = box("", 0, 0, {"cbc", "CBC"});
  // "cb" over {"cbc", "CBC"} proposes "cbc", the first entry that begins with it, with the tail
  // "c" selected.
  for (char k : {'c', 'b'}) AutoCompleteKeyPress(s, k, false);
  ASSERT_EQ(s.text, "cbc");
  // These lines set, by hand, what picking "CBC" from the list leaves: its text, the tail 2+1
  // selected, and entry 1.
  s.text = QStringLiteral("CBC");
  s.selStart = 2;
  s.selLength = 1;
  s.listIndex = 1;
  // 'C' over the selected tail makes the search "CBC", taken from the box's text rather than the
  // earlier keys "cb". That finds "CBC" in its own case, so entry 1 stays.
  AutoCompleteKeyPress(s, 'C', false);
  EXPECT_EQ(s.text, "CBC");
  EXPECT_EQ(s.listIndex, 1);
}

TEST_F(KeyFilters, CompletionRemembersTheItemItCameFrom) {
  TextBoxState s = box("", 0, 0);
  // 'f' completes to "Female", entry 1 of the two sexes.
  AutoCompleteKeyPress(s, 'f', false);
  EXPECT_EQ(s.listIndex, 1);
  AutoCompleteKeyPress(s, 8, false);  // "F": a text of its own again
  // Backspace drops the selected tail "emale", leaving the typed "F".
  EXPECT_EQ(s.text, "F");
  EXPECT_EQ(s.listIndex, -1);
}

TEST_F(KeyFilters, NameOnlyPassesLettersAndBackspace) {
  struct Case {
    int key;
    bool passes;
  };
  // Only ASCII letters and Backspace pass. '@', '[', '`' and '{' sit just outside the letter
  // ranges and test their bounds. 0xE9 is a letter outside ASCII and is refused too.
  const Case cases[] = {{'a', true},  {'z', true},  {'A', true},  {'Z', true},  {8, true},
                        {' ', false}, {'-', false}, {'\'', false}, {'1', false}, {13, false},
                        {'@', false}, {'[', false}, {'`', false}, {'{', false}, {0xE9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.key));
    TextBoxState s = box("abc", 1, 0);
    int key = c.key;
    const int result = NameOnlyKeyPress(s, key);
    EXPECT_EQ(result, c.passes ? c.key : 0);
    // The key is taken by reference and set to the result, so the argument and the return agree.
    EXPECT_EQ(key, result);
    EXPECT_EQ(s.selStart, c.passes ? 1 : 3) << "a refused key puts the caret at the end";
    EXPECT_EQ(s.text, "abc");
  }
}

TEST_F(KeyFilters, NumberOnlyPassesDigitsAndOnePoint) {
  struct Case {
    bool decimal;
    const char* text;
    int selStart, selLength;
    int key;
    int result;
    int caretAfter;
  };
  // A refused key moves the caret to the end of the text (2 or 3), except a second point in
  // decimal mode, which leaves the caret where it was.
  const Case cases[] = {
      {false, "12", 0, 0, '0', '0', 0},
      {false, "12", 0, 0, '9', '9', 0},
      {false, "12", 0, 0, 8, 8, 0},
      {false, "12", 0, 0, ':', 0, 2},
      {false, "12", 0, 0, '/', 0, 2},
      {false, "12", 0, 0, '-', 0, 2},
      {false, "12", 0, 0, ' ', 0, 2},
      {false, "12", 0, 0, 13, 0, 2},
      {false, "12", 0, 0, '.', 0, 2},   // no decimals: a point is like any other character
      {false, "1.2", 0, 0, '.', 0, 3},
      {true, "12", 0, 0, '.', '.', 0},
      {true, "12", 0, 0, '5', '5', 0},
      {true, "12", 0, 0, '-', 0, 2},
      {true, "1.2", 0, 0, '.', 0, 0},   // a second point: refused where the caret stands
      {true, "1.2", 1, 1, '.', 0, 1},   // even over the selected point
      {true, "1.2", 0, 0, '7', '7', 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " key " + std::to_string(c.key) + (c.decimal ? " decimal" : ""));
    TextBoxState s = box(c.text, c.selStart, c.selLength);
    int key = c.key;
    // The text is never changed: the filter only decides whether the key goes on, and moves the
    // caret when it refuses.
    const int result = NumberOnlyKeyPress(s, key, c.decimal);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(key, c.result);
    EXPECT_EQ(s.selStart, c.caretAfter);
    EXPECT_EQ(s.text, QString::fromLatin1(c.text));
  }
}

// KeyAsciiOf turns a key event into a KeyAscii code: the character for printable keys, the control
// code for Ctrl+letter, and 0 for keys the filters must not see.
TEST_F(KeyFilters, KeyEventsBecomeKeyAsciiCodes) {
  struct Case {
    const char* what;
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
    int code;
  };
  // Tab and Delete give 0 although they carry text, and Alt+letter gives 0. Ctrl+Z gives 26 with
  // no text at all, so the code is not read from the text alone. A character outside the basic
  // plane becomes '?'.
  const Case cases[] = {
      {"letter", Qt::Key_A, Qt::NoModifier, "a", 'a'},
      {"capital", Qt::Key_A, Qt::ShiftModifier, "A", 'A'},
      {"space", Qt::Key_Space, Qt::NoModifier, " ", 32},
      {"accented letter", Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)), 0xE9},
      {"outside the basic plane", Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\xF0\x9F\x98\x80"), '?'},
      {"backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
      {"return", Qt::Key_Return, Qt::NoModifier, "\r", 13},
      {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
      {"escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", 27},
      {"ctrl+a", Qt::Key_A, Qt::ControlModifier, "\x01", 1},
      {"ctrl+v", Qt::Key_V, Qt::ControlModifier, "\x16", 22},
      {"ctrl+z without text", Qt::Key_Z, Qt::ControlModifier, "", 26},
      {"tab moves the focus", Qt::Key_Tab, Qt::NoModifier, "\t", 0},
      {"delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", 0},
      {"left", Qt::Key_Left, Qt::NoModifier, "", 0},
      {"home", Qt::Key_Home, Qt::NoModifier, "", 0},
      {"end", Qt::Key_End, Qt::NoModifier, "", 0},
      {"insert", Qt::Key_Insert, Qt::ShiftModifier, "", 0},
      {"ctrl+left", Qt::Key_Left, Qt::ControlModifier, "", 0},
      {"alt+letter", Qt::Key_F, Qt::AltModifier, "f", 0},
      {"function key", Qt::Key_F1, Qt::NoModifier, "", 0},
      {"shift alone", Qt::Key_Shift, Qt::ShiftModifier, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The event is built directly and handed to KeyAsciiOf, without being sent to any widget.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.mods, c.text);
    EXPECT_EQ(KeyAsciiOf(&event), c.code);
  }
}
