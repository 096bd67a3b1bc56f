// Every bill cancellation cancels the bill it showed the clerk, and no other. Another program on
// the same database file (the one-copy lock keeps out a second copy of this program, not the
// sqlite3 shell or a script) may change the bill table between the look-up and the Cancel: a bill
// renumbered, removed with another bill written into its rowid, or given another patient or total
// is then refused as no bill chosen, and nothing is written.
#include <QApplication>
#include <functional>

#include "billing/inpatient/frmCancelInBill.h"
#include "billing/labxray/testcancelform.h"
#include "billing/outpatient/frmCancelBill.h"
#include "framework/vbform.h"
#include "globals.h"
#include "support/cancel_controls.h"
#include "support/fixture.h"
#include "support/input.h"

namespace {

struct Kind {
  const char* name;
  const char* table;
  int lines;  // the lines bill 3 is stored as: one row, or one row per test
  CancelControls (*show)();
};

const Kind kKinds[] = {
    {"out-patient", "OutPatientPrintDetails", 1, showCancellation<frmCancelBill>},
    {"in-patient", "InPatientPrintDetails", 1, showCancellation<frmCancelInBill>},
    {"laboratory", "LabPrintDetails", 3, showCancellation<frmCancelLabBill>},
    {"x-ray", "XRayPrintDetails", 3, showCancellation<frmCancelXRayBill>},
};

// The bill 3 of the tests, at rowids 2 and on, between bills 7 and 5.
constexpr qint64 kFirstLine = 2;
qint64 middleLine(const Kind& kind) { return kFirstLine + kind.lines / 2; }

QString billRow(const Kind& kind, qint64 rowid, int billNo, const char* name, const char* id, const char* total) {
  return QStringLiteral("INSERT INTO %1(rowid, BillNo, Date, patientName, patientid, total, BillDelete)"
                        " VALUES (%2, %3, '2026-12-08', '%4', '%5', '%6', 'Available');")
      .arg(QString::fromLatin1(kind.table))
      .arg(rowid)
      .arg(billNo)
      .arg(QString::fromLatin1(name), QString::fromLatin1(id), QString::fromLatin1(total));
}

// Bill 3's rows removed and, as SQLite gives a removed rowid out again, another bill's written
// where they were.
QString writtenOver(const Kind& kind, int billNo) {
  QString sql = QStringLiteral("DELETE FROM %1 WHERE BillNo = 3;").arg(QString::fromLatin1(kind.table));
  for (qint64 rowid = kFirstLine; rowid < kFirstLine + kind.lines; ++rowid)
    sql += billRow(kind, rowid, billNo, "Noor", "OP22", "40");
  return sql;
}

// One line of the bill changed: the middle one of a test bill's, so that neither its first nor
// its last line alone tells.
QString lineChanged(const Kind& kind, const char* assignment) {
  return QStringLiteral("UPDATE %1 SET %2 WHERE rowid = %3")
      .arg(QString::fromLatin1(kind.table), QString::fromLatin1(assignment))
      .arg(middleLine(kind));
}

class CancelShownBillTest : public HalvionTest {
protected:
  void SetUp() override {
    HalvionTest::SetUp();
    gCon = openDb();
  }
  void TearDown() override {
    ResetForms();
    HalvionTest::TearDown();
  }

  void fill(const Kind& kind) const {
    QString sql = QStringLiteral("DELETE FROM %1;").arg(QString::fromLatin1(kind.table));
    sql += billRow(kind, 1, 7, "Gita", "OP7", "100");
    for (qint64 rowid = kFirstLine; rowid < kFirstLine + kind.lines; ++rowid)
      sql += billRow(kind, rowid, 3, "ABC", "OP17", "170.5");
    sql += billRow(kind, kFirstLine + kind.lines, 5, "Mini", "OP5", "70");
    exec(sql);
  }

  // The boxes shown, "prompt|title|style" each.
  QStringList told() {
    QStringList out;
    for (const ShownBox& box : boxes().shown())
      out << box.prompt + QLatin1Char('|') + box.title + QLatin1Char('|') + QString::number(box.style);
    return out;
  }

  // Every row of the kind's bill table, in rowid order: rowid, number, patient, total, status.
  QStringList table(const Kind& kind) const {
    return scalar(QStringLiteral("SELECT group_concat(r, ';') FROM (SELECT quote(rowid)||','||quote(BillNo)||','||"
                                 "quote(patientName)||','||quote(patientid)||','||quote(total)||','||"
                                 "quote(BillDelete) AS r FROM %1 ORDER BY rowid)")
                      .arg(QString::fromLatin1(kind.table)))
        .split(QLatin1Char(';'));
  }
};

TEST_F(CancelShownBillTest, OnlyTheBillShownIsCancelledWhateverAnotherProgramChangedSince) {
  const struct {
    const char* name;
    std::function<QString(const Kind&)> change;  // run by another program; "" for none
  } cases[] = {
      {"renumbered", [](const Kind& k) {
         return QStringLiteral("UPDATE %1 SET BillNo = 8 WHERE BillNo = 3").arg(QString::fromLatin1(k.table));
       }},
      {"removed, and bill 4 written into its rowid", [](const Kind& k) { return writtenOver(k, 4); }},
      {"removed, and another patient's bill 3 written into its rowid", [](const Kind& k) { return writtenOver(k, 3); }},
      {"patient name changed", [](const Kind& k) { return lineChanged(k, "patientName = 'Abel'"); }},
      {"patient identifier changed", [](const Kind& k) { return lineChanged(k, "patientid = 'OP18'"); }},
      {"total changed", [](const Kind& k) { return lineChanged(k, "total = '175'"); }},
      {"nothing changed", [](const Kind&) { return QString(); }},
  };
  // How the focus leaves the number box before Cancel. Either way the look-up that leaving it
  // posted comes round under Qt's question box at the latest, which runs the program's events.
  const struct {
    const char* name;
    bool viaDate;  // the clerk moves on to the bill's date first; else the click on Cancel takes it
  } leaving[] = {
      {"by way of the date", true},
      {"straight from the number to Cancel", false},
  };
  for (const Kind& kind : kKinds) {
    for (const auto& a : leaving) {
      for (const auto& c : cases) {
        SCOPED_TRACE(std::string(kind.name) + ", " + a.name + ": " + c.name);
        ResetForms();
        fill(kind);
        const CancelControls f = kind.show();
        ASSERT_TRUE(f.number);
        QApplication::setActiveWindow(f.number->window());
        TypeKeys(f.number, "3");
        ASSERT_EQ(f.number->currentText(), "3");
        ASSERT_EQ(f.patientId->text(), "OP17");
        // Leaving the number box (for the date, or for Cancel as the press takes the focus) looks
        // the bill up again once the program's events run; meanwhile another program writes.
        if (a.viaDate) f.date->setFocus();
        const QString change = c.change(kind);
        if (!change.isEmpty()) exec(change);
        const QStringList before = table(kind);

        // Every box is answered Yes and recorded, so that a case that goes wrong leaves no box
        // expected for the next.
        boxes().clearShown();
        boxes().allowAny(vbYes);
        Click(f.cancel);
        boxes().strict();
        EXPECT_EQ(told(), (QStringList{"Do you Wish to Cancel ( Delete ) the Current Bill|Warning|" +
                                           QString::number(vbCritical + vbYesNo),
                                       change.isEmpty()
                                           ? "Record Deleted ! Bill Cancelled ||" + QString::number(vbInformation)
                                           : "Please select the Bill Number|Warning|" + QString::number(vbCritical)}));

        if (change.isEmpty()) {
          // Bill 3's rows, and no other.
          QStringList expected = before;
          for (qint64 rowid = kFirstLine; rowid < kFirstLine + kind.lines; ++rowid)
            expected[int(rowid - 1)].replace("'Available'", "'Deleted'");
          EXPECT_EQ(table(kind), expected);
        } else {
          EXPECT_EQ(table(kind), before);
          // In the form's window: Qt gives that window the focus back once its box has gone.
          EXPECT_EQ(f.number->window()->focusWidget(), f.number);
        }
      }
    }
  }
}

}  // namespace
