// The daily and period in-patient collection reports: which bills each lists in each mode, the
// row texts and totals, the date checks, and what Print puts on paper.
#include "billing/inpatient/frmInBillReport.h"
#include "billing/inpatient/frmInBillReportAll.h"
#include "ipreports.h"

namespace {

class InCollectionTest : public InReportsTest {
protected:
  // Seeds ten bills. The third and fourth fields are the ECG and scan entries, as the mode cases
  // below show. Bill 7 is marked deleted and never lists. Bill 8 falls on the 8th and bill 9 on
  // the 10th. Bill 9 has no patient ID and a negative amount, and bill 11's amount is not a
  // number.
  void SetUp() override {
    InReportsTest::SetUp();
    // Out of number order: the reports list by bill number.
    insert({
        {"10", "2026-12-09", "", "", "100", "P", "IP7"},
        {"2", "2026-12-09", "150", "", "250.5", "Q", "IP8"},
        {"3", "2026-12-09", "0", "  ", "20", "R", "IP9"},  // "0" is an ECG entry, blanks are none
        {"4", "2026-12-09", "  ", "80", "80", "S", "IP10"},
        {"5", "2026-12-09", "30", "40", "70", "T", "IP11"},
        {"6", "2026-12-09", nullptr, nullptr, "12.5", "U", "IP12"},  // no value: no entry
        {"7", "2026-12-09", "", "", "999", "V", "IP13", "Deleted"},
        {"8", "2026-12-08", "", "", "5", "W", "IP14"},
        {"9", "2026-12-10", "", "", "-500", "X", ""},
        {"11", "2026-12-01", "", "", "abc", "Y", "IP15"},
    });
  }

  // CheckBox1 selects the ECG pile and CheckBox2 the scan pile. With both ticked the daily form
  // lists the ECG pile, so bill 4 (scan only) drops out.
  static void tick(CollectionReportForm* f, bool ecg, bool scan) {
    f->CheckBox1.setChecked(ecg);
    f->CheckBox2.setChecked(scan);
  }

  // One Generate pass. Each row is "serial|text|amount" as rowsOf joins the columns, and the total
  // is two-decimal text.
  struct Case {
    QDate from, to;  // the daily form uses `from`
    bool ecg, scan;
    QStringList rows;
    QString total;
  };

  // Sets the dates and ticks, presses Generate (Picture1), then checks four things: the listed
  // rows, the total box, ReportTotal's two-decimal form and the last serial given out. An empty
  // list therefore leaves LastSerial at 0.
  void run(CollectionReportForm* f, const Case& c) {
    SCOPED_TRACE(QString("%1..%2 ecg %3 scan %4").arg(DateText(c.from), DateText(c.to)).arg(c.ecg).arg(c.scan).toStdString());
    f->DTPicker1.setDate(c.from);
    // Only the period form has a second picker. On the daily form DTPicker2 is empty and `to` goes
    // unused.
    if (f->DTPicker2) f->DTPicker2->setDate(c.to);
    tick(f, c.ecg, c.scan);
    Click(f->Picture1);
    EXPECT_EQ(rowsOf(&f->List), c.rows);
    EXPECT_EQ(f->txtTotal.text(), c.total);
    EXPECT_EQ(f->ReportTotal.Format2(), c.total);
    EXPECT_EQ(f->LastSerial, int(c.rows.size()));
  }

  // Every seeded bill falls in December 2026, so a case needs only the day.
  static QDate d(int day) { return QDate(2026, 12, day); }
};

TEST_F(InCollectionTest, DailyReportListsTheDaysBillsOfTheMode) {
  auto* f = open<frmInBillReport>();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->List.headerItem()->text(1), QString("Bill-No / Patient Name"));
  // Ordinary mode on the 9th lists bills 6 and 10: 12.50 + 100.00 = 112.50. Bill 6 lists here
  // because its entries are null, and it comes before 10 because the order is numeric. The ECG
  // pile (bills 2, 3, 5) gives 250.50 + 20.00 + 70.00 = 340.50; bill 3's "0" still counts as an
  // entry. ECG and scan rows leave out the date, and bill 11's "abc" lists as 0.00.
  const Case cases[] = {
      {d(9), d(9), false, false, {"01|6-09/12/2026-U-IP12|12.50", "02|10-09/12/2026-P-IP7|100.00"}, "112.50"},
      {d(9), d(9), true, false, {"01|2-Q-IP8|250.50", "02|3-R-IP9|20.00", "03|5-T-IP11|70.00"}, "340.50"},
      {d(9), d(9), false, true, {"01|4-S-IP10|80.00", "02|5-T-IP11|70.00"}, "150.00"},
      {d(9), d(9), true, true, {"01|2-Q-IP8|250.50", "02|3-R-IP9|20.00", "03|5-T-IP11|70.00"}, "340.50"},
      {d(10), d(10), false, false, {"01|9-10/12/2026-X-|-500.00"}, "-500.00"},
      {d(1), d(1), false, false, {"01|11-01/12/2026-Y-IP15|0.00"}, "0.00"},
      {d(7), d(7), false, false, {}, "0.00"},
  };
  // The same form runs every case, so each Generate must replace the previous list rather than add
  // to it.
  for (const Case& c : cases) run(f, c);
  // None of the passes, including the empty day, raises a message box.
  EXPECT_EQ(boxes().shown().size(), 0u);
}

TEST_F(InCollectionTest, PeriodReportTakesBothEndsAndRefusesAReversedRange) {
  auto* f = open<frmInBillReportAll>();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->List.headerItem()->text(1), QString("Bill-No / Patient Name / Date"));
  // Over the 8th to the 9th, ordinary bills 6, 8 and 10 give 12.50 + 5.00 + 100.00 = 117.50.
  // Widening to the 1st–10th adds bill 9 (-500.00) and bill 11 (0.00): 117.50 - 500.00 = -382.50.
  // The scan pile stays at bills 4 and 5, because every ECG and scan bill falls on the 9th.
  const Case cases[] = {
      {d(8), d(9), false, false,
       {"01|6 - U - 09/12/2026-IP12|12.50", "02|8 - W - 08/12/2026-IP14|5.00", "03|10 - P - 09/12/2026-IP7|100.00"},
       "117.50"},
      {d(1), d(10), false, false,
       {"01|6 - U - 09/12/2026-IP12|12.50", "02|8 - W - 08/12/2026-IP14|5.00", "03|9 - X - 10/12/2026-|-500.00",
        "04|10 - P - 09/12/2026-IP7|100.00", "05|11 - Y - 01/12/2026-IP15|0.00"},
       "-382.50"},
      {d(9), d(9), true, false,
       {"01|2 - Q - 09/12/2026-IP8|250.50", "02|3 - R - 09/12/2026-IP9|20.00", "03|5 - T - 09/12/2026-IP11|70.00"},
       "340.50"},
      {d(1), d(10), false, true, {"01|4 - S - 09/12/2026-IP10|80.00", "02|5 - T - 09/12/2026-IP11|70.00"}, "150.00"},
      {d(2), d(7), false, false, {}, "0.00"},
      {d(10), d(10), false, false, {"01|9 - X - 10/12/2026-|-500.00"}, "-500.00"},
  };
  for (const Case& c : cases) run(f, c);

  // From after To: refused, and the list of the last Generate stays.
  const QStringList kept = rowsOf(&f->List);
  f->DTPicker1.setDate(d(9));
  f->DTPicker2->setDate(d(8));
  // The expected box is queued before the click; pending() reaching 0 shows it was the one raised.
  boxes().expect(QStringLiteral("Please select Correct Date ! It must be lessthan Second Date"),
                 QStringLiteral("Warning"), vbCritical);
  Click(f->Picture1);
  EXPECT_EQ(rowsOf(&f->List), kept);
  // The total still shows the -500.00 from the last case, so a refused range resets nothing.
  EXPECT_EQ(f->txtTotal.text(), QString("-500.00"));
  EXPECT_EQ(boxes().pending(), 0);
}

// A bill added and a bill deleted after the form opened are both missed. Bill 20 does not list and
// bill 9 still does.
TEST_F(InCollectionTest, ReportsListTheBillsAsTheyStoodAtOpening) {
  auto* f = open<frmInBillReport>();
  ASSERT_TRUE(f);
  insert({{"20", "2026-12-10", "", "", "1", "Z", "IP20"}});
  exec("UPDATE InPatientPrintDetails SET BillDelete='Deleted' WHERE BillNo=9");
  Click(f->Picture1);
  EXPECT_EQ(rowsOf(&f->List), QStringList({"01|9-10/12/2026-X-|-500.00"}));
}

TEST_F(InCollectionTest, PickersRefuseFutureDays) {
  struct Case {
    bool period;
    QString secondLine;
  };
  // The two forms word the second line alike except for the case of "select".
  for (const Case& c : {Case{false, "You cannt Select for Future Date"}, Case{true, "You cannt select for Future Date"}}) {
    SCOPED_TRACE(c.period);
    CollectionReportForm* f = c.period ? static_cast<CollectionReportForm*>(open<frmInBillReportAll>())
                                   : static_cast<CollectionReportForm*>(open<frmInBillReport>());
    ASSERT_TRUE(f);
    // On the daily form the second entry is null and is skipped.
    for (QDateEdit* picker : {&f->DTPicker1, f->DTPicker2 ? &*f->DTPicker2 : nullptr}) {
      if (!picker) continue;
      boxes().expect("Please Select date Less than Equal To Current System Date\r\n" + c.secondLine,
                     QStringLiteral("Warning"), vbCritical);
      // Picking the 11th raises the box, and the picker falls back to the 10th, the latest day
      // these tests allow.
      PickDate(picker, d(11));
      EXPECT_EQ(picker->date(), d(10));
      picker->setDate(d(10));
    }
    EXPECT_EQ(boxes().pending(), 0);
    // Each form is closed before the other kind is opened.
    f->Unload();
  }
}

// Generate runs on the 9th in ECG mode; then the scan tick and the 8th are set before Print.
// lineAt(sheet, y) gives the items at one height as "x:text". "a..b:text" marks an amount ending
// at x 10000, whose start moves with its width: 250.50 starts at 9450 and 20.00 at 9560.
TEST_F(InCollectionTest, PrintTakesTheGeneratedRowsAndTheControlsAsTheyAreNow) {
  auto* f = open<frmInBillReport>();
  ASSERT_TRUE(f);
  f->DTPicker1.setDate(d(9));
  tick(f, true, false);
  Click(f->Picture1);
  // Changed after Generate: the title and the date line follow, the rows do not.
  tick(f, false, true);
  f->DTPicker1.setDate(d(8));
  Click(f->Picture2);

  ASSERT_EQ(printer().Sheets().size(), 1u);
  EXPECT_EQ(lineAt(0, 1300), QString("4400:TALWYN HOSPITAL"));
  EXPECT_EQ(lineAt(0, 1700), QString("4200:9,Lantern street,Brackwell,Kelvany-40"));
  EXPECT_TRUE(lineAt(0, 2100).startsWith("5000:Ph : "));
  EXPECT_EQ(lineAt(0, 2600), QString("9200:Date : 08/12/2026"));
  EXPECT_EQ(lineAt(0, 3200), QString("3000:CASH COLLECTION SCAN BILL REPORT"));
  // The heading sits at 4400 and the rows run from 5000, 200 apart.
  EXPECT_EQ(lineAt(0, 4400), QString("800:Sl no. 4000:Bill_No - Patient Name  9200:Amount."));
  EXPECT_EQ(lineAt(0, 5000), QString("800:01 4000:2-Q-IP8 9450..10000:250.50"));
  EXPECT_EQ(lineAt(0, 5200), QString("800:02 4000:3-R-IP9 9560..10000:20.00"));
  EXPECT_EQ(lineAt(0, 5400), QString("800:03 4000:5-T-IP11 9560..10000:70.00"));
  // The total 1200 below the last row, between two rules.
  EXPECT_TRUE(lineAt(0, 6600).startsWith("0:     ____"));
  EXPECT_EQ(lineAt(0, 7100), QString("8570..10000:Total : 340.50"));
  EXPECT_TRUE(lineAt(0, 7600).startsWith("0:     ____"));
  EXPECT_EQ(printer().Find("CASH COLLECTION ECG BILL REPORT"), nullptr);

  // The ordinary title and the period's date line.
  auto* all = open<frmInBillReportAll>();
  ASSERT_TRUE(all);
  all->DTPicker1.setDate(d(1));
  Click(all->Picture1);
  Click(all->Picture2);
  ASSERT_EQ(printer().Sheets().size(), 2u);
  // The longer period date line starts at 7200 instead of 9200.
  EXPECT_EQ(lineAt(1, 2600), QString("7200:Date : 01/12/2026 To 10/12/2026"));
  EXPECT_EQ(lineAt(1, 3200), QString("3000:CASH COLLECTION IN-PATIENT BILL REPORT"));
  // Five rows end at 5800, so the total moves down to 5800 + 1200 + 500 = 7500. Bill 9's empty
  // patient ID leaves a trailing "-".
  EXPECT_EQ(lineAt(1, 5400), QString("800:03 4000:9 - X - 10/12/2026- 9340..10000:-500.00"));
  EXPECT_EQ(lineAt(1, 7500), QString("8460..10000:Total : -382.50"));
}

// Forty bills on the 10th plus bill 9 make 41 rows. Bill 9 is serial 01, so bills 100 to 139 take
// serials 02 to 41.
TEST_F(InCollectionTest, FortiethRowStartsASecondSheet) {
  for (int i = 100; i < 140; ++i)
    insert({{QByteArray::number(i).constData(), "2026-12-10", "", "", "10", "N", "IP1"}});
  auto* f = open<frmInBillReportAll>();
  ASSERT_TRUE(f);
  Click(f->Picture1);
  ASSERT_EQ(f->List.topLevelItemCount(), 41);  // with bill 9 of the same day
  Click(f->Picture2);
  ASSERT_EQ(printer().Sheets().size(), 2u);
  // Serial 39 (bill 137) is the last row on the first sheet, at 5000 + 38 × 200 = 12600.
  EXPECT_EQ(lineAt(0, 5000 + 38 * 200).left(7), QString("800:39 "));
  EXPECT_EQ(lineAt(0, 500), QString());
  // Only a continuation sheet carries the page line; its rows resume at 1000.
  EXPECT_EQ(lineAt(1, 500), QString("4500:Page Number : 1"));
  EXPECT_EQ(lineAt(1, 1000), QString("800:40 4000:138 - N - 10/12/2026-IP1 9560..10000:10.00"));
  EXPECT_EQ(lineAt(1, 1200), QString("800:41 4000:139 - N - 10/12/2026-IP1 9560..10000:10.00"));
  // The total follows 1700 below the last row at 1200. Its value is 40 × 10.00 - 500.00 = -100.00.
  EXPECT_EQ(lineAt(1, 2900), QString("8460..10000:Total : -100.00"));
}

// Print before any Generate is refused without a single printer operation.
TEST_F(InCollectionTest, PrintRefusesAnEmptyListAndReportsAFailingPrinter) {
  auto* f = open<frmInBillReport>();
  ASSERT_TRUE(f);
  boxes().expect(QStringLiteral("Please Generate Correct Report"), QStringLiteral("Warning"), vbCritical);
  Click(f->Picture2);
  EXPECT_EQ(printer().OperationCount(), 0);

  Click(f->Picture1);
  // The twelfth printer operation fails. The box joins the fixed line with the printer's own
  // message.
  printer().FailAt(12, QStringLiteral("the printer is out of paper"));
  boxes().expect(QStringLiteral("Please Check the Printer is Connected or Switch On\r\nthe printer is out of paper"),
                 QStringLiteral("Printer Info"), vbCritical);
  Click(f->Picture2);
  EXPECT_EQ(boxes().pending(), 0);
  EXPECT_EQ(printer().EndDocCount(), 0);
  ASSERT_EQ(printer().Jobs().size(), 1u);
  // The failed job ends no document and is recorded as abandoned.
  EXPECT_EQ(printer().Jobs()[0].state, RecordingPrinter::JobState::Abandoned);

  // The next print is a whole report of its own.
  Click(f->Picture2);
  // The abandoned job left no sheet, so the retry's sheet is the only one and starts from the
  // header.
  ASSERT_EQ(printer().Sheets().size(), 1u);
  EXPECT_EQ(lineAt(0, 1300), QString("4400:TALWYN HOSPITAL"));
}

}  // namespace
