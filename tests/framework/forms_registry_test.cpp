// The form registry: one instance per form class, a load that runs once, unloading that destroys,
// a load that closes its own form, gActiveForm letting go of a form that has gone, the labels
// of a loaded form showing their text as written, and its boxes showing a value the program puts
// into them from its beginning.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>

#include "framework/vbform.h"
#include "globals.h"
#include "support/fixture.h"
#include "support/input.h"
#include "support/shown_text.h"

namespace {

int gLoads = 0;
int gUnloads = 0;

// A menu form as the menu forms are written: it records itself as the active form in its load.
class frmPlain : public VbForm {
protected:
  void Form_Load() override {
    ++gLoads;
    gActiveForm = this;
  }
  void Form_Unload(int& cancel) override {
    (void)cancel;
    ++gUnloads;
  }
};

// A form whose table is empty: its load unloads it. `recordFirst` says whether it has recorded
// itself in gActiveForm before it closes, or only after (both orders occur among the forms).
class frmEmptyTable : public VbForm {
public:
  static inline bool recordFirst = true;
  static inline int shows = 0;

protected:
  void Form_Load() override {
    ++gLoads;
    if (recordFirst) gActiveForm = this;
    Hide();
    Unload();
    if (!recordFirst) gActiveForm = this;
  }
  void showEvent(QShowEvent* e) override {
    ++shows;
    VbForm::showEvent(e);
  }
};

// A form that refuses to close while an edit is in progress.
class frmBusy : public VbForm {
public:
  bool busy = true;

protected:
  void Form_QueryUnload(int& cancel, int unloadMode) override {
    (void)unloadMode;
    if (busy) cancel = 1;
  }
};

// The labels a form has: one showing a stored value, one inside a frame, a picture, and one its
// load makes. The load puts markup in each text label, as a folder or a name may hold it.
class frmLabels : public VbForm {
public:
  QLabel value{this};
  QFrame frame{this};
  QLabel framed{&frame};
  QLabel picture{this};
  QLabel* madeAtLoad = nullptr;
  bool valueAsWrittenInLoad = false;  // what the load itself measured

protected:
  void Form_Load() override {
    value.setText(QStringLiteral("<h1>BIG</h1>"));
    valueAsWrittenInLoad = DrawsTextAsWritten(value);
    framed.setText(QStringLiteral("<b>Ann</b>"));
    QPixmap red(24, 16);
    red.fill(Qt::red);
    picture.setPixmap(red);
    madeAtLoad = new QLabel(QStringLiteral("<img src=x>"), this);
  }
};

const QString kLongName = QStringLiteral("Venkatalakshmi Ramachandran");
const QString kLongAddress = QStringLiteral("Flat 4, 18 Harbour View Road, near the old market");

// Boxes narrower than the values put into them: a name the load looks up, a patient chosen in an
// editable combo box, a box the load makes, an address the constructor puts in, and a box the
// clerk types in. Each is 90 pixels wide, room for a dozen characters.
class frmValues : public VbForm {
public:
  frmValues() {
    name.setObjectName(QStringLiteral("name"));
    patient.setObjectName(QStringLiteral("patient"));
    address.setObjectName(QStringLiteral("address"));
    typed.setObjectName(QStringLiteral("typed"));
    patient.setEditable(true);
    patient.addItems({kLongName, QStringLiteral("Ravi")});
    int top = 10;
    for (QWidget* box : std::initializer_list<QWidget*>{&typed, &name, &patient, &address}) {
      box->setGeometry(10, top, 90, 24);
      top += 30;
    }
    address.setText(kLongAddress);
  }
  QLineEdit typed{this};  // first in the tab order, so that the form gives it the keyboard
  QLineEdit name{this};
  QComboBox patient{this};
  QLineEdit address{this};
  QLineEdit* madeAtLoad = nullptr;

protected:
  void Form_Load() override {
    Move(0, 0, 3000, 3000);
    name.setText(kLongName);
    patient.setCurrentIndex(0);
    madeAtLoad = new QLineEdit(this);
    madeAtLoad->setObjectName(QStringLiteral("madeAtLoad"));
    madeAtLoad->setGeometry(10, 130, 90, 24);
    madeAtLoad->setText(kLongAddress);
  }
};

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class FormRegistryTest : public HalvionTest {
protected:
  void SetUp() override {
    HalvionTest::SetUp();
    gLoads = gUnloads = 0;
    frmEmptyTable::shows = 0;
    area = std::make_unique<QMdiArea>();
    area->resize(1000, 700);
    area->show();
    SetMdiArea(area.get());
  }
  void TearDown() override {
    HalvionTest::TearDown();
    area.reset();
  }
  std::unique_ptr<QMdiArea> area;
};

TEST_F(FormRegistryTest, OneInstanceLoadedOnceAndShownAgainInFront) {
  frmPlain* first = ShowForm<frmPlain>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(gLoads, 1);
  EXPECT_TRUE(first->isVisible());

  first->Hide();
  EXPECT_FALSE(first->FormWindow()->isVisible());
  frmPlain* again = ShowForm<frmPlain>();
  EXPECT_EQ(again, first);
  EXPECT_EQ(gLoads, 1) << "a second command must not load the form again";
  EXPECT_TRUE(first->FormWindow()->isVisible());
  EXPECT_EQ(area->activeSubWindow(), first->FormWindow());
  EXPECT_EQ(LoadedForm<frmPlain>(), first);
  EXPECT_EQ(area->subWindowList().size(), 1);
}

TEST_F(FormRegistryTest, ChildFormIsAFramelessSubWindowOfTheMdiArea) {
  frmPlain* f = ShowForm<frmPlain>();
  ASSERT_NE(f, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(f->FormWindow());
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->mdiArea(), area.get());
  EXPECT_TRUE(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
  f->Move(1500, 750, 6000, 4500);
  EXPECT_EQ(sub->geometry(), QRect(100, 50, 400, 300));
  EXPECT_EQ(f->size(), QSize(400, 300)) << "the form fills its sub-window";
  EXPECT_EQ(f->Left(), 1500);
  EXPECT_EQ(f->Width(), 6000);
}

TEST_F(FormRegistryTest, UnloadDestroysTheFormAndTheNextCommandLoadsAFreshOne) {
  QPointer<frmPlain> first = ShowForm<frmPlain>();
  ASSERT_TRUE(first);
  EXPECT_EQ(gActiveForm.data(), first.data());

  EXPECT_TRUE(first->Unload());
  EXPECT_EQ(gUnloads, 1);
  EXPECT_EQ(LoadedForm<frmPlain>(), nullptr);
  EXPECT_TRUE(gActiveForm.isNull()) << "gActiveForm must not point at an unloaded form";
  flushDeletes();
  EXPECT_TRUE(first.isNull()) << "an unloaded form is destroyed";
  EXPECT_TRUE(area->subWindowList().isEmpty());

  frmPlain* second = ShowForm<frmPlain>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(gLoads, 2);
  EXPECT_TRUE(UnloadForm<frmPlain>());
  EXPECT_TRUE(UnloadForm<frmPlain>()) << "unloading a form that is not loaded does nothing";
  EXPECT_EQ(gUnloads, 2);
}

TEST_F(FormRegistryTest, ALoadThatUnloadsItsFormEndsClosedAndIsNeverShown) {
  for (bool recordFirst : {true, false}) {
    SCOPED_TRACE(recordFirst ? "recorded before closing" : "recorded after closing");
    frmEmptyTable::recordFirst = recordFirst;
    gLoads = 0;
    frmEmptyTable::shows = 0;

    EXPECT_EQ(ShowForm<frmEmptyTable>(), nullptr);
    EXPECT_EQ(gLoads, 1);
    EXPECT_EQ(frmEmptyTable::shows, 0);
    EXPECT_EQ(LoadedForm<frmEmptyTable>(), nullptr);
    EXPECT_TRUE(gActiveForm.isNull());
    flushDeletes();
    EXPECT_TRUE(area->subWindowList().isEmpty());
  }
}

TEST_F(FormRegistryTest, ActiveFormEmptiesWhenItsFormIsDestroyedAnyWay) {
  frmPlain* f = ShowForm<frmPlain>();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(gActiveForm.data(), f);
  delete f->FormWindow();  // the MDI area's own close, say
  EXPECT_TRUE(gActiveForm.isNull());
  EXPECT_EQ(LoadedForm<frmPlain>(), nullptr);
  EXPECT_NE(ShowForm<frmPlain>(), nullptr) << "a fresh instance is made";
}

TEST_F(FormRegistryTest, CancelledUnloadKeepsTheForm) {
  frmBusy* f = ShowForm<frmBusy>();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->Unload());
  EXPECT_EQ(LoadedForm<frmBusy>(), f);
  EXPECT_FALSE(f->FormWindow()->close()) << "the window's own close asks the form too";
  EXPECT_TRUE(f->FormWindow()->isVisible());
  f->busy = false;
  EXPECT_TRUE(f->Unload());
  EXPECT_EQ(LoadedForm<frmBusy>(), nullptr);
}

TEST_F(FormRegistryTest, EveryLabelOfALoadedFormShowsItsTextAsWrittenAndPicturesStay) {
  frmLabels* f = ShowForm<frmLabels>();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->valueAsWrittenInLoad) << "the load already lays the value out as written";
  f->value.setText(QStringLiteral("<i>Later</i>"));  // a value shown after the load
  const struct {
    const char* which;
    QLabel* label;
    const char* text;
  } cases[] = {
      {"a member", &f->value, "<i>Later</i>"},
      {"a member inside a frame", &f->framed, "<b>Ann</b>"},
      {"a label the load made", f->madeAtLoad, "<img src=x>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.which);
    ASSERT_NE(c.label, nullptr);
    EXPECT_EQ(c.label->text(), QLatin1String(c.text));
    EXPECT_EQ(c.label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(DrawsTextAsWritten(*c.label));
  }
  EXPECT_EQ(f->picture.pixmap().size(), QSize(24, 16));
  EXPECT_EQ(f->picture.pixmap().toImage().pixelColor(3, 3), QColor(Qt::red));
  EXPECT_EQ(f->picture.sizeHint(), QSize(24, 16));
}

// A text dragged from another program over the box, near its right edge, and dropped there or
// taken away again.
void DragOver(QLineEdit& box, const QString& text, bool drop) {
  QMimeData dragged;
  dragged.setText(text);
  const QPoint at(box.width() - 8, box.height() / 2);
  QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&box, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&box, &move);
  if (drop) {
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &dropped);
  } else {
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&box, &leave);
  }
  QCoreApplication::processEvents();
}

// The form shown, in front, and its window active, so that Tab and the focus work as at the desk.
frmValues* showValues() {
  frmValues* f = ShowForm<frmValues>();
  if (!f) return nullptr;
  QApplication::setActiveWindow(f->window());
  return QTest::qWaitForWindowActive(f->window()) ? f : nullptr;
}

TEST_F(FormRegistryTest, EveryBoxShowsAValueTheProgramPutsIntoItFromItsBeginning) {
  frmValues* f = showValues();
  ASSERT_NE(f, nullptr);
  const struct {
    const char* which;
    std::function<QLineEdit*()> box;
    std::function<void()> set;  // after the load; none: as the form was made and loaded
  } cases[] = {
      {"a box its constructor filled", [f] { return &f->address; }, nullptr},
      {"a box its load filled", [f] { return &f->name; }, nullptr},
      {"an entry its load chose in an editable combo box", [f] { return f->patient.lineEdit(); }, nullptr},
      {"a box its load made and filled", [f] { return f->madeAtLoad; }, nullptr},
      {"another value later", [f] { return &f->name; }, [f] { f->name.setText(kLongAddress); }},
      {"the value it shows, set again", [f] { return &f->name; }, [f] { f->name.setText(f->name.text()); }},
      {"a text set in an editable combo box", [f] { return f->patient.lineEdit(); },
       [f] { f->patient.setEditText(kLongAddress); }},
      {"an entry chosen in code", [f] { return f->patient.lineEdit(); },
       [f] {
         f->patient.setCurrentIndex(1);
         f->patient.setCurrentIndex(0);
       }},
      {"a box a text was dragged over and away from", [f] { return f->madeAtLoad; },
       [f] {
         DragOver(*f->madeAtLoad, QStringLiteral("Pala"), false);
         f->madeAtLoad->setText(kLongName);
       }},
      {"a box a text was dropped into", [f] { return f->madeAtLoad; },
       [f] {
         DragOver(*f->madeAtLoad, QStringLiteral("Pala"), true);
         f->madeAtLoad->setText(kLongName);
       }},
      {"a box the clerk typed in and left, filled by the program", [f] { return &f->typed; },
       [f] {
         TypeKeys(f->typed, "Ravi Shankar of Pala");
         Click(f->name);
         f->typed.setText(kLongName);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.which);
    if (c.set) c.set();
    QLineEdit* box = c.box();
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->hasFocus());
    EXPECT_TRUE(ShowsItsBeginning(*box));
  }
}

TEST_F(FormRegistryTest, WhatTheClerkDoesInABoxLeavesTheCaretWhereTheKeysAndThePointerPutIt) {
  frmValues* f = showValues();
  ASSERT_NE(f, nullptr);

  // Typed: each key goes in at the caret, which follows it to the end.
  TypeKeys(f->typed, "Ravi Shankar of Pala");
  EXPECT_EQ(f->typed.text(), "Ravi Shankar of Pala");
  EXPECT_EQ(f->typed.cursorPosition(), f->typed.text().size());
  // A text the program puts into the box the clerk is in: Qt's caret, at its end.
  f->typed.setText(kLongName);
  EXPECT_EQ(f->typed.cursorPosition(), kLongName.size());

  // Tab into a box the program filled: the whole value is selected, ready to be typed over.
  ASSERT_EQ(f->typed.nextInFocusChain(), &f->name);
  PressKey(f->typed, Qt::Key_Tab);
  ASSERT_TRUE(f->name.hasFocus());
  EXPECT_EQ(f->name.selectedText(), kLongName);
  TypeKeys(f->name, "Anil");
  EXPECT_EQ(f->name.text(), "Anil");

  // A click puts the caret where it lands, and the next key goes there.
  f->address.setText(kLongName);
  const int landed = f->address.cursorPositionAt(f->address.rect().center());
  ASSERT_GT(landed, 0);
  Click(f->address);
  ASSERT_TRUE(f->address.hasFocus());
  EXPECT_EQ(f->address.cursorPosition(), landed);
  TypeKeys(f->address, "x");
  EXPECT_EQ(f->address.text(), QString(kLongName).insert(landed, u'x'));

  // A text dragged from elsewhere and dropped behind the value of a box the clerk is not in goes
  // in there, and the caret stays behind it.
  f->madeAtLoad->setText(QStringLiteral("Pala"));
  ASSERT_FALSE(f->madeAtLoad->hasFocus());
  DragOver(*f->madeAtLoad, QStringLiteral(" East"), true);
  EXPECT_EQ(f->madeAtLoad->text(), "Pala East");
  EXPECT_EQ(f->madeAtLoad->cursorPosition(), f->madeAtLoad->text().size());
}

}  // namespace
