#include "support/input.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegion>
#include <QTest>
#include <QWindow>

#include "framework/imagebutton.h"

namespace {

std::string nameOf(const QWidget& widget) { return widget.objectName().toStdString(); }

// The window system gives the clerk's window the keyboard before a press reaches it (a box that
// closed leaves it to whoever is next on the offscreen platform); nothing behind a modal box and
// no dropped-down list is raised that way.
void bringWindowForward(QWidget& widget) {
  QWidget* window = widget.window();
  if (QApplication::activeModalWidget() || (window->windowType() & Qt::Popup) == Qt::Popup) return;
  if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
}

// What the gesture posted (a look-up once the focus has moved, a step after a key) runs before
// the next gesture, as between two presses of the clerk.
void runPosted() { QCoreApplication::sendPostedEvents(); }

void keyClick(QWidget* box, char c) {
  QTest::keyClick(box, c);
  runPosted();
}


// The text part the clerk selects before typing over it; none for a box without one.
void selectWholeText(QWidget& box) {
  if (auto* combo = qobject_cast<QComboBox*>(&box)) {
    if (combo->lineEdit()) combo->lineEdit()->selectAll();
  } else if (auto* line = qobject_cast<QLineEdit*>(&box)) {
    line->selectAll();
  } else if (auto* text = qobject_cast<QPlainTextEdit*>(&box)) {
    text->selectAll();
  } else {
    ADD_FAILURE() << nameOf(box) << " has no text to type over";
  }
}

void clickIndicator(QAbstractButton& button) {
  ASSERT_TRUE(button.isVisible()) << nameOf(button) << " is not shown";
  bringWindowForward(button);
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
  runPosted();
}

bool hasTextToClear(QWidget& box) {
  auto* combo = qobject_cast<QComboBox*>(&box);
  return !combo || combo->lineEdit();
}

}  // namespace

namespace {

// Where on the widget a click aims: the centre of its visible shape.
QPoint aimWithin(const QWidget& widget) {
  if (qobject_cast<const ImageButton*>(&widget)) {
    const QRegion shape = widget.mask();
    if (!shape.isEmpty()) return shape.begin()->center();
  }
  return widget.rect().center();
}

}  // namespace

void Click(Target<QWidget> target) {
  auto* widget = target.get();
  ASSERT_NE(widget, nullptr);
  ASSERT_TRUE(widget->isVisible()) << nameOf(*widget) << " is not shown";
  bringWindowForward(*widget);
  QTest::mouseClick(widget, Qt::LeftButton, {}, aimWithin(*widget));
  runPosted();
}

void ClickScreenAt(QPoint global) {
  QWidget* under = QApplication::widgetAt(global);
  ASSERT_NE(under, nullptr) << "nothing on the screen there";
  QWindow* window = under->window()->windowHandle();
  ASSERT_NE(window, nullptr);
  bringWindowForward(*under);
  QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(global));
  runPosted();
}

QPoint AimAt(Target<QWidget> target) {
  auto* widget = target.get();
  EXPECT_NE(widget, nullptr);
  if (!widget) return {};
  EXPECT_TRUE(widget->isVisible()) << nameOf(*widget) << " is not shown";
  return widget->mapToGlobal(aimWithin(*widget));
}

void ChooseOption(Target<QRadioButton> option) {
  auto* button = option.get();
  ASSERT_NE(button, nullptr);
  clickIndicator(*button);
}
void Tick(Target<QCheckBox> box) {
  auto* button = box.get();
  ASSERT_NE(button, nullptr);
  clickIndicator(*button);
}

namespace {

// The keyboard goes to a box the clerk can see, in a window in front. False when the box went
// meanwhile: the focus it took started a look-up whose box the form was closed under.
bool takeKeyboard(QWidget& box) {
  const QPointer<QWidget> alive = &box;
  bringWindowForward(box);
  if (alive) box.setFocus();
  if (alive) runPosted();
  return !alive.isNull();
}

// One key at a time, what each posted running before the next; a box that went with its form
// under a box one of them raised takes no more.
void typeInto(QWidget* box, const QString& text) {
  const QPointer<QWidget> alive = box;
  for (const QChar c : text) {
    if (!alive) return;
    keyClick(box, c.toLatin1());
  }
}

}  // namespace

void TypeKeys(Target<QWidget> target, const QString& text) {
  auto* box = target.get();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isVisible()) << nameOf(*box) << " is not shown";
  if (takeKeyboard(*box)) typeInto(box, text);
}

void TypeOver(Target<QWidget> target, const QString& text) {
  auto* box = target.get();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isVisible()) << nameOf(*box) << " is not shown";
  if (!takeKeyboard(*box)) return;
  const QPointer<QWidget> alive = box;
  if (hasTextToClear(*box)) {
    selectWholeText(*box);
    QTest::keyClick(box, Qt::Key_Backspace);
    runPosted();
  }
  if (alive) typeInto(box, text);
}

void TypeCharacters(Target<QWidget> target, const QString& text) {
  auto* box = target.get();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isVisible()) << nameOf(*box) << " is not shown";
  if (!takeKeyboard(*box)) return;
  const QPointer<QWidget> alive = box;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString ch = text.mid(i, n);
    i += n - 1;
    const bool ownKey = ch.size() == 1 && ch[0].unicode() < 128 && ch[0].isLetterOrNumber();
    const Qt::Key key = ownKey ? Qt::Key(ch[0].toUpper().unicode()) : Qt::Key_unknown;
    if (!alive) return;
    QTest::sendKeyEvent(QTest::Click, box, key, ch, Qt::NoModifier);
    runPosted();
  }
}

void TypeAtFocus(const QString& text) {
  for (const QChar c : text) {
    QWidget* list = QApplication::activePopupWidget();
    QWidget* to = list && list->focusWidget() ? list->focusWidget() : QApplication::focusWidget();
    ASSERT_NE(to, nullptr) << "nothing has the keyboard";
    keyClick(to, c.toLatin1());
  }
}

void PressKey(Target<QWidget> target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  auto* widget = target.get();
  ASSERT_NE(widget, nullptr);
  ASSERT_TRUE(widget->isVisible()) << nameOf(*widget) << " is not shown";
  if (!takeKeyboard(*widget)) return;
  // QTest's click releases only a widget still there: a key may close the form it was pressed on.
  QTest::keyClick(widget, key, modifiers);
  runPosted();
}

void Paste(Target<QWidget> box) { PressKey(box, Qt::Key_Insert, Qt::ShiftModifier); }

void PickEntry(Target<QComboBox> target, int index) {
  auto* combo = target.get();
  ASSERT_NE(combo, nullptr);
  ASSERT_TRUE(combo->isVisible()) << nameOf(*combo) << " is not shown";
  ASSERT_TRUE(index >= 0 && index < combo->count()) << nameOf(*combo) << " has no entry " << index;
  ASSERT_TRUE(takeKeyboard(*combo)) << "the box went when it took the keyboard";
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  const QRect entry = list->visualRect(list->model()->index(index, combo->modelColumn()));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
  ASSERT_FALSE(list->window()->isVisible()) << "the list stayed dropped down";
  runPosted();
}
void PickEntry(Target<QComboBox> target, const QString& text) {
  auto* combo = target.get();
  ASSERT_NE(combo, nullptr);
  const int index = combo->findText(text, Qt::MatchExactly);
  ASSERT_GE(index, 0) << nameOf(*combo) << " lists no " << text.toStdString();
  PickEntry(*combo, index);
}

void PickDate(Target<QDateEdit> target, const QDate& date) {
  auto* picker = target.get();
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(picker->isVisible()) << nameOf(*picker) << " is not shown";
  bringWindowForward(*picker);
  picker->setDate(date);
  runPosted();
}

void PickEntry(Target<QListWidget> target, const QString& text) {
  auto* list = target.get();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isVisible()) << nameOf(*list) << " is not shown";
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << text.toStdString();
  bringWindowForward(*list);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
  runPosted();
}
