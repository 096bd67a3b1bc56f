#include "billing/common/billprint.h"

#include <QLabel>

#include "billing/common/billchrome.h"
#include "billing/common/readerswaitnote.h"
#include "framework/formbox.h"
#include "globals.h"
#include "platform/log.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

namespace {

// One attempt at the print under a number held for it, and the box that tells the clerk what came
// of it: the attempt gives the number back as it returns, and only then is the box shown.
struct Attempt {
  // NotStored: printed or not, the bill is not stored (its message says which).
  enum class Result { NumberChanged, NotStored, Stored };
  Result result;
  QString prompt;
  int style = vbCritical;
  QString title = QString();
};

Attempt no(QString prompt, QString title = QString()) {
  return {Attempt::Result::NotStored, std::move(prompt), vbCritical, std::move(title)};
}

Attempt databaseWords(const DbError& e) { return no(e.Description()); }

// The refusal the form asks for, if any, with the database as it is now.
std::optional<Attempt> refused(const NewBillPrint& bill) {
  if (!bill.refusal) return std::nullopt;
  std::optional<QString> message;
  try {
    message = bill.refusal();
  } catch (const DbError& e) {
    return databaseWords(e);
  }
  if (!message) return std::nullopt;
  return no(*message, QStringLiteral("Warning"));
}

Attempt attempt(const NewBillPrint& bill, QLabel& number) {
  // A bill that may not be printed as it was added is refused before the number is held.
  if (std::optional<Attempt> refusal = refused(bill)) return *refusal;

  std::optional<HeldBillNumber> held;
  try {
    held.emplace(gCon, bill.kind);
  } catch (const BillNumbersUsedUp& e) {
    number.clear();
    return no(QStringLiteral("This bill cannot be printed: no bill number is left after ") + QString::number(e.Last()) +
                  QStringLiteral("."),
              QStringLiteral("Print Info"));
  } catch (const DbError& e) {
    return databaseWords(e);
  }
  const QString next = held->Text();
  const bool changed = !number.text().isEmpty() && next != number.text();
  number.setText(next);
  if (changed) {
    return {Attempt::Result::NumberChanged,
            QStringLiteral("This bill gets the number ") + next + QStringLiteral(": the number shown was already used."),
            vbInformation, QStringLiteral("Print Info")};
  }
  // Once more under the hold: nobody can change it between this look and the save.
  if (std::optional<Attempt> refusal = refused(bill)) return *refusal;

  // The bill is written before its sheet goes out and committed after it: a database that refuses
  // it (a full disk, a read-only file or disk, a file removed or replaced under the program) does
  // so while nothing is on paper, and giving the hold back takes every write back.
  try {
    const BillToStore stored = bill.toStore();
    WriteBill(*held, stored.rows, stored.advance);
  } catch (const DbError& e) {
    return databaseWords(e);
  } catch (const std::exception& e) {
    LogSwallowed(lcForms, "the writes of a bill before its print", std::current_exception());
    return no(QString::fromLocal8Bit(e.what()));
  }

  try {
    bill.printSheet();
  } catch (const PrinterError& e) {
    return no(PrinterNotReadyText(bill.printerWords ? e.Description() : QString()));
  } catch (const std::exception&) {
    // Not the printer's own error, so nothing wrote it to the log yet.
    LogSwallowed(lcForms, "the print of a bill's sheet", std::current_exception());
    return no(PrinterNotReadyText());
  }

  // The paper is out: a failure from here on is the commit's, and the bill stays unsaved for the
  // next print to store (a failed commit stores nothing where the program reads it). A file taken
  // away is mended only by a new start, which leaves this form behind: the bill is entered again.
  const auto notStored = [](const QString& description, DbFault fault = DbFault::Other) {
    return no(QStringLiteral("The bill was printed but not saved: ") + description +
                  (fault == DbFault::FileTakenAway
                       ? QStringLiteral("\r\nOnce Halvion is started again, enter the bill again and print it to "
                                        "save it.")
                       : QStringLiteral("\r\nPrint it again to save it under the same number.")),
              QStringLiteral("Print Info"));
  };
  try {
    // A program reading the file keeps the commit waiting (up to PrintedBillReadersWait()): the
    // clerk is told so meanwhile, and the form takes nothing the clerk does until it is over.
    ReadersWaitNote note(next, &number);
    held->Commit([&note](std::chrono::milliseconds left) { note(left); });
  } catch (const DbError& e) {
    return notStored(e.Description(), e.Fault());
  } catch (const std::exception& e) {
    LogSwallowed(lcForms, "the commit of a printed bill", std::current_exception());
    return notStored(QString::fromLocal8Bit(e.what()));
  }
  return {Attempt::Result::Stored, QStringLiteral("Bill Printed and Saved Successfully"), vbInformation,
          QStringLiteral("Print Info")};
}

}  // namespace

bool PrintAndStoreNewBill(const NewBillPrint& bill) {
  for (;;) {
    // The form is there for each attempt: the note of a commit that waits for a reader lets
    // nothing close it, and the box after an attempt ends the print when the form went under it.
    const Attempt done = attempt(bill, *bill.number);
    if (!FormMsgBox(bill.number, done.prompt, done.style, done.title)) return false;
    switch (done.result) {
      case Attempt::Result::NumberChanged: continue;  // held again, under the number now shown
      case Attempt::Result::NotStored: return false;
      case Attempt::Result::Stored: return true;
    }
  }
}
