/*
 * Maps each patient kind to its table and to three table reads that are built once and then
 * shared. It also checks whether an identifier is a duplicate, using one bound SQL statement. Both
 * tables' rows are read and written through the out-patient column indices, which the
 * static_assert below requires to match the in-patient ones. In-patient rows are also marked
 * admitted or discharged through the Discharged column.
 */
#include "data/patients.h"

namespace {

namespace out = cols::SettingsOutPatient;
namespace in = cols::SettingsInPatient;

// ReadPatient and WritePatient address both tables by the out-patient names.
static_assert(int(out::EmployeeID) == int(in::EmployeeID) && int(out::FirstName) == int(in::FirstName) &&
              int(out::Sex) == int(in::Sex) && int(out::MobilePhone) == int(in::MobilePhone) &&
              int(out::Age) == int(in::Age) && int(out::Address) == int(in::Address) &&
              int(out::Location) == int(in::Location));

// The record read is ordered by EmployeeID, the list read keeps the table's order, and byName is
// ordered by FirstName and then EmployeeID.
struct KindReads {
  TableRead record, list, byName;
};

const KindReads& readsOf(PatientTableKind kind) {
  // These function-local statics are built once, on the first call, for both kinds together; every
  // later call returns references to the same objects.
  static const auto make = [](PatientTableKind k) {
    const QString table = cols::TableName(PatientTable(k));
    return KindReads{{.table = table, .orderBy = QStringLiteral("EmployeeID")},
                     {.table = table},
                     {.table = table, .orderBy = QStringLiteral("FirstName"), .thenBy = QStringLiteral("EmployeeID")}};
  };
  static const KindReads outReads = make(PatientTableKind::OutPatient);
  static const KindReads inReads = make(PatientTableKind::InPatient);
  // Both enumerators return here, so only a value outside the enum (an int cast to it) reaches the
  // throw below.
  switch (kind) {
    case PatientTableKind::OutPatient: return outReads;
    case PatientTableKind::InPatient: return inReads;
  }
  throw DbError(adErrInvalidArgument, QStringLiteral("No such patient table"));
}

}  // namespace

const char* PatientTable(PatientTableKind kind) {
  switch (kind) {
    case PatientTableKind::OutPatient: return out::kTable;
    case PatientTableKind::InPatient: return in::kTable;
  }
  throw DbError(adErrInvalidArgument, QStringLiteral("No such patient table"));
}

const TableRead& PatientsRecordRead(PatientTableKind kind) { return readsOf(kind).record; }
const TableRead& PatientsListRead(PatientTableKind kind) { return readsOf(kind).list; }
const TableRead& PatientsByNameRead(PatientTableKind kind) { return readsOf(kind).byName; }
TableRead PatientByRowIdRead(PatientTableKind kind, qint64 rowid) {
  return RowByRowIdRead(cols::TableName(PatientTable(kind)), rowid);
}

bool PatientIdTaken(const std::shared_ptr<Connection>& con, PatientTableKind kind, const QString& id,
                    std::optional<qint64> exceptRowId) {
  // VB's Trim and SQLite's trim() both take off blanks only; the column compares without regard
  // to case, the identifier with it.
  const Value self = exceptRowId ? Value(*exceptRowId) : Value();
  // QueryValue gives NULL when no row matched, which means the identifier is free.
  return !con->QueryValue(QStringLiteral("SELECT 1 FROM ") + cols::TableName(PatientTable(kind)) +
                              QStringLiteral(" WHERE trim(EmployeeID) = ? COLLATE BINARY AND rowid IS NOT ? LIMIT 1"),
                          {id, self})
              .IsNull();
}

// Uses the out-patient indices on a row of either table; this relies on the static_assert above.
Patient ReadPatient(const Recordset& rs) {
  Patient p;
  p.id = rs.Fields(out::EmployeeID).toText();
  p.name = rs.Fields(out::FirstName).toText();
  p.sex = rs.Fields(out::Sex).toText();
  p.phone = rs.Fields(out::MobilePhone).toText();
  p.age = rs.Fields(out::Age).toText();
  p.address = rs.Fields(out::Address).toText();
  p.location = rs.Fields(out::Location).toText();
  return p;
}

// Sets the fields of the current row only; the phone is written here but is not part of
// ChosenPatient.
void WritePatient(Recordset& rs, const Patient& p, bool withId) {
  if (withId) rs.SetField(out::EmployeeID, p.id);
  rs.SetField(out::FirstName, p.name);
  rs.SetField(out::Sex, p.sex);
  rs.SetField(out::MobilePhone, p.phone);
  rs.SetField(out::Age, p.age);
  rs.SetField(out::Address, p.address);
  rs.SetField(out::Location, p.location);
}

void ReadPatientIdsByName(const std::shared_ptr<Connection>& con, PatientTableKind kind,
                          const std::function<void(const char* utf8, int size, qint64 rowid)>& each) {
  // The out-patient EmployeeID index also addresses the in-patient table's byName read.
  ReadColumnText(con, PatientsByNameRead(kind), out::EmployeeID, each);
}

std::optional<ChosenPatient> ReadChosenPatient(const std::shared_ptr<Connection>& con, PatientTableKind kind,
                                               qint64 rowid) {
  Recordset rs;
  rs.Open(PatientByRowIdRead(kind, rowid), con);
  // An empty recordset right after Open means no row is stored under the rowid now.
  if (rs.Eof()) return std::nullopt;
  ChosenPatient p;
  p.id = rs.Fields(out::EmployeeID).toText();
  p.name = rs.Fields(out::FirstName).toText();
  p.sex = rs.Fields(out::Sex).toText();
  p.age = rs.Fields(out::Age).toText();
  p.address = rs.Fields(out::Address).toText();
  p.location = rs.Fields(out::Location).toText();
  // The Advance column is read only from the in-patient table; an out-patient's advance stays
  // empty.
  if (kind == PatientTableKind::InPatient) p.advance = rs.Fields(in::Advance).toText();
  return p;
}

void MarkAdmitted(Recordset& rs) { rs.SetField(in::Discharged, QStringLiteral("No")); }

bool IsAdmitted(const Recordset& rs) {
  // Only a text value of exactly "No" counts as admitted, so "no", " No" or NULL do not.
  const Value v = rs.Fields(in::Discharged);
  return v.kind() == Value::Kind::Text && v.textValue() == QStringLiteral("No");
}

void WriteDischarge(Recordset& rs, const Discharge& d) {
  rs.SetField(in::PrescriptionDetails, d.prescription);
  rs.SetField(in::DiseaseDetails, d.disease);
  rs.SetField(in::HealthDetails, d.health);
  rs.SetField(in::DischargeDate, d.date);
  rs.SetField(in::Discharged, QStringLiteral("Yes"));
}
