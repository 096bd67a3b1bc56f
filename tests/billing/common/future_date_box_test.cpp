// Every bill, cancellation and report form refuses a date after today with a real modal box, whose
// own event loop may close the form (the close movie, another menu): the picker is then gone with
// the form, and the refusal must leave it alone when the box returns instead of putting today
// back into it.
#include <QPointer>
#include <functional>
#include <memory>

#include "billing/inpatient/frmCancelInBill.h"
#include "billing/inpatient/frmInBill.h"
#include "billing/labxray/testbillform.h"
#include "billing/labxray/testcancelform.h"
#include "billing/outpatient/frmBill.h"
#include "billing/outpatient/allreports.h"
#include "billing/outpatient/frmCancelBill.h"
#include "framework/vbform.h"
#include "globals.h"
#include "platform/system.h"
#include "support/closing_box.h"
#include "support/fixture.h"

namespace {

// The whole prompt the bill and cancellation forms show, compared in full against what the closing
// box recorded, so the form's text and this one must match to the character.
const QString kFutureDate =
    QStringLiteral("Please Select date Less than Equal To Current Date\r\nYou cannt Bill for Future Date");

class FutureDateBoxTest : public HalvionTest {
protected:
  void SetUp() override {
    HalvionTest::SetUp();
    exec(QStringLiteral(
        "INSERT INTO SettingDrDetails(DoctorID) VALUES ('Dr Meera');"
        "INSERT INTO SettingsLab(Description, Amount) VALUES ('CBC', '150');"
        "INSERT INTO SettingsXRay(Description, AdultAmount, ChildrenAmount) VALUES ('Chest', '400', '250');"
        "INSERT INTO SettingsOutPatient(EmployeeID, FirstName, Sex, Age, Address, Location)"
        " VALUES ('OP3', 'Beena', 'Female', '41', 'Rose Villa', 'Pala');"
        "INSERT INTO SettingsInPatient(EmployeeID, FirstName, Sex, Age, Address, Location, Discharged)"
        " VALUES ('IP10', 'Ravi', 'Male', '40', '12 Hill Road', 'Brackwell', 'No');"));
    gCon = openDb();
  }
  // Disarmed before the forms are reset, so a test that stopped between arm and disarm leaves no
  // armed box to act on the forms ResetForms unloads.
  void TearDown() override {
    closing_.disarm();
    ResetForms();
    HalvionTest::TearDown();
  }

  // Armed with one form at a time; afterwards its shown list holds each box prompt seen and
  // closedInside tells whether the form went while a box was up.
  FormClosingBox closing_;
};

struct DatedForm {
  const char* name;
  std::function<VbForm*()> open;
  std::function<QDateEdit*(VbForm*)> picker;
};

// Each form type here keeps its date picker as DTPicker1, so one template serves all nine.
template <class F>
DatedForm datedForm(const char* name) {
  return {name, [] { return static_cast<VbForm*>(ShowForm<F>()); },
          [](VbForm* f) { return &static_cast<F*>(f)->DTPicker1; }};
}

TEST_F(FutureDateBoxTest, AFormClosedWhileItsFutureDateBoxIsUpIsLeftAlone) {
  const DatedForm forms[] = {
      datedForm<frmBill>("out-patient bill"),
      datedForm<frmInBill>("in-patient bill"),
      datedForm<frmReprintInBill>("in-patient reprint copy"),
      datedForm<frmLabBillReport>("laboratory bill"),
      datedForm<frmXRayBillReport>("x-ray bill"),
      datedForm<frmCancelBill>("out-patient cancellation"),
      datedForm<frmCancelInBill>("in-patient cancellation"),
      datedForm<frmCancelLabBill>("laboratory cancellation"),
      datedForm<frmCancelXRayBill>("x-ray cancellation"),
  };
  for (const DatedForm& d : forms) {
    SCOPED_TRACE(d.name);
    // Forms are reset each round, since the previous round's form was closed from inside its box.
    ResetForms();
    VbForm* form = d.open();
    ASSERT_NE(form, nullptr);
    // A QPointer, because the picker is destroyed with its form during the box; it turns null
    // then, and the check below reads no freed widget.
    const QPointer<QDateEdit> picker(d.picker(form));
    closing_.arm(form);
    PickDayAfterTodayUnderClosingBox(picker.data());
    closing_.disarm();
    // Exactly one box, the refusal: a second box would mean the form acted again after it was
    // closed.
    EXPECT_EQ(closing_.shown, QStringList{kFutureDate});
    EXPECT_TRUE(closing_.closedInside);
    EXPECT_TRUE(picker.isNull()) << "the picker went with its form";
  }
}

// Runs on the report fixture's data instead of the bill seeding above.
class ReportFutureDateBoxTest : public AllReportsTest {
protected:
  void TearDown() override {
    closing_.disarm();
    ResetForms();
    AllReportsTest::TearDown();
  }

  FormClosingBox closing_;
};

TEST_F(ReportFutureDateBoxTest, AReportFormClosedWhileItsFutureDateBoxIsUpIsLeftAlone) {
  for (const ReportFormCase& r : AllReportForms()) {
    // The first day, and the last where the report is of a period.
    for (const char* name : {"DTPicker1", "DTPicker2"}) {
      ResetForms();
      BillReportForm* form = r.open();
      ASSERT_NE(form, nullptr) << r.name;
      const QPointer<QDateEdit> picker = form->findChild<QDateEdit*>(QString::fromLatin1(name));
      // A one-day report has no DTPicker2 and is skipped; the trace is set only after this, for
      // pickers that exist.
      if (!picker) continue;
      SCOPED_TRACE(std::string(r.name) + ": " + name);
      closing_.arm(form);
      PickDayAfterTodayUnderClosingBox(picker.data());
      closing_.disarm();
      // Asserted, so the index below is valid; on failure every prompt seen is printed.
      ASSERT_EQ(closing_.shown.size(), 1) << closing_.shown.join(" | ").toStdString();
      // Only the first line is compared, so any second line of a report form's prompt may differ.
      EXPECT_TRUE(closing_.shown[0].startsWith(
          QStringLiteral("Please Select date Less than Equal To Current System Date\r\n")));
      EXPECT_TRUE(closing_.closedInside);
      EXPECT_TRUE(picker.isNull()) << "the picker went with its form";
    }
  }
}

}  // namespace
