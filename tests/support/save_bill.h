#pragma once
// A bill stored the way the print stores one, without a sheet: the kind's next number held,
// the rows written under it, committed (for tests that store bills outside the forms).
#include <memory>

#include "data/bills.h"

// Refuses (BillNumberTaken) rows whose number is no longer the kind's next one, as when another
// program stored a bill since it was read; raises DbError as WriteBill does.
inline void SaveBill(const std::shared_ptr<Connection>& con, BillKind kind, const BillRows& rows,
                     const AdvanceChange& advance = {}) {
  HeldBillNumber held(con, kind);
  WriteBill(held, rows, advance);
  held.Commit();
}
