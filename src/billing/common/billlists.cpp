/*
 * Reads the numbers of the bills not cancelled for a cancellation's number box; for laboratory and
 * x-ray bills it also records which line rowids belong to each listed number, as runs of
 * consecutive rowids.
 */
#include "billing/common/billlists.h"

#include "data/bills.h"
#include "platform/ado.h"

std::unique_ptr<KeyList> ValidBillNumbers(const std::shared_ptr<Connection>& con, BillKind kind) {
  return ReadKeyListInTableOrder(con, ValidBillNumbersRead(kind), kBillNumberColumn, false);
}

void TestBillLines::Add(int bill, qint64 rowid) {
  Run* last = runs_.empty() ? nullptr : &runs_.back();
  // A line extends the last run when it is of the same bill and its rowid comes next: run {bill 3,
  // 2 lines, first 10} takes rowid 12 and grows to 3 lines, while rowid 14 starts a new run.
  if (last && last->bill == bill && rowid > last->first &&
      quint64(rowid) - quint64(last->first) == quint64(last->lines))
    ++last->lines;
  else
    runs_.push_back({bill, 1, rowid});
}

std::vector<qint64> TestBillLines::Of(int bill) const {
  std::vector<qint64> rowids;
  for (const Run& run : runs_)
    if (run.bill == bill)
      for (int i = 0; i < run.lines; ++i) rowids.push_back(run.first + i);
  return rowids;
}

TestBillNumbers ValidTestBillNumbers(const std::shared_ptr<Connection>& con, BillKind kind) {
  const TableRead linesRead = ValidBillsRead(kind);
  TestBillNumbers valid{.numbers = std::make_unique<KeyList>(false), .lines = {}};
  const qsizetype lines = RowsAtMost(con, linesRead);
  valid.numbers->Reserve(lines);
  valid.lines.Reserve(lines);
  ReadColumnText(con, linesRead, kBillNumberColumn, [&valid](const char* no, int size, qint64 rowid) {
    valid.lines.Add(valid.numbers->AppendUtf8Distinct(no, size, rowid), rowid);
  });
  return valid;
}
