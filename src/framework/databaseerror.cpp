#include "framework/databaseerror.h"

#include "data/connectdb.h"
#include "framework/formbox.h"
#include "framework/vbform.h"
#include "globals.h"
#include "platform/msgbox.h"
#include "platform/system.h"

void ConnectDB() {
  try {
    ConnectDatabase();
  } catch (const DbError&) {
    // The error is in the log already; the desk sees the one message it always saw.
    DatabaseErrorEnd();
  }
}

namespace {
const char* const kDatabaseError = "Database Error. Please Check the database and try again";
}  // namespace

bool ShowDatabaseErrorFor(const QObject* owner) {
  return FormMsgBox(owner, QString::fromLatin1(kDatabaseError), vbCritical, QStringLiteral("Database Error"))
      .has_value();
}

bool ShowDatabaseErrorFor(const QObject* owner, const DbError& error) {
  return FormMsgBox(owner, QString::fromLatin1(kDatabaseError) + QStringLiteral("\r\n") + error.Description(),
                    vbCritical, QStringLiteral("Database Error"))
      .has_value();
}

void ShowDatabaseError() { (void)ShowDatabaseErrorFor(nullptr); }

void ShowDatabaseError(const DbError& error) { (void)ShowDatabaseErrorFor(nullptr, error); }

void DatabaseErrorEnd() {
  ShowDatabaseError();
  End();
}

bool OpenOrEnd(VbForm& form, Recordset& rs, const std::function<void(Recordset&)>& open) {
  return RunDatabaseStep(form, [&] {
    open(rs);
    // A read that opened nothing leaves the form as little to show as one that raised.
    if (rs.State() != adStateOpen)
      throw DbError(adErrObjectClosed, QStringLiteral("The recordset the load reads is not open"));
  });
}

bool OpenOrEnd(VbForm& form, Recordset& rs, const TableRead& read) {
  return OpenOrEnd(form, rs, [&read](Recordset& r) { r.Open(read, gCon, adOpenDynamic, adLockOptimistic); });
}

bool RunDatabaseStep(VbForm& form, const std::function<void()>& step, AfterDatabaseError after) {
  try {
    step();
    return true;
  } catch (const DbError&) {
    // The error is in the log already; the desk sees the one message it always saw.
  }
  // The message is the form's: a form closed while it is up is touched no more.
  if (after == AfterDatabaseError::CarryOn) {
    (void)ShowDatabaseErrorFor(&form);
    return false;
  }
  const bool outlived = ShowDatabaseErrorFor(&form);
  End();
  if (outlived) form.Unload();
  return false;
}
