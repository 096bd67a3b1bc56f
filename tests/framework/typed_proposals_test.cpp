// The list of what the keys propose beside a completing box: where it may lie (over the form's
// background and captions, and the main window's empty area beside the form, never over nor within
// eight pixels of another control), which place it takes, what it says when more entries begin with
// the text than it lists, that it picks only a row the box still holds as it was listed, and that
// it is gone, and picks nothing, once the focus has left the box.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QWindow>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <set>

#include "billing/inpatient/frmInBill.h"
#include "billing/labxray/testbillform.h"
#include "billing/outpatient/frmBill.h"
#include "billing/outpatient/frmCancelBill.h"
#include "framework/keyfilters.h"
#include "framework/mainmenus.h"
#include "framework/typedproposals.h"
#include "framework/vbform.h"
#include "globals.h"
#include "shell/dispatch.h"
#include "shell/main_support.h"
#include "support/fixture.h"
#include "support/input.h"

namespace {

// The background the list leaves between itself and any control but its own box.
constexpr int kMargin = 8;

QRect rectIn(const QWidget* host, const QWidget* w) { return QRect(w->mapTo(host, QPoint(0, 0)), w->size()); }

// The pixels of background between two rectangles, along the way they lie apart (the wider, where
// they lie apart both ways); 0 where they touch, less where they overlap.
int gapBetween(const QRect& a, const QRect& b) {
  return std::max({b.left() - a.right() - 1, a.left() - b.right() - 1, b.top() - a.bottom() - 1,
                   a.top() - b.bottom() - 1});
}

using CaptionTest = std::function<bool(const QWidget*)>;

// The controls of the list's window: every widget shown, but the list, the box and the frames the
// box stands in, the background pictures (which let the mouse through) and the labels `isCaption`
// calls captions.
QList<const QWidget*> controlsBeside(const TypedProposals& typed, const QComboBox* box, const CaptionTest& isCaption) {
  const QListView* list = typed.View();
  QList<const QWidget*> controls;
  for (const QWidget* w : list->parentWidget()->findChildren<QWidget*>()) {
    if (w == list || list->isAncestorOf(w) || w == box || box->isAncestorOf(w) || w->isAncestorOf(box) ||
        w->isWindow() || !w->isVisible() || w->testAttribute(Qt::WA_TransparentForMouseEvents) || isCaption(w))
      continue;
    controls << w;
  }
  return controls;
}

QString nameOf(const QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  return QStringLiteral("%1 %2 \"%3\"")
      .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), label ? label->text() : QString());
}

// What the list lies over, or comes within kMargin pixels of, that it may not: the controls of
// its window (captions by `isCaption`) with the gap left to each; and "(off the ground)" where it
// reaches past the form, or, for a form standing in the main window's area, past that area.
QStringList controlsNear(const TypedProposals& typed, const QComboBox* box, const CaptionTest& isCaption = IsCaption) {
  const QListView* list = typed.View();
  QWidget* host = list->parentWidget();
  const QRect at = rectIn(host, list);
  QStringList near;
  const QWidget* form = box;
  while (form && !qobject_cast<const VbForm*>(form)) form = form->parentWidget();
  QRegion ground(form ? rectIn(host, form) : host->rect());
  if (const QMdiArea* area = MdiArea(); area && area->isAncestorOf(box)) ground += rectIn(host, area->viewport());
  if (!(QRegion(at) - ground).isEmpty()) near << QStringLiteral("(off the ground)");
  for (const QWidget* w : controlsBeside(typed, box, isCaption))
    if (const int gap = gapBetween(at, rectIn(host, w)); gap < kMargin)
      near << QStringLiteral("%1 %2 px away").arg(nameOf(w)).arg(gap);
  return near;
}

// The contrast of two colours by the web's accessibility guidelines: from 1 (the same) to 21
// (black on white); text wants 4.5, large text and marks 3.
double contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colours a row of the list is drawn in: its ground, at the row's right end, and its ink, the
// colour that stands out most from the ground. The list is drawn eight times as large, so that its
// letters' cores are drawn in their own colour rather than blended with the ground at the edges.
struct Drawn {
  QColor ground, ink;
};
Drawn drawnRow(const QListView& list, int row) {
  constexpr int kScale = 8;
  QImage drawn(list.viewport()->size() * kScale, QImage::Format_RGB32);
  drawn.setDevicePixelRatio(kScale);
  list.viewport()->render(&drawn);
  const QRect r = list.visualRect(list.model()->index(row, 0));
  const QRect at(r.topLeft() * kScale, r.size() * kScale);
  Drawn colours{drawn.pixelColor(at.right() - 1, at.center().y()), {}};
  colours.ink = colours.ground;
  for (int y = at.top(); y <= at.bottom(); ++y)
    for (int x = at.left(); x <= at.right(); ++x)
      if (const QColor c = drawn.pixelColor(x, y); contrast(c, colours.ground) > contrast(colours.ink, colours.ground))
        colours.ink = c;
  return colours;
}

// The entries the list draws cut short: each whose text is wider than the room the style gives
// the text of its row, or whose row the list does not show whole.
QStringList cutShort(const TypedProposals& typed) {
  const QListView* view = typed.View();
  QStringList cut;
  for (int row = 0; row < view->model()->rowCount(); ++row) {
    const QModelIndex index = view->model()->index(row, 0);
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.font = view->font();
    option.fontMetrics = QFontMetrics(view->font());
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = index.data().toString();
    option.rect = view->visualRect(index);
    const QRect text = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    if (option.fontMetrics.horizontalAdvance(option.text) > text.width() || !view->viewport()->rect().contains(option.rect))
      cut << option.text;
  }
  return cut;
}

QStringList listedRows(const TypedProposals& typed) {
  QStringList rows;
  const QAbstractItemModel* model = typed.View()->model();
  for (int row = 0; row < model->rowCount(); ++row) rows << model->index(row, 0).data().toString();
  return rows;
}

// A window of its own with one completing box, its caption left of it and a box below it where
// the clerk goes next.
struct Desk {
  QWidget window;
  QLabel caption{QStringLiteral("Dr Name"), &window};
  QComboBox box{&window};
  QLineEdit next{&window};
  QLabel below{QStringLiteral("Fees"), &window};
  int activations = 0;

  explicit Desk(int roomBelow) {
    window.resize(420, 320);
    caption.setGeometry(10, 40, 80, 22);
    box.setGeometry(100, 40, 200, 22);
    box.setEditable(true);
    for (int i = 1; i <= 12; ++i) box.addItem(QStringLiteral("Dr Anil %1").arg(i, 2, 10, QLatin1Char('0')));
    box.addItem(QStringLiteral("Dr Bina"));
    box.setCurrentIndex(-1);
    // Right of the box and over it the window holds captions, so the list can only go below.
    auto* right = new QLabel(QStringLiteral("Date"), &window);
    right->setGeometry(301, 0, 119, 320);
    auto* over = new QLabel(QStringLiteral("Bill Number"), &window);
    over->setGeometry(0, 0, 301, 39);
    next.setGeometry(100, 63 + roomBelow, 200, 22);
    below.setGeometry(10, 63 + roomBelow, 80, 22);
    QComboBox* combo = &box;
    WireKeyPress(combo, [combo](int& KeyAscii) { KeyAscii = AutoCompleteKeyPress(combo, KeyAscii, false); });
    QObject::connect(&box, &QComboBox::activated, [this] { ++activations; });
    window.show();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowActive(&window);
  }
};

class TypedProposalsTest : public HalvionTest {};

TEST_F(TypedProposalsTest, MoreEntriesThanListedAreSaidToFollowOnARowThatIsNoEntry) {
  const struct {
    const char* what;
    int roomBelow;     // pixels between the box and the next box
    QString typed;
    int matching;      // entries that begin with it
    bool fitsAll;      // the room takes every one of them
  } cases[] = {
      {"room for all", 230, QStringLiteral("Dr B"), 1, true},
      {"more than the rows", 230, QStringLiteral("Dr A"), 12, false},
      {"less room than entries", 60, QStringLiteral("Dr A"), 12, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Desk desk(c.roomBelow);
    TypeKeys(&desk.box, c.typed);
    const TypedProposals* typed = TypedProposalsOf(&desk.box);
    ASSERT_NE(typed, nullptr);
    ASSERT_TRUE(typed->IsShown());
    EXPECT_FALSE(desk.box.view()->isVisible()) << "typing dropped the box's own list";
    EXPECT_EQ(typed->Placed(), TypedProposals::Place::Below);
    EXPECT_EQ(controlsNear(*typed, &desk.box).join(u','), QString());

    const QStringList entries = typed->Entries();
    const QStringList rows = listedRows(*typed);
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_LE(entries.size(), TypedProposals::kRows);
    EXPECT_EQ(entries.front(), desk.box.currentText());
    EXPECT_EQ(typed->ShowsMore(), !c.fitsAll);
    if (c.fitsAll) {
      EXPECT_EQ(entries.size(), c.matching);
      EXPECT_EQ(rows, entries);
      continue;
    }
    EXPECT_LT(entries.size(), c.matching);
    EXPECT_EQ(rows.size(), entries.size() + 1);
    EXPECT_EQ(rows.back(), TypedProposals::kMore);
    // It is plain to see on the list's ground, and greyer than an entry.
    const Drawn dots = drawnRow(*typed->View(), int(rows.size()) - 1);
    const Drawn entry = drawnRow(*typed->View(), 1);
    EXPECT_GE(contrast(dots.ink, dots.ground), 3.0)
        << dots.ink.name().toStdString() << " on " << dots.ground.name().toStdString();
    EXPECT_LT(contrast(dots.ink, dots.ground), contrast(entry.ink, entry.ground));

    // The row of more is no entry: Down stops at the last entry, and a click on it picks nothing.
    for (int i = 0; i < TypedProposals::kRows + 2; ++i) PressKey(&desk.box, Qt::Key_Down);
    EXPECT_EQ(desk.box.currentText(), entries.back());
    // Each Down that moved was the box's Click, as an arrow in its own list.
    const int stepped = desk.activations;
    EXPECT_EQ(stepped, entries.size() - 1);
    const QListView* list = typed->View();
    const QRect more = list->visualRect(list->model()->index(int(rows.size()) - 1, 0));
    ClickScreenAt(list->viewport()->mapToGlobal(more.center()));
    EXPECT_EQ(desk.box.currentText(), entries.back());
    EXPECT_EQ(desk.activations, stepped);

    // A click on an entry is a pick, as one on the box's own list was: the box's Click runs.
    const QRect first = list->visualRect(list->model()->index(0, 0));
    ClickScreenAt(list->viewport()->mapToGlobal(first.center()));
    EXPECT_EQ(desk.box.currentText(), entries.front());
    EXPECT_EQ(desk.activations, stepped + 1);
    EXPECT_FALSE(typed->IsShown());
  }
}

TEST_F(TypedProposalsTest, WhereNoPlaceIsClearNothingIsListedAndTheBoxStillCompletes) {
  Desk desk(3);  // the next box right under this one: no row fits anywhere
  TypeKeys(&desk.box, QStringLiteral("Dr B"));
  EXPECT_EQ(desk.box.currentText(), QStringLiteral("Dr Bina"));
  const TypedProposals* typed = TypedProposalsOf(&desk.box);
  ASSERT_NE(typed, nullptr);
  EXPECT_FALSE(typed->IsShown());
  EXPECT_FALSE(desk.box.view()->isVisible());
}

TEST_F(TypedProposalsTest, TheListClosesAsTheFocusLeavesAndAClickWhereItLayPicksNothing) {
  Desk desk(230);
  TypeKeys(&desk.box, QStringLiteral("Dr A"));
  const TypedProposals* typed = TypedProposalsOf(&desk.box);
  ASSERT_TRUE(typed && typed->IsShown());
  const QPoint lay = typed->View()->viewport()->mapToGlobal(
      typed->View()->visualRect(typed->View()->model()->index(1, 0)).center());
  const QString proposed = desk.box.currentText();

  // One click on the next box: it has the focus, the box keeps what the keys put in it.
  ClickScreenAt(desk.next.mapToGlobal(desk.next.rect().center()));
  EXPECT_TRUE(desk.next.hasFocus());
  EXPECT_EQ(desk.box.currentText(), proposed);
  EXPECT_FALSE(typed->IsShown());

  // A list left open there would still pick the entry under the next click.
  ClickScreenAt(lay);
  EXPECT_EQ(desk.box.currentText(), proposed);
  EXPECT_EQ(desk.activations, 0);
}

TEST_F(TypedProposalsTest, AnEntryWhoseRowTheBoxNoLongerHoldsAsListedIsNeitherSteppedToNorPicked) {
  // The box's list is read again while the list beside it is shown: its rows are no longer those
  // the entries were listed from.
  const struct {
    const char* what;
    std::function<void(QComboBox&)> readAgain;
  } cases[] = {
      {"a doctor put before them", [](QComboBox& box) { box.insertItem(0, QStringLiteral("Dr Aaron")); }},
      {"a listed doctor gone", [](QComboBox& box) { box.removeItem(1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Desk desk(230);
    TypeKeys(&desk.box, QStringLiteral("Dr A"));
    const TypedProposals* typed = TypedProposalsOf(&desk.box);
    ASSERT_TRUE(typed && typed->IsShown());
    ASSERT_GE(typed->Entries().size(), 3);
    const QString proposed = desk.box.currentText();
    c.readAgain(desk.box);
    ASSERT_EQ(desk.box.currentText(), proposed);

    PressKey(&desk.box, Qt::Key_Down);
    EXPECT_EQ(desk.box.currentText(), proposed);
    EXPECT_EQ(desk.activations, 0);

    const QListView* list = typed->View();
    ClickScreenAt(list->viewport()->mapToGlobal(list->visualRect(list->model()->index(2, 0)).center()));
    EXPECT_EQ(desk.box.currentText(), proposed);
    EXPECT_EQ(desk.activations, 0);
  }
}

// A window of its own with one completing box, a caption right under it, and what else the case
// puts around it; the box lists at most eight of its doctors.
struct Bench {
  QWidget window;
  QComboBox box{&window};
  QLabel caption{QStringLiteral("Fees"), &window};
  std::vector<std::unique_ptr<QWidget>> around;

  explicit Bench(const QList<QRect>& controls) {
    window.resize(420, 320);
    box.setGeometry(100, 40, 200, 22);
    box.setEditable(true);
    for (int i = 1; i <= 12; ++i) box.addItem(QStringLiteral("Dr Anil %1").arg(i, 2, 10, QLatin1Char('0')));
    box.setCurrentIndex(-1);
    caption.setGeometry(100, 70, 200, 22);
    MarkAsCaption(&caption);
    for (const QRect& r : controls) {
      around.push_back(std::make_unique<QLineEdit>(&window));
      around.back()->setGeometry(r);
    }
    QComboBox* combo = &box;
    WireKeyPress(combo, [combo](int& KeyAscii) { KeyAscii = AutoCompleteKeyPress(combo, KeyAscii, false); });
    window.show();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowActive(&window);
  }
};

TEST_F(TypedProposalsTest, OfThePlacesThatListAsManyEntriesTheListTakesOneThatHidesNoCaption) {
  const struct {
    const char* what;
    QList<QRect> controls;
    bool overCaption;
  } cases[] = {
      // Under the box the list would hide the caption; right of it, nothing.
      {"room right of the box", {}, false},
      // Boxes left and right of it: over it there is room for one entry, under it for all eight.
      {"room under the box alone", {QRect(0, 0, 90, 320), QRect(310, 0, 110, 320)}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bench bench(c.controls);
    TypeKeys(&bench.box, QStringLiteral("Dr A"));
    const TypedProposals* typed = TypedProposalsOf(&bench.box);
    ASSERT_TRUE(typed && typed->IsShown());
    EXPECT_EQ(typed->Entries().size(), TypedProposals::kRows);
    EXPECT_EQ(rectIn(&bench.window, typed->View()).intersects(bench.caption.geometry()), c.overCaption);
    const auto isCaption = [&bench](const QWidget* w) { return w == &bench.caption; };
    EXPECT_EQ(controlsNear(*typed, &bench.box, isCaption).join(u','), QString());
  }
}

// Every form the menus open, every completing box on it, a start typed: wherever the list is
// shown it lies over nothing of the form but its background and captions, a margin of background
// left to every control but its box, every entry whole.
class EveryFormTest : public HalvionTest {
protected:
  void SetUp() override {
    HalvionTest::SetUp();
    exec("INSERT INTO SettingDrDetails (DoctorID, FirstName) VALUES ('Dr Meera', 'Meera'), ('Dr Anand', 'Anand'),"
         " ('Dr Mini', 'Mini'), ('Dr Rekha', 'Rekha')");
    for (int i = 1; i <= 13; ++i) {
      exec(QStringLiteral("INSERT INTO SettingsOutPatient (EmployeeID, FirstName, Sex, Age) VALUES ('OP%1', 'Name%1', "
                          "'Female', '41')")
               .arg(i));
      exec(QStringLiteral("INSERT INTO SettingsInPatient (EmployeeID, FirstName, Sex, Age, Discharged) "
                          "VALUES ('IP%1', 'Name%1', 'Male', '60', 'No')")
               .arg(i));
    }
    exec("INSERT INTO SettingsLab VALUES ('Blood Sugar', '120'), ('Bilirubin', '90'), ('CBC', '150')");
    exec("INSERT INTO SettingsXRay VALUES ('Chest', '300', '200'), ('Chest PA', '350', '250')");
    exec("INSERT INTO SettingsConsultant VALUES ('2026-12-01', 'Dr Meera', '300', 'OP1')");
    for (const char* bills : {"OutPatientPrintDetails", "InPatientPrintDetails", "LabPrintDetails", "XRayPrintDetails"})
      for (int i = 1; i <= 12; ++i)
        exec(QStringLiteral("INSERT INTO %1 (BillNo, Date, total, patientName, patientid, BillDelete) "
                            "VALUES (%2, '2026-12-10', '100', 'Name1', 'OP1', 'Available')")
                 .arg(QString::fromLatin1(bills))
                 .arg(i));
    for (const char* counter : {"SettingsOutBillNo", "SettingsInBillNo", "SettingsLabBillNo", "SettingsXRayBillNo"})
      exec(QStringLiteral("UPDATE %1 SET BillNo = 12").arg(QString::fromLatin1(counter)));
    gCon = openDb();
    gUserName = QStringLiteral("tumbo");
    boxes().allowAny(vbNo);
  }
  void TearDown() override {
    ResetForms();
    ClearMainMenuHooks();
    HalvionTest::TearDown();
  }
};

TEST_F(EveryFormTest, TheListOfWhatTheKeysProposeKeepsClearOfEveryControlOfTheFormAndCutsNoEntry) {
  std::set<FormOpener> seen;
  int shown = 0;
  for (const MenuCommand& command : MainWindowCommands()) {
    if (!command.open || !seen.insert(command.open).second) continue;
    SCOPED_TRACE(command.command);
    command.open();
    QApplication::processEvents();
    VbForm* form = qobject_cast<VbForm*>(gActiveForm.data());
    if (!form) continue;
    QApplication::setActiveWindow(form->FormWindow());
    for (QComboBox* box : form->findChildren<QComboBox*>()) {
      if (!box->isVisible() || !box->isEnabled() || !box->isEditable() || box->count() == 0) continue;
      const QString start = box->itemText(0).left(1);
      SCOPED_TRACE(box->objectName().toStdString() + " \"" + start.toStdString() + "\"");
      TypeOver(box, start);
      const TypedProposals* typed = TypedProposalsOf(box);
      EXPECT_FALSE(box->view()->isVisible()) << "typing dropped the box's own list";
      if (!typed || !typed->IsShown()) continue;
      ++shown;
      EXPECT_EQ(controlsNear(*typed, box).join(u','), QString());
      EXPECT_EQ(cutShort(*typed).join(u','), QString());
      box->setEditText(QString());
    }
    form->Unload();
    QApplication::processEvents();
  }
  // The bill forms' patient boxes, the cancellations' numbers, the record forms' keys, ...
  EXPECT_GE(shown, 10) << "the list was hardly ever shown: the test looked at nothing";
}

// The bill forms' boxes that complete, over lists whose entries differ in length, on a form of its
// own and on one standing in the main window: each lists what the keys propose as the clerk types,
// every entry whole, over nothing but the form's background, its captions and the main window's
// empty area, and so far from every other control that a click a few pixels short of one lands on
// nothing and leaves the box as the keys left it.
struct BillBox {
  const char* name;
  std::function<VbForm*()> open;
  std::function<QComboBox*(VbForm*)> box;
  const char* typed;
  QStringList entries;  // what the list shows first, in order (more may follow)
  // The entries listed at least, on the form of its own and in the main window: the out-patient
  // bill standing alone has room beside its doctor box for the shortest doctor only.
  std::array<int, 2> least{2, 2};
};

// The captions of the bill forms, as the clerk reads them. The list may lie over these and over no
// other label: a label that shows a value (the bill's number) is as much a control as a box.
bool IsBillCaption(const QWidget* w) {
  static const QStringList captions{
      "Bill Number", "Date",          "Patient ID",      "Dr Name",     "Patient Name",       "Description",
      "Discount",    "Grass Total",   "Total",           "Dr Fees",     "Dressing Charges",   "ECG",
      "Scan",        "Bed Charges",   "Nursing Charges", "O/T Charges", "Anesthetic Charges", "Professional Charges",
      "Lab Charge",  "X-Ray",         "Others",          "Advance",     "Adv.   Amt"};
  const auto* label = qobject_cast<const QLabel*>(w);
  return label && captions.contains(label->text());
}

void PrintTo(const BillBox& b, std::ostream* os) { *os << b.name; }

template <class F>
std::function<VbForm*()> opened() {
  return [] { return static_cast<VbForm*>(ShowForm<F>()); };
}
template <class F>
std::function<QComboBox*(VbForm*)> patientBox() {
  return [](VbForm* f) { return &static_cast<F*>(f)->cmbPatientName; };
}
template <class F>
std::function<QComboBox*(VbForm*)> doctorBox() {
  return [](VbForm* f) { return &static_cast<F*>(f)->cmbDrName; };
}
template <class F>
std::function<QComboBox*(VbForm*)> testBox() {
  return [](VbForm* f) { return &static_cast<F*>(f)->cmbDescription; };
}

std::vector<BillBox> BillBoxes() {
  const QStringList doctors{"Dr La", "Dr Lakshmi Narayanan", "Dr Lalitha Subramaniam Iyer"};
  const QStringList outPatients{"OP1", "OP100", "OP1000"};
  const QStringList inPatients{"IP1", "IP100", "IP1000"};
  return {
      {"OutPatientBill_Patient", opened<frmBill>(), patientBox<frmBill>(), "OP1", outPatients},
      {"OutPatientBill_Doctor", opened<frmBill>(), doctorBox<frmBill>(), "Dr L", doctors, {1, 2}},
      {"InPatientBill_Patient", opened<frmInBill>(), patientBox<frmInBill>(), "IP1", inPatients},
      {"InPatientBill_Doctor", opened<frmInBill>(), doctorBox<frmInBill>(), "Dr L", doctors},
      {"LabBill_Patient", opened<frmLabBillReport>(), patientBox<frmLabBillReport>(), "IP1", inPatients},
      {"LabBill_Doctor", opened<frmLabBillReport>(), doctorBox<frmLabBillReport>(), "Dr L", doctors},
      {"LabBill_Test", opened<frmLabBillReport>(), testBox<frmLabBillReport>(), "Li",
       {"Li", "Lipid Profile", "Liver Function Test"}},
      {"XRayBill_Patient", opened<frmXRayBillReport>(), patientBox<frmXRayBillReport>(), "OP1", outPatients},
      {"XRayBill_Doctor", opened<frmXRayBillReport>(), doctorBox<frmXRayBillReport>(), "Dr L", doctors},
      {"XRayBill_Test", opened<frmXRayBillReport>(), testBox<frmXRayBillReport>(), "Sp",
       {"Spine Cervical AP and Lateral", "Spine LS"}},
      {"OutPatientCancel_Number", opened<frmCancelBill>(),
       [](VbForm* f) { return &static_cast<frmCancelBill*>(f)->cmbBillNumber; }, "1", {"1", "10", "11", "100"}},
  };
}

class BillBoxesTest : public MainWindowTest, public ::testing::WithParamInterface<std::tuple<BillBox, bool>> {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    QStringList sql{
        "INSERT INTO SettingDrDetails (DoctorID) VALUES ('Dr La'), ('Dr Lakshmi Narayanan'),"
        " ('Dr Lalitha Subramaniam Iyer'), ('Dr Meera')",
        "INSERT INTO SettingsLab VALUES ('Li', '80'), ('Lipid Profile', '600'), ('Liver Function Test', '700')",
        "INSERT INTO SettingsXRay VALUES ('Spine LS', '650', '400'), ('Spine Cervical AP and Lateral', '900', '600')",
    };
    // Identifiers of differing length, listed by name: OP1, OP1000, OP100, then the rest.
    for (const char* id : {"1", "1000", "100", "2", "3"}) {
      const QString name = QStringLiteral("N%1").arg(QLatin1String(id).size());
      sql << QStringLiteral("INSERT INTO SettingsOutPatient (EmployeeID, FirstName, Sex, Age) VALUES ('OP%1', '%2', "
                            "'Male', '41')")
                 .arg(QLatin1String(id), name);
      sql << QStringLiteral("INSERT INTO SettingsInPatient (EmployeeID, FirstName, Sex, Age, Discharged) VALUES "
                            "('IP%1', '%2', 'Male', '60', 'No')")
                 .arg(QLatin1String(id), name);
    }
    for (int n : {1, 10, 11, 100, 2})
      sql << QStringLiteral("INSERT INTO OutPatientPrintDetails (BillNo, Date, total, patientName, patientid, "
                            "BillDelete) VALUES (%1, '2026-12-10', '100', 'N1', 'OP1', 'Available')")
                 .arg(n);
    exec(sql.join(u';'));
    gCon = openDb();
    gUserName = QStringLiteral("tumbo");
    if (std::get<1>(GetParam())) {
      ASSERT_NE(openMain(), nullptr);
    }
  }
  void TearDown() override {
    ResetForms();
    MainWindowTest::TearDown();
  }
};

TEST_P(BillBoxesTest, WhatTheKeysProposeIsListedWholeBesideTheBoxClearOfEveryOtherControl) {
  const BillBox& b = std::get<0>(GetParam());
  const bool inMain = std::get<1>(GetParam());
  VbForm* form = b.open();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(bool(MdiArea() && MdiArea()->isAncestorOf(form)), inMain);
  QApplication::setActiveWindow(form->window());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
  QComboBox* box = b.box(form);
  const QString typedText = QString::fromLatin1(b.typed);
  TypeKeys(box, typedText);
  const TypedProposals* typed = TypedProposalsOf(box);
  ASSERT_TRUE(typed && typed->IsShown()) << "nothing is listed beside the box";
  EXPECT_EQ(typed->Entries(), b.entries.mid(0, typed->Entries().size()));
  EXPECT_GE(typed->Entries().size(), std::min<qsizetype>(b.entries.size(), b.least[inMain]))
      << "hardly anything is listed";
  EXPECT_EQ(cutShort(*typed).join(u','), QString());
  EXPECT_EQ(controlsNear(*typed, box, IsBillCaption).join(u','), QString());
  // The labels the list may hide as it places itself are captions, never one that shows a value.
  for (const QLabel* label : form->window()->findChildren<QLabel*>()) {
    if (label->isVisible() && IsCaption(label)) {
      EXPECT_TRUE(IsBillCaption(label)) << label->text().toStdString();
    }
  }
  // The row saying that more follow is the last, and only where more begin with the text.
  const QStringList rows = listedRows(*typed);
  EXPECT_EQ(rows.mid(0, typed->Entries().size()), typed->Entries());
  EXPECT_EQ(rows.size(), typed->Entries().size() + (typed->ShowsMore() ? 1 : 0));
  if (typed->ShowsMore()) {
    EXPECT_EQ(rows.back(), TypedProposals::kMore);
  }

  // A click a few pixels short of a control beside the list, on the background between them: the
  // box keeps what the keys put in it. Each control with an edge facing the list, near it.
  const QString proposed = box->currentText();
  QWidget* host = typed->View()->parentWidget();
  const QRect list = rectIn(host, typed->View());
  struct Aim {
    QString control;
    QPoint at;  // in the list's window
  };
  QList<Aim> aims;
  for (const QWidget* w : controlsBeside(*typed, box, IsBillCaption)) {
    const QRect c = rectIn(host, w);
    if (gapBetween(list, c) >= 2 * kMargin) continue;
    const int midY = (std::max(c.top(), list.top()) + std::min(c.bottom(), list.bottom())) / 2;
    const int midX = (std::max(c.left(), list.left()) + std::min(c.right(), list.right())) / 2;
    const bool besideIt = c.top() <= list.bottom() && c.bottom() >= list.top();
    const bool overOrUnder = c.left() <= list.right() && c.right() >= list.left();
    if (besideIt && c.right() < list.left()) aims << Aim{nameOf(w) + " (left)", QPoint(c.right() + 4, midY)};
    if (besideIt && c.left() > list.right()) aims << Aim{nameOf(w) + " (right)", QPoint(c.left() - 4, midY)};
    if (overOrUnder && c.bottom() < list.top()) aims << Aim{nameOf(w) + " (above)", QPoint(midX, c.bottom() + 4)};
    if (overOrUnder && c.top() > list.bottom()) aims << Aim{nameOf(w) + " (below)", QPoint(midX, c.top() - 4)};
  }
  for (const Aim& aim : aims) {
    SCOPED_TRACE(aim.control.toStdString());
    TypeOver(box, typedText);
    ASSERT_TRUE(typed->IsShown());
    ASSERT_EQ(rectIn(host, typed->View()), list) << "typed again, the list lies elsewhere";
    const QPoint global = host->mapToGlobal(aim.at);
    const QWidget* under = QApplication::widgetAt(global);
    EXPECT_FALSE(under && (under == typed->View() || typed->View()->isAncestorOf(under))) << "the click is on the list";
    ClickScreenAt(global);
    EXPECT_EQ(box->currentText(), proposed);
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, BillBoxesTest, ::testing::Combine(::testing::ValuesIn(BillBoxes()), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_InTheMainWindow" : "_OnItsOwn");
                         });

}  // namespace
