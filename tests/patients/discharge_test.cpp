// Discharging in-patients: who is listed, the OK checks in their order, what is written, the
// same-name case, the date guard and a write the database refuses.
#include "discharge_support.h"
#include "patients/frmDischarge.h"

#include <QListView>
#include <functional>

#include "framework/typedproposals.h"

namespace {

// The refusal for OK when no listed patient is chosen. It also appears after a typed name matched
// nobody, because that clears the choice.
const QString kSelectPatient = "Please Select the Patient Name";
// Shown by the date picker itself when it is stepped past today, before OK is pressed. The
// spelling is compared exactly.
const QString kFuture = "Please Select date Less than Equal To Current Date\r\nYou cannt Bill for Future Date";

class DischargeTest : public FormsTest {
protected:
  // The window is activated and waited for so that later focus checks and focus-loss look-ups see
  // real focus changes. The wait's result is ignored, so a failure shows up in those checks
  // instead.
  frmDischarge* open() {
    form = ShowForm<frmDischarge>();
    if (form) {
      form->FormWindow()->activateWindow();
      (void)QTest::qWaitForWindowActive(form->FormWindow());
    }
    return form;
  }
  // txtPrescription is read elsewhere with toPlainText, so it is a plain-text editor rather than a
  // line edit.
  void fillDetails(const QString& prescription, const QString& disease, const QString& health) {
    TypeOver(form->txtPrescription, prescription);
    TypeOver(form->txtDisease, disease);
    TypeOver(form->txtHealth, health);
  }
  // A discharge shows one untitled OK-only box and unloads the form. processEvents lets the unload
  // finish before LoadedForm is asked, and form is cleared so no later step uses the closed form.
  void okExpectingSuccess() {
    boxes().expect("Record Saved Successfully", "", vbOKOnly);
    Click(form->Picture1);
    QCoreApplication::processEvents();
    EXPECT_EQ(LoadedForm<frmDischarge>(), nullptr) << "the form stays open after a discharge";
    form = nullptr;
  }
  // Columns 13 to 17 of the patient's row, "|"-joined.
  QString discharge(const char* id) const {
    // In SQLite a NULL column makes the whole "||" chain NULL, so a patient with any of these
    // columns unset reads as "", which the tests compare against.
    return scalar(QStringLiteral("SELECT PrescriptionDetails || '|' || DiseaseDetails || '|' || HealthDetails || '|' || "
                                 "DischargeDate || '|' || Discharged FROM SettingsInPatient WHERE EmployeeID = %1")
                      .arg(q(id)));
  }

  frmDischarge* form = nullptr;
};

TEST_F(DischargeTest, ListsOnlyPatientsMarkedExactlyNo) {
  // Only a Discharged value of exactly "No" is listed: "no", "No ", "Yes" and NULL all drop out.
  // The list keeps table order, and nothing starts chosen.
  addInPatient("IP1", "Asha", "No");
  addInPatient("IP2", "Bela", "no");
  addInPatient("IP3", "Chen", "No ");
  addInPatient("IP4", "Dara", "Yes");
  addInPatient("IP5", "Eli", nullptr);
  addInPatient("IP6", "Faye", "No");
  ASSERT_TRUE(open());
  EXPECT_EQ(items(form->cmbPatientName), (QStringList{"Asha", "Faye"}));
  EXPECT_EQ(form->cmbPatientName.currentText(), "");
  EXPECT_EQ(form->txtPatientID.text(), "");
  EXPECT_EQ(form->DTPicker1.date(), defaultToday());
  EXPECT_EQ(form->DTPicker1.displayFormat(), "dd/MM/yyyy");
  // menus records what the form did to the main menu: hidden on open, shown again on close.
  EXPECT_EQ(menus, QStringList{"hide"});
}

TEST_F(DischargeTest, AllDischargedOpensEmptyAndAnEmptyTableClosesWithItsMessage) {
  addInPatient("IP1", "Asha", "Yes");
  // A table whose patients are all discharged opens silently with an empty list. Only an empty
  // table refuses to open, with a warning that names out-patients.
  ASSERT_TRUE(open());  // no message expected
  EXPECT_EQ(form->cmbPatientName.count(), 0);
  form->Unload();
  QCoreApplication::processEvents();

  exec("DELETE FROM SettingsInPatient");
  menus.clear();
  boxes().expect("Please add the OutPatient Details First", "Warning", vbCritical);
  EXPECT_EQ(open(), nullptr);
  EXPECT_EQ(menus, (QStringList{"hide", "show"}));
}

TEST_F(DischargeTest, OkRefusesInOrderWithFocusAndWritesNothing) {
  addInPatient("IP1", "Asha");
  ASSERT_TRUE(open());
  // The checks run in the order name, prescription, disease, health. A blank-only detail counts as
  // empty, the focus lands on the box named, and the form stays loaded.
  const struct {
    bool chooseName;
    const char* prescription;
    const char* disease;
    const char* health;
    const char* message;
  } steps[] = {
      {false, "Rest", "Flu", "Good", "Please Select the Patient Name"},
      {true, "", "Flu", "Good", "Please Select the Prescription  Details"},
      {true, "   ", "Flu", "Good", "Please Select the Prescription  Details"},
      {true, "Rest", "  ", "Good", "Please Select the Disease Details"},
      {true, "Rest", "Flu", " ", "Please Select the Health Details"},
  };
  QWidget* focus[] = {&form->cmbPatientName, &form->txtPrescription, &form->txtPrescription, &form->txtDisease,
                      &form->txtHealth};
  int i = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.message);
    // Entry 0 is picked again each round from the second step on, so only the detail under test is
    // missing.
    if (s.chooseName) PickEntry(form->cmbPatientName, 0);
    fillDetails(s.prescription, s.disease, s.health);
    boxes().expect(s.message, "Warning", vbCritical);
    Click(form->Picture1);
    EXPECT_EQ(form->focusWidget(), focus[i++]);
    EXPECT_TRUE(LoadedForm<frmDischarge>());
  }
  EXPECT_EQ(discharge("IP1"), "") << "nothing may be written";
  EXPECT_EQ(scalar("SELECT Discharged FROM SettingsInPatient"), "No");
}

TEST_F(DischargeTest, OkWritesTheDetailsAsTypedWithTheIsoDateAndClosesAndThePatientLeavesTheList) {
  addInPatient("IP1", "Asha");
  addInPatient("IP2", "Bela");
  ASSERT_TRUE(open());
  // Typing part of a name completes it from the list and fills the identifier of that patient.
  TypeOver(form->cmbPatientName, "be");  // completed from the list
  EXPECT_EQ(form->cmbPatientName.currentText(), "Bela");
  EXPECT_EQ(form->txtPatientID.text(), "IP2");
  // The disease text with quotes and SQL is stored unchanged, and the prescription's and health's
  // outer blanks are kept too.
  fillDetails("  Tab. X 1-0-1 ", "O'Neil's fever'); DROP TABLE SettingsInPatient; --", " Stable");
  form->DTPicker1.setFocus();
  // A day back passes the date guard. The stored date is that earlier day in yyyy-MM-dd form.
  PressKey(form->DTPicker1, Qt::Key_Down);  // a day back: an earlier day passes
  EXPECT_EQ(form->DTPicker1.date(), defaultToday().addDays(-1));
  menus.clear();
  okExpectingSuccess();
  EXPECT_EQ(discharge("IP2"),
            "  Tab. X 1-0-1 |O'Neil's fever'); DROP TABLE SettingsInPatient; --| Stable|2026-12-09|Yes");
  EXPECT_EQ(discharge("IP1"), "");
  EXPECT_EQ(menus, QStringList{"show"});

  // Reopening lists only the patient still marked "No".
  ASSERT_TRUE(open());
  EXPECT_EQ(items(form->cmbPatientName), QStringList{"Asha"});
}

// Stepping up from today raises the warning and sets the picker back to today, so OK then stores
// today's date.
TEST_F(DischargeTest, FutureDateIsRefusedAndSetBackToToday) {
  addInPatient("IP1", "Asha");
  ASSERT_TRUE(open());
  form->DTPicker1.setFocus();
  boxes().expect(kFuture, "Warning", vbCritical);
  PressKey(form->DTPicker1, Qt::Key_Up);
  EXPECT_EQ(form->DTPicker1.date(), defaultToday());

  PickEntry(form->cmbPatientName, 0);
  fillDetails("Rest", "Flu", "Good");
  okExpectingSuccess();
  EXPECT_EQ(discharge("IP1"), "Rest|Flu|Good|2026-12-10|Yes");
}

TEST_F(DischargeTest, SameNameDischargesTheChosenAdmittedPatientAndNeverADischargedOne) {
  // IP1 is an already discharged Ann and is never listed. The UPDATE readmits only IP2 and IP3
  // before each round, so IP1's old details must survive every discharge.
  exec("INSERT INTO SettingsInPatient (EmployeeID, FirstName, PrescriptionDetails, DiseaseDetails, HealthDetails, "
       "DischargeDate, Discharged) VALUES ('IP1', 'Ann', 'Old rx', 'Old illness', 'Recovered', '2026-01-05', 'Yes')");
  addInPatient("IP2", "Ann");
  addInPatient("IP3", "Ann");
  const struct {
    const char* how;
    int entry;  // -1: typed
    const char* discharged;
  } cases[] = {{"typed", -1, "IP2"}, {"first entry", 0, "IP2"}, {"second entry", 1, "IP3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    exec("UPDATE SettingsInPatient SET PrescriptionDetails = NULL, DiseaseDetails = NULL, HealthDetails = NULL, "
         "DischargeDate = NULL, Discharged = 'No' WHERE EmployeeID <> 'IP1'");
    ASSERT_TRUE(open());
    EXPECT_EQ(items(form->cmbPatientName), (QStringList{"Ann", "Ann"}));
    // A typed name takes the first matching entry, IP2. Picking entry 1 must give IP3 even though
    // both entries read "Ann".
    if (c.entry < 0)
      TypeOver(form->cmbPatientName, "Ann");
    else
      PickEntry(form->cmbPatientName, c.entry);
    EXPECT_EQ(form->txtPatientID.text(), c.discharged);
    fillDetails("Rest", "Flu", "Good");
    okExpectingSuccess();
    EXPECT_EQ(discharge(c.discharged), "Rest|Flu|Good|2026-12-10|Yes");
    // Exactly two rows are discharged: the old IP1 and the chosen patient.
    EXPECT_EQ(rows("SettingsInPatient WHERE Discharged = 'Yes'"), 2);
    EXPECT_EQ(discharge("IP1"), "Old rx|Old illness|Recovered|2026-01-05|Yes");
  }
}

// Two admitted patients of one name are two entries of the list: the one the clerk picks, by
// whichever gesture, is the one discharged, and the other stays admitted.
TEST_F(DischargeTest, OfTwoPatientsOfOneNameThePatientPickedIsDischarged) {
  // Sita, Mohan, Sita in table order, so IP14 is the second Sita and the third list entry.
  addInPatient("IP1", "Sita");
  addInPatient("IP3", "Mohan");
  addInPatient("IP14", "Sita");
  const struct {
    const char* how;
    std::function<void(frmDischarge&)> pick;
  } cases[] = {
      {"a click on the second entry listed beside the box",
       [](frmDischarge& f) {
         // Typing "Si" shows a proposal list beside the box holding only the two Sitas. Clicking
         // its second row on screen must select IP14, not the first Sita.
         TypeKeys(f.cmbPatientName, "Si");
         const TypedProposals* listed = TypedProposalsOf(&f.cmbPatientName);
         ASSERT_TRUE(listed && listed->IsShown());
         ASSERT_EQ(listed->Entries(), (QStringList{"Sita", "Sita"}));
         const QListView* view = listed->View();
         ClickScreenAt(view->viewport()->mapToGlobal(view->visualRect(view->model()->index(1, 0)).center()));
       }},
      {"Down, then Enter",
       [](frmDischarge& f) {
         TypeKeys(f.cmbPatientName, "Si");
         // The test expects this keyboard gesture to end on IP14 as well.
         PressKey(f.cmbPatientName, Qt::Key_Down);
         PressKey(f.cmbPatientName, Qt::Key_Return);
       }},
      {"the second entry of the box's own list (F4)", [](frmDischarge& f) { PickEntry(f.cmbPatientName, 2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    exec("UPDATE SettingsInPatient SET PrescriptionDetails = NULL, DiseaseDetails = NULL, HealthDetails = NULL, "
         "DischargeDate = NULL, Discharged = 'No'");
    ASSERT_TRUE(open());
    // The list is not sorted and keeps both Sitas as separate entries.
    ASSERT_EQ(items(form->cmbPatientName), (QStringList{"Sita", "Mohan", "Sita"}));
    c.pick(*form);
    EXPECT_EQ(form->cmbPatientName.currentText(), "Sita");
    EXPECT_EQ(form->txtPatientID.text(), "IP14");
    fillDetails("Rest", "Flu", "Good");
    okExpectingSuccess();
    EXPECT_EQ(discharge("IP14"), "Rest|Flu|Good|2026-12-10|Yes");
    // The other Sita, IP1, must stay admitted whichever gesture picked IP14.
    EXPECT_EQ(scalar("SELECT Discharged FROM SettingsInPatient WHERE EmployeeID = 'IP1'"), "No");
  }
}

TEST_F(DischargeTest, NameMatchingNoListedPatientClearsTheIdentifier) {
  addInPatient("IP1", "Asha");
  addInPatient("IP2", "Bob", "Yes");
  ASSERT_TRUE(open());
  PickEntry(form->cmbPatientName, 0);
  ASSERT_EQ(form->txtPatientID.text(), "IP1");
  // A typed name that matches no listed patient, including a discharged one, clears both the name
  // and the identifier.
  for (const char* typed : {"Zed", "Bob"}) {  // nobody, and a discharged patient
    SCOPED_TRACE(typed);
    TypeOver(form->cmbPatientName, typed);
    EXPECT_EQ(form->cmbPatientName.currentText(), "");
    EXPECT_EQ(form->txtPatientID.text(), "");
  }
  fillDetails("Rest", "Flu", "Good");
  // With the choice cleared, OK refuses at the first check even though all the details are filled.
  boxes().expect(kSelectPatient, "Warning", vbCritical);
  Click(form->Picture1);
  EXPECT_EQ(discharge("IP1"), "");
}

TEST_F(DischargeTest, IdentifierStoredWithBlanksIsStillFound) {
  // An identifier and name stored with blanks are shown as stored and matched as stored when the
  // row is updated.
  addInPatient("IP7 ", " Gita ");
  ASSERT_TRUE(open());
  PickEntry(form->cmbPatientName, 0);
  EXPECT_EQ(form->txtPatientID.text(), "IP7 ");
  fillDetails("Rest", "Flu", "Good");
  okExpectingSuccess();
  EXPECT_EQ(discharge("IP7 "), "Rest|Flu|Good|2026-12-10|Yes");
}

TEST_F(DischargeTest, RefusedWriteShowsTheErrorKeepsTheFormAndCanBeRetried) {
  addInPatient("IP1", "Asha");
  // The trigger aborts any update of the table, so OK's write fails with this message.
  exec("CREATE TRIGGER no_discharge BEFORE UPDATE ON SettingsInPatient "
       "BEGIN SELECT RAISE(ABORT, 'ward register locked'); END");
  ASSERT_TRUE(open());
  PickEntry(form->cmbPatientName, 0);
  fillDetails("Rest", "Flu", "Good");
  // allowAny records a box whose full text is not known beforehand, and strict restores exact
  // expectations afterwards.
  boxes().allowAny();
  Click(form->Picture1);
  boxes().strict();
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_TRUE(boxes().shown()[0].prompt.contains("ward register locked")) << boxes().shown()[0].prompt.toStdString();
  // The error box is OK-only, the form stays loaded with the typed details, and Discharged is
  // still "No". After the trigger is dropped, a second OK succeeds.
  EXPECT_EQ(boxes().shown()[0].style, vbOKOnly);
  EXPECT_TRUE(LoadedForm<frmDischarge>());
  EXPECT_EQ(form->txtPrescription.toPlainText(), "Rest");
  EXPECT_EQ(scalar("SELECT Discharged FROM SettingsInPatient"), "No");

  exec("DROP TRIGGER no_discharge");
  okExpectingSuccess();
  EXPECT_EQ(discharge("IP1"), "Rest|Flu|Good|2026-12-10|Yes");
}

TEST_F(DischargeTest, CancelAndTheCloseMovieWriteNothing) {
  addInPatient("IP1", "Asha");
  for (int way = 0; way < 2; ++way) {
    ASSERT_TRUE(open());
    PickEntry(form->cmbPatientName, 0);
    fillDetails("Rest", "Flu", "Good");
    // Picture2 (Cancel) and the close movie both unload the form without writing. Each round hides
    // the menu and then shows it again.
    if (way == 0)
      Click(form->Picture2);
    else
      Click(form->ShockwaveFlash2);
    QCoreApplication::processEvents();
    EXPECT_EQ(LoadedForm<frmDischarge>(), nullptr);
  }
  EXPECT_EQ(discharge("IP1"), "");
  EXPECT_EQ(menus, (QStringList{"hide", "show", "hide", "show"}));
}

}  // namespace
