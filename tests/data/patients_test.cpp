// The patient rows as the forms read and write them, and the identifier check every patient save
// asks before it writes.
#include "data/patients.h"
#include "support/fixture.h"

namespace {

class PatientDataTest : public HalvionTest {};

const PatientTableKind kKinds[] = {PatientTableKind::OutPatient, PatientTableKind::InPatient};

// Each case empties the table and stores one row whose identifier is the given SQL value. A stored
// "'  OP5 '" counts as taken by "OP5", so the stored value is compared with its blanks trimmed.
// "'op5'" does not, so letter case is kept.
TEST_F(PatientDataTest, AnIdentifierIsTakenByAnotherRowHoldingItBlanksTrimmedLettersAsTheyAre) {
  const struct {
    const char* name;
    const char* stored;  // EmployeeID of the one row, as an SQL value
    const char* id;
    // When true, that row's rowid is passed as the row to leave out, so a row being modified never
    // takes its own identifier.
    bool excludeIt;  // the row is the one being modified
    bool taken;
  } cases[] = {
      {"the same identifier", "'OP5'", "OP5", false, true},
      {"stored with blanks around it", "'  OP5 '", "OP5", false, true},
      {"other letters' case is another identifier", "'op5'", "OP5", false, false},
      {"another identifier", "'OP51'", "OP5", false, false},
      {"a row without an identifier", "NULL", "OP5", false, false},
      {"the row being modified keeps its own", "'OP5'", "OP5", true, false},
      {"an identifier that is SQL text", "'x'' OR 1=1 --'", "x' OR 1=1 --", false, true},
  };
  // Both tables go through the same cases, so the check behaves alike for out-patients and
  // in-patients.
  for (PatientTableKind kind : kKinds) {
    const QString table = QLatin1String(PatientTable(kind));
    for (const auto& c : cases) {
      SCOPED_TRACE((table + QStringLiteral(": ") + QLatin1String(c.name)).toStdString());
      // The stored value is spliced into the INSERT as SQL text. That is why the last case's quote
      // is doubled there, while the identifier asked for is the plain text, quote included, and
      // still matches.
      exec(QStringLiteral("DELETE FROM %1; INSERT INTO %1 (EmployeeID) VALUES (%2)").arg(table, QLatin1String(c.stored)));
      const auto con = openDb();
      // The table holds exactly one row after the delete and insert, so this rowid is that row's.
      const qint64 rowid = con->QueryValue(QStringLiteral("SELECT rowid FROM ") + table).intValue();
      EXPECT_EQ(PatientIdTaken(con, kind, QString::fromUtf8(c.id), c.excludeIt ? std::optional(rowid) : std::nullopt),
                c.taken);
      // OP6 is never stored, so it must come back free in every case, the NULL row included.
      EXPECT_FALSE(PatientIdTaken(con, kind, QStringLiteral("OP6"), std::nullopt));
    }
  }
}

TEST_F(PatientDataTest, AModifiedPatientKeepsItsIdentifierAndADischargeEndsTheAdmission) {
  exec(QStringLiteral("INSERT INTO SettingsInPatient (EmployeeID, FirstName, Discharged) VALUES ('IP1', 'Ann', 'No')"));
  const auto con = openDb();
  Recordset rs;
  // The cursor is dynamic with optimistic locking so the same recordset can be written to and
  // updated in place.
  rs.Open(PatientsRecordRead(PatientTableKind::InPatient), con, adOpenDynamic, adLockOptimistic);
  ASSERT_FALSE(rs.Eof());
  // A row stored with Discharged 'No' counts as admitted.
  EXPECT_TRUE(IsAdmitted(rs));
  Patient p = ReadPatient(rs);
  EXPECT_EQ(p.id, "IP1");
  EXPECT_EQ(p.name, "Ann");
  // The new values carry identifier IP9, but the stored row below keeps IP1. With false,
  // WritePatient leaves EmployeeID as it is and writes only the other fields.
  p = {"IP9", "Bo", "Male", "555", "40", "1 Lake St", "Westfield"};
  WritePatient(rs, p, false);
  WriteDischarge(rs, {"rest", "flu", "good", QDate(2026, 12, 9)});
  // One Update stores both the patient's fields and the discharge, which sets Discharged to 'Yes'.
  rs.Update();
  EXPECT_EQ(scalar(QStringLiteral("SELECT EmployeeID || '|' || FirstName || '|' || Sex || '|' || MobilePhone || '|' || "
                                  "Age || '|' || Address || '|' || Location || '|' || Discharged FROM SettingsInPatient")),
            "IP1|Bo|Male|555|40|1 Lake St|Westfield|Yes");
  // Requery reads the stored row again, so IsAdmitted sees the 'Yes' just written.
  rs.Requery();
  EXPECT_FALSE(IsAdmitted(rs));
}

// The patient a bill form chose, read from either table by the columns' names: every value the
// bill shows, prints or deducts, "" for none; only an in-patient holds an advance.
TEST_F(PatientDataTest, AChosenPatientIsTheRowAsStoredNow) {
  // OP5 is complete and has no Advance column. IP7 is complete with an advance of 250.5. IP8 holds
  // only an identifier and a name, every other column NULL.
  exec(QStringLiteral(
      "INSERT INTO SettingsOutPatient (EmployeeID, FirstName, LastName, Sex, MobilePhone, HomePhone, DateOfBirth, Age,"
      "  PagerNumber, Address, Location) VALUES"
      "  ('OP5', 'Asha', 'Kumar', 'Female', '555', '556', '1990-01-01', '36', '557', '4 Lake Road', 'Pala');"
      "INSERT INTO SettingsInPatient (EmployeeID, FirstName, LastName, Sex, MobilePhone, HomePhone, DateOfBirth, Age,"
      "  PagerNumber, Address, Location, EmployeeType, Qualification, Discharged, Advance) VALUES"
      "  ('IP7', 'Ravi', 'Menon', 'Male', '111', '112', '1980-02-02', '46', '113', '9 Hill Street', 'Kottayam',"
      "   'x', 'y', 'No', 250.5),"
      "  ('IP8', 'Sita', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
  const auto con = openDb();
  // ReadChosenPatient is keyed by rowid, so each patient's rowid is looked up by its identifier.
  const auto rowOf = [&](const char* table, const char* id) {
    return con->QueryValue(QStringLiteral("SELECT rowid FROM %1 WHERE EmployeeID = '%2'").arg(table, id)).intValue();
  };
  // The fields are joined with '|' and "none" means no row, so an empty field shows as two bars
  // side by side.
  const auto text = [](const std::optional<ChosenPatient>& p) {
    if (!p) return QStringLiteral("none");
    return QStringList{p->id, p->name, p->sex, p->age, p->address, p->location, p->advance}.join(u'|');
  };
  const auto out = PatientTableKind::OutPatient;
  const auto in = PatientTableKind::InPatient;
  EXPECT_EQ(text(ReadChosenPatient(con, out, rowOf("SettingsOutPatient", "OP5"))), "OP5|Asha|Female|36|4 Lake Road|Pala|");
  EXPECT_EQ(text(ReadChosenPatient(con, in, rowOf("SettingsInPatient", "IP7"))),
            "IP7|Ravi|Male|46|9 Hill Street|Kottayam|250.5");
  // NULL columns come back as "", giving "IP8|Sita|||||".
  EXPECT_EQ(text(ReadChosenPatient(con, in, rowOf("SettingsInPatient", "IP8"))), "IP8|Sita|||||");

  // Changed or removed since the list was read: as the table holds it now.
  const qint64 ravi = rowOf("SettingsInPatient", "IP7");
  exec(QStringLiteral("UPDATE SettingsInPatient SET FirstName = 'Ravi M', Advance = NULL WHERE EmployeeID = 'IP7'"));
  // Advance set to NULL reads as "", and the new name is seen.
  EXPECT_EQ(text(ReadChosenPatient(con, in, ravi)), "IP7|Ravi M|Male|46|9 Hill Street|Kottayam|");
  exec(QStringLiteral("DELETE FROM SettingsInPatient WHERE EmployeeID = 'IP7'"));
  EXPECT_EQ(text(ReadChosenPatient(con, in, ravi)), "none");
}

}  // namespace
