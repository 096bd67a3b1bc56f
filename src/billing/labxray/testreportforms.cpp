/*
 * Builds the laboratory and x-ray report forms on the shared BillReportForm. The constructors
 * place the pickers, buttons, list and total. The load notes the kind's bills through
 * noteBillsAtLoad. Generate (Picture1_Click) reads the bills of the chosen days, held to
 * rowsAtLoad(), and shows their rows. Print (Picture2_Click) prints what the list holds. Every
 * database call takes BillKindOf(kind_), so one class serves both kinds.
 */
#include "billing/labxray/testreportforms.h"

#include "billing/common/cancelledbillreport.h"
#include "billing/common/reportlayout.h"
#include "billing/labxray/testreports.h"
#include "data/reports.h"
#include "globals.h"
#include "platform/msgbox.h"

TestReportForm::TestReportForm(TestBillKind kind)
    : BillReportForm(kInAndTestReportSizes), kind_(kind) {}

TestReportForm::~TestReportForm() = default;

// Each picker shows day, month and year, and its guard is given guardLine, the message each
// constructor passes for a future date.
void TestReportForm::picker(QDateEdit& p, const char* name, double left, double top, const QString& guardLine) {
  makePicker(p, name, left, top);
  p.setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  guardPicker(p, guardLine);
}

bool TestReportForm::noteBillsAtLoad(const std::function<RowsAtLoad(BillKind kind)>& note) {
  // A read that failed has unloaded the form already, unless it went under the message.
  return noteAtLoad([&] { return note(BillKindOf(kind_)); });
}

// The period report.

TestCollectionReportForm::TestCollectionReportForm(TestBillKind kind) : TestReportForm(kind) {
  makeLabel(QStringLiteral("Date"), 3120, 1320, 510);
  picker(DTPicker1, "DTPicker1", 4080, 1320, QStringLiteral("You cannt select for Future Date"));
  makeLabel(QStringLiteral("to"), 6120, 1320, 210);
  picker(DTPicker2, "DTPicker2", 6840, 1320, QStringLiteral("You cannt select for Future Date"));
  makeButtons(kPeriodReportButtons);
  makeList({{.head = "Sl No", .width = 700},
            {.head = "Bill-No / Patient Name / Date", .width = 5000},
            {.head = "Amount", .width = 1000, .rightAligned = true}},
           kPeriodReportList);
  makeTotal(kPeriodReportTotal);
  SetCaption(QString::fromLatin1(TestBillConfigOf(kind_).reportCaption));
}

void TestCollectionReportForm::LoadMenuForm() {
  // The result of noteBillsAtLoad is not needed here, since nothing follows the note.
  noteBillsAtLoad([](BillKind kind) { return NoteCollectionAtLoad(gCon, kind); });
}

void TestCollectionReportForm::Picture1_Click() {
  // Equal dates pass, which gives a one-day report; only a first date after the second is refused.
  if (DTPicker1.date() > DTPicker2.date()) {
    MsgBox(QStringLiteral("Please select Correct Date ! It must be lessthan Second Date"), vbCritical,
           QStringLiteral("Warning"));
    return;
  }
  const ReportDays days{.from = DTPicker1.date(), .to = DTPicker2.date()};
  std::vector<TestReportBill> bills;
  // rowsAtLoad() holds the report to the bills noted when the form opened, so bills stored later
  // are not listed. On a failed read, showReport is never reached.
  if (!readReport([&] { bills = TestCollectionBills(gCon, BillKindOf(kind_), days, rowsAtLoad()); })) return;
  showReport(TestCollectionRows(bills, days.from, days.to));
}

void TestCollectionReportForm::Picture2_Click() {
  const TestBillConfig& config = TestBillConfigOf(kind_);
  // The standard collection layout with the range's date line at kRangeDateLineX; only the middle
  // column's head is swapped for the kind's own.
  CollectionReport report = StandardCollectionReport(kRangeDateLineX, RangeDateLine(DTPicker1.date(), DTPicker2.date()),
                                                     QString::fromLatin1(config.reportTitle));
  report.heads[1].text = QString::fromLatin1(config.reportMiddleHead);
  // The printed rows are the list's three columns as they stand, so Print before any Generate
  // prints whatever the list holds.
  report.rows = ReportRowsOf(&List, 3);
  report.total = ReportTotal;
  PrintCollectionReport(report);
}

// The cancelled-bill report.

TestCancelReportForm::TestCancelReportForm(TestBillKind kind) : TestReportForm(kind) {
  makeLabel(QStringLiteral("Date"), 3960, 1320, 510);
  picker(DTPicker1, "DTPicker1", 4800, 1320, QStringLiteral("You cannt Select for Future Date"));
  makeButtons(kCancelledReportButtons);
  // Narrower names than the list's designed 5001 twips, so that the amounts are in view without
  // scrolling the list sideways.
  makeList({{.head = "Sl No", .width = 700},
            {.head = "Patient Name / ID", .width = 3500},
            {.head = "Bill No", .width = 1000},
            {.head = "Total Amt", .width = 1440}},
           kCancelledReportList);
  makeTotal(kCancelledReportTotal);
  SetCaption(QString::fromLatin1(TestBillConfigOf(kind_).cancelReportCaption));
}

void TestCancelReportForm::LoadMenuForm() {
  // Stop when the read failed: the form may already be unloaded, and nothing of it may be touched.
  if (!noteBillsAtLoad([](BillKind kind) { return NoteCancelledAtLoad(gCon, kind); })) return;
  // When the note found no cancelled bill of the kind, the form shows the message and closes.
  if (noBillAtLoad()) CloseWithMessage(QStringLiteral("No Cancel Bill"), vbCritical, QStringLiteral("Warning"));
}

void TestCancelReportForm::Picture1_Click() {
  std::vector<CancelledTestBill> bills;
  // A single day: the picker's date is both the day read and the day passed on to build the rows.
  if (!readReport([&] { bills = CancelledTestBills(gCon, BillKindOf(kind_), DTPicker1.date(), rowsAtLoad()); }))
    return;
  showReport(CancelledTestRows(bills, DTPicker1.date()));
}

void TestCancelReportForm::Picture2_Click() {
  PrintCancelledBillReport(List, ReportTotal, DTPicker1.date(),
                           QString::fromLatin1(TestBillConfigOf(kind_).cancelReportTitle));
}
