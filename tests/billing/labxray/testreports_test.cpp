// The test bill reports: one row per bill over a period (DISTINCT over the bill-level values),
// the cancelled bills of one day, their totals, and what they print.
#include <gtest/gtest.h>

#include <algorithm>

#include "labxray_support.h"

namespace {

// SetUp writes the same lines into both the lab and the X-ray table, so every report form sees the
// same bills: 7 (three lines sharing their bill-level values), 10 and 9 inside the period, 8 after
// it, and two cancelled bills. Bill 6's lines share their bill-level values, while bill 11's two
// lines differ in amount.
class TestReportsTest : public LabXRayTest {
protected:
  void SetUp() override {
    LabXRayTest::SetUp();
    // Each insertLine here appears in both tables, so a change meant for only one report has to
    // name its table, as the UPDATE and DELETE statements below do.
    for (const char* table : {"LabPrintDetails", "XRayPrintDetails"}) {
      insertLine(table, 7, "2007-03-05", "CBC", "150", "131.75", "A", "OP12");
      insertLine(table, 7, "2007-03-05", "Sugar", "5", "131.75", "A", "OP12");
      insertLine(table, 7, "2007-03-05", "Urine", "0", "131.75", "A", "OP12");
      insertLine(table, 10, "2007-03-01", "CBC", "150", "150", "B", "IP3");
      insertLine(table, 9, "2007-03-09", "CBC", "150", "100.125", "C", "OP4");
      insertLine(table, 8, "2007-03-10", "CBC", "150", "10", "D", "OP5");        // after the period
      insertLine(table, 6, "2007-03-05", "CBC", "150", "77", "E", "OP6", "Deleted");
      insertLine(table, 6, "2007-03-05", "Sugar", "5", "77", "E", "OP6", "Deleted");
      insertLine(table, 11, "2007-03-03", "CBC", "150", "40", "F", "OP7", "Deleted");
      insertLine(table, 11, "2007-03-03", "Sugar", "5", "40.5", "F", "OP7", "Deleted");  // differs
    }
    // Today is fixed on the 20th, so the future-date guard can be tested by picking the 21st.
    setToday(QDate(2007, 3, 20));
  }
  template <class F>
  F* generate(const QDate& from, const QDate& to) {
    F* f = open<F>();
    f->DTPicker1.setDate(from);
    f->DTPicker2.setDate(to);
    Click(f->Picture1);
    return f;
  }
};

// Rows come in bill order (7, 9, 10), not date order, and bill 7's three lines give one row. In
// the whole period, 131.75 + 100.125 + 150 = 381.875, shown as 381.88, and bill 9 shows 100.13.
// Bill 8 on the 10th and the cancelled bills are left out, and an empty range lists nothing with
// the total "0.00".
TEST_F(TestReportsTest, PeriodListsEachValidBillOnceInclusive) {
  const struct {
    const char* name;
    QDate from, to;
    QStringList rows;
    const char* total;
  } cases[] = {
      {"whole period", {2007, 3, 1}, {2007, 3, 9},
       {"01|7 - A - 05/03/2007-OP12|131.75", "02|9 - C - 09/03/2007-OP4|100.13", "03|10 - B - 01/03/2007-IP3|150.00"},
       "381.88"},
      {"one day", {2007, 3, 5}, {2007, 3, 5}, {"01|7 - A - 05/03/2007-OP12|131.75"}, "131.75"},
      {"no bill", {2007, 3, 11}, {2007, 3, 12}, {}, "0.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The forms are reset between cases, so each case's generate works on a form opened for it.
    ResetForms();
    auto* f = generate<frmLabBillReportAll>(c.from, c.to);
    EXPECT_EQ(rowsOf(&f->List), c.rows);
    EXPECT_EQ(f->txtTotal.text(), QString::fromLatin1(c.total));
  }
}

TEST_F(TestReportsTest, LinesThatDifferMakeTwoRowsAndFromAfterToIsRefused) {
  // Only the X-ray copy of bill 7's Urine line gets another patient name. Its bill-level values
  // then differ from the other two lines, so DISTINCT yields two rows for bill 7.
  exec("UPDATE XRayPrintDetails SET patientName='A2' WHERE Description='Urine'");
  auto* f = generate<frmXayBillReportAll>({2007, 3, 5}, {2007, 3, 5});
  QStringList listed = rowsOf(&f->List);
  // The "NN|" serial prefix is cut off and the rows sorted, so the check does not depend on which
  // of the two rows comes first.
  for (QString& r : listed) r = r.mid(3);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (QStringList{"7 - A - 05/03/2007-OP12|131.75", "7 - A2 - 05/03/2007-OP12|131.75"}));

  // From the 6th to the 5th is a reversed range. After the warning, the list and the total stay as
  // they were: 263.50 is bill 7 counted twice, 2 × 131.75.
  const QStringList before = rowsOf(&f->List);
  f->DTPicker1.setDate({2007, 3, 6});
  boxes().expect("Please select Correct Date ! It must be lessthan Second Date", "Warning", vbCritical);
  Click(f->Picture1);
  EXPECT_EQ(rowsOf(&f->List), before);
  EXPECT_EQ(f->txtTotal.text(), "263.50");

  boxes().expect("Please Select date Less than Equal To Current System Date\r\nYou cannt select for Future Date",
                 "Warning", vbCritical);
  // The 21st is one day after the fixed today, so the picker is put back to the 20th after the
  // warning.
  PickDate(f->DTPicker2, QDate(2007, 3, 21));
  EXPECT_EQ(f->DTPicker2.date(), QDate(2007, 3, 20));
}

TEST_F(TestReportsTest, OneRowPerBillInBillOrderThenByItsFirstLine) {
  // Bill 20's lines: the second is of another day, so a row of its own; the third is the first
  // but for the case of its name, so no row at all. Its rows keep the order of the lines, not
  // of their days.
  insertLine("LabPrintDetails", 20, "2007-03-06", "CBC", "150", "50", "K", "OP9");
  // This line's day, the 4th, is earlier than the CBC line's, yet it lists second as row 06.
  insertLine("LabPrintDetails", 20, "2007-03-04", "Sugar", "5", "50", "K", "OP9");
  insertLine("LabPrintDetails", 20, "2007-03-06", "Urine", "0", "50", "k", "OP9");
  insertLine("LabPrintDetails", 5, "2007-03-02", "CBC", "150", "20", "G", "OP3");
  insertLine("LabPrintDetails", 4, "2007-02-28", "CBC", "150", "30", "H", "OP2");  // before the period
  auto* f = generate<frmLabBillReportAll>({2007, 3, 1}, {2007, 3, 9});
  EXPECT_EQ(rowsOf(&f->List), (QStringList{"01|5 - G - 02/03/2007-OP3|20.00", "02|7 - A - 05/03/2007-OP12|131.75",
                                          "03|9 - C - 09/03/2007-OP4|100.13", "04|10 - B - 01/03/2007-IP3|150.00",
                                          "05|20 - K - 06/03/2007-OP9|50.00", "06|20 - K - 04/03/2007-OP9|50.00"}));
  // 20 + 131.75 + 100.125 + 150 + 50 + 50 = 501.875, shown as 501.88. Bill 20's amount counts once
  // for each of its two rows.
  EXPECT_EQ(f->txtTotal.text(), "501.88");
}

// Each case gives the list from a form opened before the data changed and the list from one opened
// after. The cancelled report of the 5th, reopened, lists A, E, J, which is not the order of their
// bill numbers 7, 6, 13.
TEST_F(TestReportsTest, ReportsListTheBillsAsTheyStoodAtOpening) {
  const struct {
    const char* name;
    bool cancelled;
    QDate from, to;
    QStringList atOpening, reopened;
  } cases[] = {
      {"period",
       false,
       {2007, 3, 1},
       {2007, 3, 9},
       {"01|7 - A - 05/03/2007-OP12|131.75", "02|9 - C - 09/03/2007-OP4|100.13", "03|10 - B - 01/03/2007-IP3|150.00"},
       {"01|9 - C - 09/03/2007-OP4|100.13", "02|10 - B - 01/03/2007-IP3|150.00", "03|12 - G - 05/03/2007-OP8|60.00"}},
      {"cancelled", true, {2007, 3, 5}, {2007, 3, 5}, {"01|E|6|77.00"}, {"01|A|7|131.75", "02|E|6|77.00", "03|J|13|90.00"}},
      // The day of bill 6, cancelled before the opening, as both ends of the range.
      {"period of one day", false, {2007, 3, 5}, {2007, 3, 5}, {"01|7 - A - 05/03/2007-OP12|131.75"},
       {"01|12 - G - 05/03/2007-OP8|60.00"}},
  };
  // The lambda opens either the cancelled report or the period report, typed as their common
  // TestReportForm.
  auto open = [this](bool cancelled) -> TestReportForm* {
    if (cancelled) return LabXRayTest::open<frmCancelLabBillReport>();
    return LabXRayTest::open<frmLabBillReportAll>();
  };
  auto generate = [](TestReportForm* f, const QDate& from, const QDate& to) {
    f->DTPicker1.setDate(from);
    // qobject_cast gives null for the cancelled report, so only forms that are period reports get
    // the end date.
    if (auto* period = qobject_cast<TestCollectionReportForm*>(f)) period->DTPicker2.setDate(to);
    Click(f->Picture1);
    return rowsOf(&f->List);
  };
  // Both forms are opened before the changes below. opened[c.cancelled] uses the bool as an index:
  // 0 for the period report, 1 for the cancelled one.
  TestReportForm* opened[] = {open(false), open(true)};
  // Since they were opened: bill 7 was cancelled, a bill was added and a cancelled one too.
  exec("UPDATE LabPrintDetails SET BillDelete='Deleted' WHERE BillNo=7");
  insertLine("LabPrintDetails", 12, "2007-03-05", "CBC", "150", "60", "G", "OP8");
  insertLine("LabPrintDetails", 13, "2007-03-05", "CBC", "150", "90", "J", "OP9", "Deleted");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The forms opened earlier still list bill 7 as valid and show neither bill 12 nor bill 13.
    EXPECT_EQ(generate(opened[c.cancelled], c.from, c.to), c.atOpening);
  }
  // After the reset, newly opened forms see bill 7 cancelled, bill 12 valid and bill 13 cancelled.
  ResetForms();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(generate(open(c.cancelled), c.from, c.to), c.reopened);
  }
}

// Without LabPrintDetails, loading either lab report shows the database error and ends the
// program. endCount rises by one per form, and neither form is left loaded.
TEST_F(TestReportsTest, AMissingBillTableEndsTheProgramFromBothReports) {
  exec("DROP TABLE LabPrintDetails");
  int ends = 0;
  for (bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled);
    boxes().expect("Database Error. Please Check the database and try again", "Database Error", vbCritical);
    if (cancelled)
      LoadForm<frmCancelLabBillReport>();
    else
      LoadForm<frmLabBillReportAll>();
    EXPECT_EQ(endCount(), ++ends);
    EXPECT_FALSE(LoadedForm<frmCancelLabBillReport>());
    EXPECT_FALSE(LoadedForm<frmLabBillReportAll>());
  }
  // No expected message box is left unshown.
  EXPECT_EQ(boxes().pending(), 0);
}

TEST_F(TestReportsTest, PeriodReportPrintsItsTitleAndMiddleHead) {
  const struct {
    bool xray;
    const char* title;
    const char* head;
  } cases[] = {{false, "CASH COLLECTION LAB BILL REPORT", "Bill_No - Patient Name - ID "},
               {true, "CASH COLLECTION X-RAY BILL REPORT", "Bill_No - Patient Name - ID"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    ResetForms();
    TestCollectionReportForm* f =
        c.xray ? static_cast<TestCollectionReportForm*>(generate<frmXayBillReportAll>({2007, 3, 1}, {2007, 3, 9}))
               : static_cast<TestCollectionReportForm*>(generate<frmLabBillReportAll>({2007, 3, 1}, {2007, 3, 9}));
    // Items already on the recording printer are counted first, so only what this Picture2 click
    // printed is searched.
    const int before = int(printer().Items().size());
    Click(f->Picture2);
    QStringList printed;
    for (std::size_t i = std::size_t(before); i < printer().Items().size(); ++i) printed << printer().Items()[i].text;
    EXPECT_TRUE(printed.contains(QString::fromLatin1(c.title)));
    EXPECT_TRUE(printed.contains(QString::fromLatin1(c.head)));
    EXPECT_TRUE(printed.contains("Date : 01/03/2007 To 09/03/2007"));
    EXPECT_TRUE(printed.contains("9 - C - 09/03/2007-OP4"));
    const PrintedItem* title = printer().Find(QString::fromLatin1(c.title));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->x, 3000);
    EXPECT_EQ(title->y, 3200);
  }
  // The printer's record carries over the reset: one document for each of the two cases.
  EXPECT_EQ(printer().EndDocCount(), 2);
}

// On the 5th, bill 6's two cancelled lines are alike and give one row of 77.00. On the 3rd, bill
// 11's lines differ in amount, so they give two rows: 40 + 40.5 = 80.50.
TEST_F(TestReportsTest, CancelledReportListsTheBillsOfTheirOwnDay) {
  auto* f = open<frmCancelLabBillReport>();
  f->DTPicker1.setDate({2007, 3, 5});
  Click(f->Picture1);
  EXPECT_EQ(rowsOf(&f->List), QStringList{"01|E|6|77.00"});
  EXPECT_EQ(f->txtTotal.text(), "77.00");

  f->DTPicker1.setDate({2007, 3, 3});
  Click(f->Picture1);
  QStringList listed = rowsOf(&f->List);
  for (QString& r : listed) r = r.mid(3);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (QStringList{"F|11|40.00", "F|11|40.50"}));
  EXPECT_EQ(f->txtTotal.text(), "80.50");

  f->DTPicker1.setDate({2007, 3, 9});  // only a valid bill that day
  Click(f->Picture1);
  EXPECT_EQ(f->List.topLevelItemCount(), 0);
  EXPECT_EQ(f->txtTotal.text(), "0.00");
  // With an empty list, Picture2 refuses with this warning instead of printing.
  boxes().expect("Please Generate Correct Report", "Warning", vbCritical);
  Click(f->Picture2);
  EXPECT_EQ(boxes().pending(), 0);
}

TEST_F(TestReportsTest, CancelledReportPrintsTitleAndRightAlignedBillNumber) {
  const struct {
    bool xray;
    const char* title;
  } cases[] = {{false, "CANCEL LAB BILL REPORT"}, {true, "CANCEL XRAY BILL REPORT"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    ResetForms();
    TestCancelReportForm* f = c.xray ? static_cast<TestCancelReportForm*>(open<frmCancelXRayBillReport>())
                                     : static_cast<TestCancelReportForm*>(open<frmCancelLabBillReport>());
    f->DTPicker1.setDate({2007, 3, 5});
    Click(f->Picture1);
    const int before = int(printer().Items().size());
    Click(f->Picture2);
    const auto& items = printer().Items();
    bool title = false, name = false, billNo = false, date = false;
    for (std::size_t i = std::size_t(before); i < items.size(); ++i) {
      title |= items[i].text == QString::fromLatin1(c.title);
      // On the cancelled report, the patient name is printed at x 4000, the bill number at 8000
      // and the date line at 9200.
      name |= items[i].text == "E" && items[i].x == 4000;
      billNo |= items[i].text == "6" && items[i].x == 8000;
      date |= items[i].text == "Date : 05/03/2007" && items[i].x == 9200;
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(name);
    EXPECT_TRUE(billNo);
    EXPECT_TRUE(date);
  }
}

TEST_F(TestReportsTest, NoCancelledBillShowsNoForm) {
  // Only the X-ray table loses its cancelled lines. The X-ray form warns and is not loaded, while
  // the lab form, whose table still has cancelled bills, loads without any box.
  exec("DELETE FROM XRayPrintDetails WHERE BillDelete='Deleted'");
  boxes().expect("No Cancel Bill", "Warning", vbCritical);
  EXPECT_EQ(LoadForm<frmCancelXRayBillReport>(), nullptr);
  EXPECT_TRUE(LoadForm<frmCancelLabBillReport>());
  EXPECT_EQ(boxes().pending(), 0);
}

}  // namespace
