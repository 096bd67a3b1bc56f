// Every box of a bill form's Add and Print, for the four kinds (and the in-patient bill's reprint
// copy), as the program shows it: a real modal box with its own event loop. Whatever that loop runs may close the form (the clerk closes
// it from another window); the click must then end with the box: no crash, no further box, no
// focus given, nothing printed or stored that the box came before.
#include <QApplication>
#include <functional>
#include <optional>
#include <sqlite3.h>

#include "billing/inpatient/frmInBill.h"
#include "billing/labxray/testbillform.h"
#include "billing/outpatient/frmBill.h"
#include "data/billnumbers.h"
#include "framework/vbform.h"
#include "globals.h"
#include "support/closing_box.h"
#include "support/fixture.h"
#include "support/input.h"

namespace {

const QString kPrinterMessage = QStringLiteral("Please Check the Printer is Correctly Installed");

// What the table drives of a bill form.
struct BillOnScreen {
  VbForm* form = nullptr;
  ImageButton* add = nullptr;
  ImageButton* print = nullptr;
  QComboBox* patient = nullptr;
  QLineEdit* advance = nullptr;   // the in-patient bill's advance box
  bool deductsAdvance = false;    // the bill filled deducts the advance the patient holds
  QLineEdit* discount = nullptr;  // the test bills' discount box
  std::function<void()> fill;     // the patient chosen and the bill's rows added
  std::function<bool()> loaded;
};

template <class F>
BillOnScreen shown(std::function<void(F*)> fill) {
  F* f = ShowForm<F>();
  if (!f) return {};
  QApplication::setActiveWindow(f->FormWindow());
  BillOnScreen s{f, &f->Picture1, &f->Picture2, &f->cmbPatientName, nullptr, false, nullptr, [f, fill] { fill(f); },
                 [] { return LoadedForm<F>() != nullptr; }};
  if constexpr (std::is_base_of_v<frmInBill, F>) s.advance = &f->txtAdvance;
  s.deductsAdvance = std::is_same_v<F, frmInBill>;
  if constexpr (std::is_base_of_v<TestBillForm, F>) s.discount = &f->txtDiscount;
  return s;
}

template <class F>
std::function<void(F*)> tests(QStringList names) {
  return [names](F* f) {
    TypeKeys(f->cmbPatientName, "OP21\r");
    for (const QString& t : names) {
      f->cmbDescription.setFocus();
      TypeKeys(f->cmbDescription, t);
      Click(f->Picture1);
      f->cmbDescription.setEditText(QString());
    }
  };
}

struct Kind {
  const char* name;
  BillKind kind;
  std::function<BillOnScreen()> open;
  bool printerWords;  // a failing printer's own words are shown
  const char* noRowAdded;  // Add's box with nothing on the form
};

const Kind kKinds[] = {
    {"out-patient", BillKind::OutPatient,
     [] {
       return shown<frmBill>([](frmBill* f) {
         TypeKeys(f->cmbPatientName, "OP12\r");
         TypeKeys(f->Text1[0], "100");
         Click(f->Picture1);
       });
     },
     true, "Please Select the Patient Name First"},
    // Meena holds an advance of 500, which the bill deducts.
    {"in-patient", BillKind::InPatient,
     [] {
       return shown<frmInBill>([](frmInBill* f) {
         TypeKeys(f->cmbPatientName, "IP11\r");
         TypeKeys(f->Text1[0], "1000");
         Click(f->Picture1);
       });
     },
     false, "Please Select the Patient Name First"},
    // The same form with the other line alone: a bill of it deducts nothing.
    {"in-patient reprint copy", BillKind::InPatient,
     [] {
       return shown<frmReprintInBill>([](frmReprintInBill* f) {
         TypeKeys(f->cmbPatientName, "IP11\r");
         TypeKeys(f->Text2, "Oxygen");
         TypeKeys(f->Text1[9], "75");
         f->CheckBox2.setChecked(true);
         Click(f->Picture1);
       });
     },
     false, "Please Select the Patient Name First"},
    {"laboratory", BillKind::Laboratory, [] { return shown<frmLabBillReport>(tests<frmLabBillReport>({"CBC", "Sugar"})); },
     false, "Please Select the Description First"},
    {"x-ray", BillKind::XRay, [] { return shown<frmXRayBillReport>(tests<frmXRayBillReport>({"Chest", "Hand"})); },
     false, "Please Select the Description First"},
};

class PrintBoxTest : public HalvionTest {
protected:
  void SetUp() override {
    HalvionTest::SetUp();
    exec("INSERT INTO SettingDrDetails (DoctorID) VALUES ('Dr Meera');"
         "INSERT INTO SettingsLab (Description, Amount) VALUES ('CBC', '150'), ('Sugar', '5');"
         "INSERT INTO SettingsXRay (Description, AdultAmount, ChildrenAmount) VALUES ('Chest', '400', '250'),"
         "  ('Hand', '300', '180');"
         "INSERT INTO SettingsOutPatient (EmployeeID, FirstName, Sex, Age) VALUES ('OP12', 'ABC', 'Male', '36'),"
         "  ('OP21', 'Tara', 'Female', '7');"
         "INSERT INTO SettingsInPatient (EmployeeID, FirstName, Sex, Age, Discharged) VALUES"
         "  ('IP11', 'Meena', 'Female', '33', 'No')");
    gCon = openDb();
  }
  void TearDown() override {
    closing_.disarm();
    ResetForms();
    HalvionTest::TearDown();
  }

  // The SQL of a case for the kind's tables: %1 the bill table, %2 the counter.
  static QString forKind(const QString& sql, const Kind& k) {
    return QString(sql)
        .replace(QStringLiteral("%1"), QString::fromLatin1(TablesOf(k.kind).bills))
        .replace(QStringLiteral("%2"), QString::fromLatin1(TablesOf(k.kind).counter));
  }
  int storedRows(const Kind& k) const { return scalar(forKind("SELECT count(*) FROM %1", k)).toInt(); }
  void expectPrintAndSave() {
    boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes);
    boxes().expect("Bill Printed and Saved Successfully", "Print Info", vbInformation);
  }

  FormClosingBox closing_;
};

TEST_F(PrintBoxTest, AFormClosedWhileABoxOfAddOrPrintIsUpIsLeftAloneAfterIt) {
  using Before = std::function<std::optional<QString>(const Kind&, const BillOnScreen&)>;
  const auto printed = [this](const BillOnScreen& s) {
    s.fill();
    expectPrintAndSave();
    Click(*s.print);
  };
  const auto yes = [this] { boxes().expect("Do you wish to Print this Bill", "Print", vbYesNo, vbYes); };
  // Typed over with a start no patient has, after the bill was filled for one.
  const Before patientNotChosen = [](const Kind&, const BillOnScreen& s) -> std::optional<QString> {
    s.fill();
    PressKey(*s.patient, Qt::Key_Backspace);
    return QStringLiteral("Please Select the Patient Name First");
  };
  // The bill filled, then `text` typed over one of its boxes; none where the kind has no such box.
  const auto typedOver = [](QLineEdit* BillOnScreen::*box, const char* text, const char* message) -> Before {
    return [=](const Kind&, const BillOnScreen& s) -> std::optional<QString> {
      if (!(s.*box)) return std::nullopt;
      s.fill();
      TypeOver(*(s.*box), text);
      return QString::fromLatin1(message);
    };
  };
  const auto printerMessage = [&](const Kind& k) {
    return k.printerWords ? kPrinterMessage + "\r\nPrinter out of paper" : kPrinterMessage;
  };
  const struct {
    const char* name;
    // Sets the case up and scripts the boxes before the one the form is closed under; that box's
    // text, or none where the kind has no such box.
    Before before;
    bool add;         // the box is Add's, else Print's
    int sheets;       // sent to the printer since the click
    bool stored;      // the bill is stored in the end
    const char* sql;  // put back after the case
  } cases[] = {
      {"Add with nothing to add", [&](const Kind& k, const BillOnScreen&) -> std::optional<QString> {
         return QString::fromLatin1(k.noRowAdded);
       },
       true, 0, false, nullptr},
      {"Add with a patient typed and not chosen", patientNotChosen, true, 0, false, nullptr},
      {"Add with an advance that is no amount",
       typedOver(&BillOnScreen::advance, "0", "Please Enter the Correct Advance Amount"), true, 0, false, nullptr},
      {"Add to a bill printed already", [&](const Kind&, const BillOnScreen& s) -> std::optional<QString> {
         printed(s);
         return QStringLiteral("You cannt Change the Bill Already Printed ! Cancel ");
       },
       true, 0, true, nullptr},
      {"the printer set-up", [&](const Kind& k, const BillOnScreen& s) -> std::optional<QString> {
         s.fill();
         printer().FailAt(1, "Printer out of paper");
         return printerMessage(k);
       },
       false, 0, false, nullptr},
      {"a wrong discount",
       typedOver(&BillOnScreen::discount, "x", "Please select Correct Discount ! This is Invalid Discount"), false, 0,
       false, nullptr},
      {"an empty bill", [&](const Kind&, const BillOnScreen&) -> std::optional<QString> {
         return QStringLiteral("Please add the Amount");
       },
       false, 0, false, nullptr},
      {"a patient typed and not chosen", patientNotChosen, false, 0, false, nullptr},
      {"the advance box changed after Add", [&](const Kind&, const BillOnScreen& s) -> std::optional<QString> {
         if (!s.advance) return std::nullopt;
         s.fill();
         TypeKeys(*s.advance, "100");
         return QStringLiteral("The Patient or the Advance Amount was changed after Add. Please press Add again");
       },
       false, 0, false, nullptr},
      {"the question", [&](const Kind&, const BillOnScreen& s) -> std::optional<QString> {
         s.fill();
         return QStringLiteral("Do you wish to Print this Bill");
       },
       false, 0, false, nullptr},
      {"the advance deducted changed meanwhile", [&](const Kind&, const BillOnScreen& s) -> std::optional<QString> {
         if (!s.deductsAdvance) return std::nullopt;
         s.fill();
         exec("UPDATE SettingsInPatient SET Advance = 400");
         yes();
         return QStringLiteral("The advance of this patient has changed. Please press Add again");
       },
       false, 0, false, nullptr},
      {"the number shown was taken", [&](const Kind& k, const BillOnScreen& s) -> std::optional<QString> {
         s.fill();
         exec(forKind("UPDATE %2 SET BillNo = 50", k));
         yes();
         return QStringLiteral("This bill gets the number 51: the number shown was already used.");
       },
       false, 0, false, nullptr},
      {"the numbers used up", [&](const Kind& k, const BillOnScreen& s) -> std::optional<QString> {
         exec(forKind("UPDATE %2 SET BillNo = 9223372036854775807", k));
         s.fill();
         yes();
         return QStringLiteral("This bill cannot be printed: no bill number is left after 9223372036854775807.");
       },
       false, 0, false, nullptr},
      {"a number that cannot be read", [&](const Kind& k, const BillOnScreen& s) -> std::optional<QString> {
         s.fill();
         exec(forKind("ALTER TABLE %2 RENAME TO Elsewhere", k));
         yes();
         return QString::fromLatin1(TablesOf(k.kind).counter);  // in the database's words
       },
       false, 0, false, "ALTER TABLE Elsewhere RENAME TO %2"},
      {"the printer failing on the sheet", [&](const Kind& k, const BillOnScreen& s) -> std::optional<QString> {
         s.fill();
         printer().FailAt(12, "Printer out of paper");
         yes();
         return printerMessage(k);
       },
       false, 0, false, nullptr},
      {"a write refused before the print", [&](const Kind& k, const BillOnScreen& s) -> std::optional<QString> {
         s.fill();
         exec(forKind("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END", k));
         yes();
         return QStringLiteral("Cannot add the row: disk full");
       },
       false, 0, false, "DROP TRIGGER refuse"},
      {"a commit that fails after the print", [&](const Kind&, const BillOnScreen& s) -> std::optional<QString> {
         s.fill();
         sqlite3_commit_hook(gCon->handle(), [](void*) { return 1; }, nullptr);
         yes();
         return QStringLiteral("The bill was printed but not saved: Cannot save the changes: constraint failed\r\n"
                               "Print it again to save it under the same number.");
       },
       false, 1, false, nullptr},
      {"the bill saved", [&](const Kind&, const BillOnScreen& s) -> std::optional<QString> {
         s.fill();
         yes();
         return QStringLiteral("Bill Printed and Saved Successfully");
       },
       false, 1, true, nullptr},
      {"a reprint's question", [&](const Kind&, const BillOnScreen& s) -> std::optional<QString> {
         printed(s);
         return QStringLiteral("Do you wish to Print this Bill");
       },
       false, 0, true, nullptr},
      {"a reprint the printer fails", [&](const Kind& k, const BillOnScreen& s) -> std::optional<QString> {
         printed(s);
         printer().FailAt(12, "Printer out of paper");
         yes();
         return printerMessage(k);
       },
       false, 0, true, nullptr},
  };
  for (const Kind& k : kKinds) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(k.name) + ": " + c.name);
      ResetForms();
      exec(forKind("DELETE FROM %1; DELETE FROM %2; INSERT INTO %2 VALUES (0);"
                   "UPDATE SettingsInPatient SET Advance = 500",
                   k));
      const BillOnScreen s = k.open();
      ASSERT_TRUE(s.form);
      const std::optional<QString> box = c.before(k, s);
      if (!box) continue;
      const int sheets = printer().EndDocCount();
      closing_.arm(s.form, *box);
      Click(c.add ? *s.add : *s.print);
      closing_.disarm();
      EXPECT_EQ(boxes().pending(), 0) << "a box scripted before the one closed under did not come";
      ASSERT_EQ(closing_.shown.size(), 1) << "a box came after the form was gone: " << closing_.shown.join(" | ").toStdString();
      EXPECT_TRUE(closing_.shown[0].contains(*box)) << closing_.shown[0].toStdString();
      EXPECT_TRUE(closing_.closedInside);
      EXPECT_FALSE(s.loaded());
      EXPECT_EQ(printer().EndDocCount() - sheets, c.sheets);
      EXPECT_EQ(storedRows(k) > 0, c.stored);
      if (c.sql) exec(forKind(QString::fromLatin1(c.sql), k));
      sqlite3_commit_hook(gCon->handle(), nullptr, nullptr);
    }
  }
}

}  // namespace
