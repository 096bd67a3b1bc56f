#pragma once
// The numbers a bill cancellation lists, by the kind of bill alone: the bills not cancelled, read
// with data/bills' reads straight into the KeyList the number box shows. A cancellation form names
// its kind; which table, column and read give the list is no concern of it.
//
//   bills_ = ShowKeyList(&cmbBillNumber, ValidBillNumbers(gCon, BillKind::InPatient));
//   TestBillNumbers valid = ValidTestBillNumbers(gCon, BillKind::Laboratory);
//   lines_ = std::move(valid.lines);
//   bills_ = ShowKeyList(&cmbBillNumber, std::move(valid.numbers));
//   ... lines_.Of(bills_->FirstExact(text))   // the rowids of that bill's lines
#include <QtGlobal>
#include <memory>
#include <vector>

#include "data/billnumbers.h"
#include "framework/keylist.h"

// The numbers of the out- or in-patient bills of `kind` that are not cancelled, in the table's
// order, each with its bill's rowid. A million bills over ten years: read from the index of the
// numbers, the numbers alone. Raises DbError when they cannot be read.
std::unique_ptr<KeyList> ValidBillNumbers(const std::shared_ptr<Connection>& con, BillKind kind);

// Where the lines of each listed laboratory or x-ray bill are: runs of rowids one after another (a
// bill's lines are saved together), in the table's order.
class TestBillLines {
public:
  void Reserve(qsizetype lines) { runs_.reserve(std::size_t(lines)); }
  // The line stored under `rowid` is one of the bill listed at `bill`; lines come in the table's
  // order.
  void Add(int bill, qint64 rowid);
  // The rowids of the lines of the bill listed at `bill`, in the table's order; none for -1.
  std::vector<qint64> Of(int bill) const;

private:
  struct Run {
    int bill;
    int lines;
    qint64 first;
  };
  std::vector<Run> runs_;
};

// The laboratory or x-ray bills not cancelled: each number listed once, where its bill's first line
// stands (the order SELECT DISTINCT gives), and where each bill's lines are, so that a search reads
// its bill's lines alone.
struct TestBillNumbers {
  std::unique_ptr<KeyList> numbers;
  TestBillLines lines;
};
// Ten years of bill lines, read once. Raises DbError when they cannot be read.
TestBillNumbers ValidTestBillNumbers(const std::shared_ptr<Connection>& con, BillKind kind);
