#pragma once
// The two price lists: SettingsLab, one row per laboratory investigation with its amount, and
// SettingsXRay, one row per x-ray test with its adult and children amounts. Both are keyed by
// the description; the amounts are stored as the text typed.
#include <QString>
#include <memory>
#include <vector>

#include "data/billnumbers.h"
#include "data/columns.h"
#include "platform/ado.h"

// Every investigation sorted by description: the laboratory form and its list.
const TableRead& LabTestsRead();
// Every x-ray test in the table's own order (the x-ray form walks them so), and sorted by
// description (its list).
const TableRead& XRayTestsRead();
const TableRead& XRayTestsSortedRead();
// The tests of a laboratory or x-ray bill and their prices, sorted by description. An out- or
// in-patient kind has none: refused (DbError).
const TableRead& TestPricesRead(BillKind kind);

// One test of a bill's price list: its name as stored, blanks around it included, and its prices
// as the list holds them: a laboratory test's amount, or an x-ray test's amounts for adults and
// for children. The prices of the other kind are left without a value.
struct TestPrice {
  QString description;
  Value amount = {};
  Value adultAmount = {}, childrenAmount = {};
};
// The price list of a laboratory or x-ray bill, in TestPricesRead's order, read once, read only.
// Raises DbError when the table cannot be read, and for an out- or in-patient kind.
std::vector<TestPrice> TestPrices(const std::shared_ptr<Connection>& con, BillKind kind);

struct LabTest {
  QString description, amount;
  bool operator==(const LabTest&) const = default;
};
struct XRayTest {
  QString description, adultAmount, childrenAmount;
  bool operator==(const XRayTest&) const = default;
};

// The current row of `rs`, and into it (the caller's Update stores it). Reading raises DbError
// when the row cannot be read.
LabTest ReadLabTest(const Recordset& rs);
void WriteLabTest(Recordset& rs, const LabTest& t);
XRayTest ReadXRayTest(const Recordset& rs);
void WriteXRayTest(Recordset& rs, const XRayTest& t);
