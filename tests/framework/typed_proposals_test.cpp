// The list of what the keys propose beside a completing box: where it may lie (over the form's
// empty background alone), what it says when more entries begin with the text than it lists,
// and that it is gone, and picks nothing, once the focus has left the box.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QWindow>
#include <memory>
#include <set>

#include "billing/outpatient/frmBill.h"
#include "framework/keyfilters.h"
#include "framework/mainmenus.h"
#include "framework/typedproposals.h"
#include "framework/vbform.h"
#include "globals.h"
#include "shell/dispatch.h"
#include "support/fixture.h"
#include "support/input.h"

namespace {

QRect rectIn(const QWidget* host, const QWidget* w) { return QRect(w->mapTo(host, QPoint(0, 0)), w->size()); }

// The controls of `host` the list lies over: every one shown but the background picture (which
// lets the mouse through), the box and the frames the box stands in.
QStringList controlsUnder(const TypedProposals& typed, const QComboBox* box) {
  const QListView* list = typed.View();
  const QWidget* host = list->parentWidget();
  const QRect at = rectIn(host, list);
  QStringList under;
  if (!host->rect().contains(at)) under << QStringLiteral("(outside the form)");
  for (const QWidget* w : host->findChildren<QWidget*>()) {
    if (w == list || list->isAncestorOf(w) || w == box || box->isAncestorOf(w) || w->isAncestorOf(box) ||
        w->isWindow() || !w->isVisible() || w->testAttribute(Qt::WA_TransparentForMouseEvents))
      continue;
    if (rectIn(host, w).intersects(at)) {
      const auto* label = qobject_cast<const QLabel*>(w);
      under << QStringLiteral("%1 %2 \"%3\"")
                   .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                        label ? label->text() : QString());
    }
  }
  return under;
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
    EXPECT_EQ(controlsUnder(*typed, &desk.box).join(u','), QString());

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

    // The row of more is no entry: Down stops at the last entry, and a click on it picks nothing.
    for (int i = 0; i < TypedProposals::kRows + 2; ++i) PressKey(&desk.box, Qt::Key_Down);
    EXPECT_EQ(desk.box.currentText(), entries.back());
    const QListView* list = typed->View();
    const QRect more = list->visualRect(list->model()->index(int(rows.size()) - 1, 0));
    ClickScreenAt(list->viewport()->mapToGlobal(more.center()));
    EXPECT_EQ(desk.box.currentText(), entries.back());
    EXPECT_EQ(desk.activations, 0);

    // A click on an entry is a pick, as one on the box's own list was: the box's Click runs.
    const QRect first = list->visualRect(list->model()->index(0, 0));
    ClickScreenAt(list->viewport()->mapToGlobal(first.center()));
    EXPECT_EQ(desk.box.currentText(), entries.front());
    EXPECT_EQ(desk.activations, 1);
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

// Every form the menus open, every completing box on it, a start typed: wherever the list is
// shown it lies over nothing of the form but its background.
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

TEST_F(EveryFormTest, TheListOfWhatTheKeysProposeLiesOverNoControlOfTheForm) {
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
      EXPECT_EQ(controlsUnder(*typed, box).join(u','), QString());
      box->setEditText(QString());
    }
    form->Unload();
    QApplication::processEvents();
  }
  // The bill forms' patient boxes, the cancellations' numbers, the record forms' keys, ...
  EXPECT_GE(shown, 10) << "the list was hardly ever shown: the test looked at nothing";
}

}  // namespace
