/*
 * Holds the read-once table reads for the laboratory and x-ray price lists. It also picks a test
 * bill's price list by bill kind and reads that list whole into TestPrice values, keeping the
 * amounts as stored Values. Another set of functions reads and writes single rows for the
 * price-list forms.
 */
#include "data/pricelists.h"

namespace L = cols::SettingsLab;
namespace X = cols::SettingsXRay;

const TableRead& LabTestsRead() {
  static const TableRead read{.table = cols::TableName(L::kTable), .orderBy = QStringLiteral("Description")};
  return read;
}

const TableRead& XRayTestsRead() {
  static const TableRead read{.table = cols::TableName(X::kTable)};
  return read;
}

const TableRead& XRayTestsSortedRead() {
  static const TableRead read{.table = cols::TableName(X::kTable), .orderBy = QStringLiteral("Description")};
  return read;
}

namespace {

// Only a test bill has a price list: an out- or in-patient bill's lines are typed.
bool isXRay(BillKind kind) {
  // Out- and in-patient kinds break to the throw, so TestPricesRead and TestPrices both refuse
  // them.
  switch (kind) {
    case BillKind::Laboratory: return false;
    case BillKind::XRay: return true;
    case BillKind::OutPatient:
    case BillKind::InPatient: break;
  }
  throw DbError(adErrInvalidArgument, QStringLiteral("Only a laboratory or x-ray bill has a price list"));
}

}  // namespace

// The x-ray bill uses the sorted read, so both lists reach the bill in description order.
const TableRead& TestPricesRead(BillKind kind) { return isXRay(kind) ? XRayTestsSortedRead() : LabTestsRead(); }

std::vector<TestPrice> TestPrices(const std::shared_ptr<Connection>& con, BillKind kind) {
  // Calling isXRay first means a refused kind throws before any recordset is opened.
  const bool xray = isXRay(kind);
  Recordset rs;
  // The list is opened as a static, read-only cursor, and its RecordCount sizes the reservation
  // below.
  rs.Open(TestPricesRead(kind), con, adOpenStatic, adLockReadOnly);
  std::vector<TestPrice> prices;
  prices.reserve(std::size_t(rs.RecordCount()));
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
    // The amounts stay Values; only the description becomes text. The other kind's amount fields
    // are left at their defaults.
    if (xray)
      prices.push_back({.description = rs.Fields(X::Description).toText(),
                        .adultAmount = rs.Fields(X::AdultAmount),
                        .childrenAmount = rs.Fields(X::ChildrenAmount)});
    else
      prices.push_back({.description = rs.Fields(L::Description).toText(), .amount = rs.Fields(L::Amount)});
  }
  return prices;
}

LabTest ReadLabTest(const Recordset& rs) {
  return LabTest{rs.Fields(L::Description).toText(), rs.Fields(L::Amount).toText()};
}

void WriteLabTest(Recordset& rs, const LabTest& t) {
  rs.SetField(L::Description, t.description);
  rs.SetField(L::Amount, t.amount);
}

XRayTest ReadXRayTest(const Recordset& rs) {
  return XRayTest{rs.Fields(X::Description).toText(), rs.Fields(X::AdultAmount).toText(),
                  rs.Fields(X::ChildrenAmount).toText()};
}

void WriteXRayTest(Recordset& rs, const XRayTest& t) {
  rs.SetField(X::Description, t.description);
  rs.SetField(X::AdultAmount, t.adultAmount);
  rs.SetField(X::ChildrenAmount, t.childrenAmount);
}
