// The doctor form: saving display names (refusals, duplicates), what New, Cancel and Delete
// empty, the key filters, and closing. What is stored of the other boxes: doctor_store_test.
#include <QPlainTextEdit>

#include "masters/frmAddDoctorDetail.h"
#include "masters_support.h"

namespace {

const QString kDuplicate = QStringLiteral("Please Select the Another Doctor Id\r\nThis Doctor ID Already Assigned");
const QString kWarning = QStringLiteral("Warning");

class DoctorTest : public MastersTest {
protected:
  void addDoctors(const QString& names) {
    // Splits the '|'-separated list and inserts one row per name with only DoctorID set, so a name
    // used here must not itself contain '|'.
    for (const QString& n : names.split('|'))
      exec(QStringLiteral("INSERT INTO SettingDrDetails(DoctorID) VALUES ('%1')").arg(n));
  }
  // The stored DoctorIDs come back joined with '|' in table order, which is how the expected
  // strings below are written, e.g. "Dr.Amina|dr.amina".
  QString doctors() const { return column(QStringLiteral("SettingDrDetails"), QStringLiteral("DoctorID")); }
  std::string focused() const {
    // Reports only whether the name box has focus; any other widget reads as "other", which is
    // enough to check that a refused save hands focus back to the name.
    return form->focusWidget() == &form->txtDoctorID ? "txtDoctorID" : "other";
  }
  // Sends Ctrl plus a letter to the name box. Qt key codes for capital letters equal their ASCII
  // codes, so callers pass upper-case letters such as 'S', 'A' or 'D'.
  void ctrl(char key) { PressKey(form->txtDoctorID, Qt::Key(key), Qt::ControlModifier); }

  // Each test sets this from open<>(); it stays null until then.
  frmAddDoctorDetail* form = nullptr;
};

TEST_F(DoctorTest, SaveRefusesEmptyAndDuplicateNamesAndStoresTheNameAsTyped) {
  // Each case starts from a table holding only `stored`, so no case depends on what an earlier one
  // saved.
  const struct {
    const char* stored;  // in table order
    bool modify;         // Modify the last stored row instead of New
    const char* typed;
    const char* message;  // "" for the duplicate message
    const char* after;    // the table afterwards
  } cases[] = {
      {"Dr.Zerdan , M.B.B.S", false, "", "Please Fill the DoctorID", "Dr.Zerdan , M.B.B.S"},
      {"Dr.Zerdan , M.B.B.S", false, "   ", "Please Fill the DoctorID", "Dr.Zerdan , M.B.B.S"},
      {" Dr.Amina ", false, "Dr.Amina", "", " Dr.Amina "},
      {"Dr.Amina", false, "  Dr.Amina  ", "", "Dr.Amina"},
      // Case counts: another case is another name, stored beside it.
      {"Dr.Amina", false, "dr.amina", "Record Saved Successfully", "Dr.Amina|dr.amina"},
      {"Anil Sharma", false, "anil sharma", "Record Saved Successfully", "Anil Sharma|anil sharma"},
      {"Anil Sharma|anil sharma", false, " anil sharma ", "", "Anil Sharma|anil sharma"},
      {"Dr.Amina", false, " Dr.Kofi , M.S ", "Record Saved Successfully", "Dr.Amina| Dr.Kofi , M.S "},
      // An edit may not take another doctor's name, but keeps its own; another doctor's name in
      // another case is a name of its own.
      {"Dr.Amina|Dr.Kofi", true, "Dr.Amina ", "", "Dr.Amina|Dr.Kofi"},
      {"Dr.Amina|Dr.Kofi", true, " Dr.Kofi", "Record Saved Successfully", "Dr.Amina| Dr.Kofi"},
      {"Dr.Amina|Dr.Kofi", true, "DR.AMINA", "Record Saved Successfully", "Dr.Amina|DR.AMINA"},
      {"Dr.Amina|Dr.Kofi", true, "dr.kofi", "Record Saved Successfully", "Dr.Amina|dr.kofi"},  // its own
      {"Anil Sharma|Dr.Kofi", true, "anil sharma", "Record Saved Successfully", "Anil Sharma|anil sharma"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " / '" + c.typed + "'");
    // Clearing the table before each case keeps names saved by the previous case from turning into
    // duplicates.
    exec(QStringLiteral("DELETE FROM SettingDrDetails"));
    addDoctors(QString::fromUtf8(c.stored));
    form = open<frmAddDoctorDetail>();
    ASSERT_NE(form, nullptr);
    if (c.modify) {
      Click(form->Picture4);
      Click(form->Picture6);
    } else {
      Click(form->Picture5);
    }
    // Both the New path and the Modify path must reach edit mode before typing; otherwise the save
    // below would test nothing.
    ASSERT_EQ(mode(form), "edit");
    TypeOver(form->txtDoctorID, QString::fromUtf8(c.typed));
    // A case counts as saved only when its message is the success text. An empty message, as in "
    // Dr.Amina " against "Dr.Amina", stands for kDuplicate: the comparison trims both sides but
    // keeps case, so "dr.amina" is saved beside "Dr.Amina".
    const bool saved = std::string(c.message) == "Record Saved Successfully";
    if (saved)
      boxes().expect(kSaved, QStringLiteral("Update Info"), vbExclamation);
    else
      boxes().expect(*c.message ? QString::fromUtf8(c.message) : kDuplicate, kWarning, vbCritical);
    Click(form->Picture9);
    // A refused save stays in edit mode with the typed name still in the box, so the user can
    // correct it.
    EXPECT_EQ(mode(form), saved ? "browse" : "edit");
    if (!saved) {
      EXPECT_EQ(focused(), "txtDoctorID");
    }
    EXPECT_EQ(doctors(), QString::fromUtf8(c.after));
    // Unloading after each case means the next open<>() builds a fresh form that reads the newly
    // seeded table.
    form->Unload();
  }
}

// The table starts empty, so the only name to collide with is the one saved through the form
// itself.
TEST_F(DoctorTest, NamesSavedSinceTheFormOpenedAreComparedAlsoAfterARefusedModify) {
  form = open<frmAddDoctorDetail>();
  Click(form->Picture5);
  TypeOver(form->txtDoctorID, QStringLiteral("Dr.Ama"));
  boxes().expect(kSaved);
  ctrl('S');

  // A Modify refused for an empty name leaves the next New's comparison on.
  Click(form->Picture5);
  // New followed by Cancel leaves the name box empty, so the Modify that follows is refused and
  // the form stays in browse mode.
  Click(form->Picture10);
  boxes().expect(QStringLiteral("Please select any Record"), kWarning, vbCritical);
  Click(form->Picture6);
  EXPECT_EQ(mode(form), "browse");
  // Ctrl+A starts a new record here, just as the New button does in the first test; saving the
  // same name again must still meet the duplicate check.
  ctrl('A');
  TypeOver(form->txtDoctorID, QStringLiteral("Dr.Ama"));
  boxes().expect(kDuplicate, kWarning, vbCritical);
  ctrl('S');
  // The concatenation equals '' only when every one of those columns holds an empty string. A NULL
  // column or a stored date would make the count 0 instead of 1.
  EXPECT_EQ(doctors(), "Dr.Ama");
  // Nothing but the name was filled in: the other sixteen columns hold nothing either (no birth
  // date of today, no hours of midnight).
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SettingDrDetails WHERE FirstName || LastName || Sex || "
                                  "MobilePhone || HomePhone || DateOfBirth || Age || PagerNumber || Address || "
                                  "EmailId || DoctorType || Qualification || Specialization || InTime || OutTime || "
                                  "AvailableDays = ''")),
            "1");
}

TEST_F(DoctorTest, AMisspeltNameIsCorrectedInPlaceAndEarlierFeesKeepTheNameTheyWereEnteredWith) {
  exec(QStringLiteral("INSERT INTO SettingDrDetails(DoctorID, FirstName, MobilePhone) VALUES ('Dr.Amnia', 'Amina', "
                      "'0244'), ('Dr.Kofi', 'Kofi', '0302')"));
  // The fee row names the misspelt doctor. Correcting the doctor below must leave this DrName
  // untouched.
  exec(QStringLiteral("INSERT INTO SettingsConsultant VALUES ('2026-11-01', 'Dr.Amnia', '250', 'OP1')"));
  form = open<frmAddDoctorDetail>();
  // The form opens showing the first stored row, and the Modify below edits that row.
  ASSERT_EQ(form->txtDoctorID.text(), "Dr.Amnia");
  Click(form->Picture6);
  TypeOver(form->txtDoctorID, QStringLiteral("Dr.Amina , M.B.B.S"));
  boxes().expect(kSaved, QStringLiteral("Update Info"), vbExclamation);
  Click(form->Picture9);
  // The rename updates the existing row in place, so there are still two rows in the same order
  // and no new row is inserted.
  EXPECT_EQ(doctors(), "Dr.Amina , M.B.B.S|Dr.Kofi");
  EXPECT_EQ(column(QStringLiteral("SettingDrDetails"), QStringLiteral("FirstName || '=' || MobilePhone")),
            "Amina=0244|Kofi=0302");
  // A fee records the doctor as keyed when it was entered.
  EXPECT_EQ(column(QStringLiteral("SettingsConsultant"), QStringLiteral("DrName")), "Dr.Amnia");
}

TEST_F(DoctorTest, NewAndCancelEmptyEveryInput) {
  addDoctors(QStringLiteral("Dr.Amina|Dr.Kofi"));
  form = open<frmAddDoctorDetail>();
  EXPECT_EQ(form->txtDoctorID.text(), "Dr.Amina");

  QLineEdit* lines[] = {&form->txtFirstName, &form->txtLastName,  &form->txtMobilePhone,
                        &form->txtHomePhone, &form->txtAge,       &form->txtPagerNumber,
                        &form->txtEmailId,   &form->txtDoctorType, &form->txtQualification,
                        &form->txtSpecialization};
  const char* typed[] = {"Amina", "Osei", "0244", "0302", "46", "77", "a@b.c", "Surgeon", "MBBS", "Eyes"};
  // Fills each line edit with the matching entry in `typed`, so the two arrays must stay the same
  // length and in the same order.
  for (std::size_t i = 0; i < std::size(lines); ++i) TypeOver(*lines[i], QLatin1String(typed[i]));
  form->txtAddress.setFocus();
  TypeKeys(form->txtAddress, QStringLiteral("Box 12"));
  form->txtAvailabledays.setPlainText(QStringLiteral("Monday"));
  // Typing "f" into the sex combo completes to its "Female" entry.
  TypeKeys(form->cmbSex.lineEdit(), QStringLiteral("f"));
  EXPECT_EQ(form->cmbSex.currentText(), "Female");

  // Every box is stored with the new doctor: none may carry the doctor shown before into it.
  form->DTPicker2.setTime(QTime(8, 30));
  Click(form->Picture5);
  EXPECT_EQ(form->txtDoctorID.text(), "");
  EXPECT_EQ(form->focusWidget(), &form->txtDoctorID);
  for (QLineEdit* box : lines) EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
  EXPECT_EQ(form->txtAddress.toPlainText(), "");
  EXPECT_EQ(form->txtAvailabledays.toPlainText(), "");
  EXPECT_EQ(form->cmbSex.currentText(), "");
  // New sets the birth date picker to today's default, not to the date of the doctor shown before.
  EXPECT_EQ(form->DTPicker1.date(), defaultToday());
  EXPECT_EQ(form->DTPicker2.time(), QTime(0, 0));

  Click(form->Picture10);

  // Boxes filled during a Modify are emptied by its Cancel, and nothing is written.
  Click(form->Picture1);
  // Picture1 moves to a stored row, and Modify then opens it for editing.
  Click(form->Picture6);
  for (std::size_t i = 0; i < std::size(lines); ++i) TypeOver(*lines[i], QLatin1String(typed[i]));
  form->txtAddress.setPlainText(QStringLiteral("Box 12"));
  form->txtAvailabledays.setPlainText(QStringLiteral("Monday"));
  TypeKeys(form->cmbSex.lineEdit(), QStringLiteral("f"));
  Click(form->Picture10);
  // COUNT(FirstName) skips NULLs. The seeded rows hold only DoctorID, so 0 proves the Cancel wrote
  // nothing from the filled boxes.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(FirstName) FROM SettingDrDetails")), "0");
  EXPECT_EQ(mode(form), "browse");
  for (QLineEdit* box : lines) EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
  EXPECT_EQ(form->txtDoctorID.text(), "");
  EXPECT_EQ(form->txtAddress.toPlainText(), "");
  EXPECT_EQ(form->txtAvailabledays.toPlainText(), "");
  EXPECT_EQ(form->cmbSex.currentText(), "");
  EXPECT_EQ(count(QStringLiteral("SettingDrDetails")), 2);

  // The name box is empty after the Cancel: Delete has nothing to ask about.
  boxes().expect(QStringLiteral("Please select any Record"), kWarning, vbCritical);
  // With the name box empty, Delete warns that no record is selected instead of asking for
  // confirmation.
  Click(form->Picture7);
  EXPECT_EQ(count(QStringLiteral("SettingDrDetails")), 2);

  // Modify empties the boxes that say "Not Available".
  Click(form->Picture4);
  TypeOver(form->txtEmailId, QStringLiteral(" Not Available "));
  TypeOver(form->txtQualification, QStringLiteral("Not Available yet"));
  // Modify trims each box and empties it when the result is exactly "Not Available": " Not
  // Available " is cleared, while "Not Available yet" is kept.
  Click(form->Picture6);
  EXPECT_EQ(mode(form), "edit");
  EXPECT_EQ(form->txtEmailId.text(), "");
  EXPECT_EQ(form->txtQualification.text(), "Not Available yet");
}

TEST_F(DoctorTest, DeleteAsksThenRemovesTheShownDoctorAndAnEmptyTableSaysSo) {
  addDoctors(QStringLiteral("Dr.Amina|Dr.Kofi"));
  form = open<frmAddDoctorDetail>();
  // The first confirmation is answered No, so both rows must remain.
  boxes().expect(kQuestion, QStringLiteral("Confirm Delete"), vbYesNo + vbQuestion, vbNo);
  Click(form->Picture7);
  EXPECT_EQ(doctors(), "Dr.Amina|Dr.Kofi");

  boxes().expect(kQuestion, vbYes);
  Click(form->Picture7);
  EXPECT_EQ(doctors(), "Dr.Kofi");
  // After deleting the first doctor, the form shows the next remaining row.
  EXPECT_EQ(form->txtDoctorID.text(), "Dr.Kofi");
  boxes().expect(kQuestion, vbYes);
  ctrl('D');
  EXPECT_EQ(count(QStringLiteral("SettingDrDetails")), 0);
  EXPECT_EQ(form->txtDoctorID.text(), "");

  // On an empty table, each of the four navigation buttons shows the same warning.
  for (ImageButton* b : {&form->Picture1, &form->Picture2, &form->Picture3, &form->Picture4}) {
    boxes().expect(QStringLiteral("No Record Found"), kWarning, vbCritical);
    Click(*b);
  }
  // A typed name is not a stored record. Modify refuses, and Delete warns without asking first.
  TypeOver(form->txtDoctorID, QStringLiteral("Dr.Ghost"));
  boxes().expect(QStringLiteral("No Record Found you cannt Edit"), kWarning, vbCritical);
  Click(form->Picture6);
  boxes().expect(QStringLiteral("No Record Found"), kWarning, vbCritical);  // asked nothing first
  Click(form->Picture7);
}

TEST_F(DoctorTest, TheBoxesTakeOnlyTheirKeys) {
  form = open<frmAddDoctorDetail>();
  const struct {
    QLineEdit* box;
    const char* typed;
    const char* kept;
  } cases[] = {
      {&form->txtFirstName, "Ab1 c-d!", "Abcd"},
      {&form->txtLastName, "O'Neil 2", "ONeil"},
      {&form->txtMobilePhone, "+233 24-5.6a", "2332456"},
      {&form->txtHomePhone, "03.02", "0302"},
      {&form->txtPagerNumber, "p12", "12"},
      {&form->txtAge, "4.5.6y", "4.56"},
      {&form->txtDoctorID, "Dr.Zerdan , M.B.B.S", "Dr.Zerdan , M.B.B.S"},
  };
  for (const auto& c : cases) {
    TypeOver(*c.box, QString::fromUtf8(c.typed));
    EXPECT_EQ(c.box->text(), QString::fromUtf8(c.kept)) << c.typed;
  }
  // The sex box completes from its two entries and takes nothing else.
  form->cmbSex.setFocus();
  // "m" completes to "Male". A key that matches neither entry leaves the combo empty.
  TypeKeys(form->cmbSex.lineEdit(), QStringLiteral("m"));
  EXPECT_EQ(form->cmbSex.currentText(), "Male");
  TypeKeys(form->cmbSex.lineEdit(), QStringLiteral("x"));
  EXPECT_EQ(form->cmbSex.currentText(), "");
}

TEST_F(DoctorTest, TheFormOpensInBrowseModeWithItsTipsAndClosingGivesMenusAndKeysBack) {
  addDoctors(QStringLiteral("Dr.Amina"));
  QStringList menus;
  RecordMainMenus(menus);
  form = open<frmAddDoctorDetail>();
  // Opening the form hides the main menus; closing it shows them again, as the second recorded
  // entry below shows.
  EXPECT_EQ(menus, QStringList{"hide"});
  EXPECT_EQ(gActiveForm, form);
  EXPECT_EQ(mode(form), "browse");
  EXPECT_EQ(form->Picture12.toolTip(), "Example : Dr.Zerdan , M.B.B.S");
  EXPECT_EQ(form->Picture11.toolTip(), "");
  EXPECT_EQ(form->DTPicker2.time(), QTime(0, 0));
  EXPECT_EQ(form->cmbSex.count(), 2);
  // Every input, label and button lies inside the window.
  for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!w->isHidden() && !qobject_cast<FlashMovie*>(w) && w != &form->Image1) {
      EXPECT_TRUE(form->rect().contains(w->geometry()))
          << w->metaObject()->className() << " " << w->objectName().toStdString() << " "
          << w->geometry().x() << "," << w->geometry().y() << " " << w->width() << "x" << w->height() << " in "
          << form->width() << "x" << form->height();
    }
  }

  // Clicking this widget closes the form. Afterwards no instance is loaded, the menus come back,
  // and every hotkey flag is cleared.
  Click(form->ShockwaveFlash2);
  EXPECT_EQ(LoadedForm<frmAddDoctorDetail>(), nullptr);
  EXPECT_EQ(menus, (QStringList{"hide", "show"}));
  for (bool flag : gHotKeyRegistered) EXPECT_FALSE(flag);
}

}  // namespace
