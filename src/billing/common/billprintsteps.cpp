#include "billing/common/billprintsteps.h"

#include <QPointer>
#include <QWidget>

#include "billing/common/billchrome.h"
#include "platform/log.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

namespace {

// The printer's part of the click, the set-up or a reprint: a failure is said, and ends the click.
bool onThePrinter(const std::function<void()>& step, bool printerWords, const char* where) {
  try {
    step();
    return true;
  } catch (const PrinterError& e) {
    ShowPrinterNotReady(printerWords ? e.Description() : QString());
  } catch (const std::exception&) {
    // Not the printer's own error, so nothing wrote it to the log yet.
    LogSwallowed(lcForms, where, std::current_exception());
    ShowPrinterNotReady();
  }
  return false;
}

// The form's checks in order: whether all of them let the click go on, with the form still there.
bool passes(const QPointer<QWidget>& form, const std::vector<BillCheck>& checks) {
  for (const BillCheck& check : checks) {
    if (!form) return false;
    if (const std::optional<BillRefusal> refusal = check()) {
      ShowBillRefusal(form, *refusal);
      return false;
    }
  }
  return bool(form);
}

}  // namespace

bool ShowBillRefusal(QWidget* form, const BillRefusal& refusal) {
  const QPointer<QWidget> alive(form);
  const QPointer<QWidget> focus(refusal.focus);
  MsgBox(refusal.message, vbCritical, refusal.title);
  if (!alive) return false;
  if (focus) focus->setFocus();
  return true;
}

void PrintBill(const BillPrintSteps& steps) {
  const QPointer<QWidget> form(steps.form);
  const bool words = steps.newBill.printerWords;
  if (!passes(form, steps.beforeSetUp)) return;
  if (!onThePrinter(steps.setUpPrinter, words, "the printer set-up of a bill")) return;
  if (!steps.hasRows()) {
    MsgBox(QStringLiteral("Please add the Amount"), vbCritical, QStringLiteral("Warning"));
    return;
  }
  if (steps.patientNotChosen()) {
    ShowBillRefusal(form, {QStringLiteral("Please Select the Patient Name First"), QString(), steps.patientBox});
    return;
  }
  if (!passes(form, steps.beforeQuestion)) return;
  if (MsgBox(QStringLiteral("Do you wish to Print this Bill"), vbYesNo, QStringLiteral("Print")) != vbYes || !form)
    return;
  if (steps.stored()) {
    onThePrinter(steps.newBill.printSheet, words, "the reprint of a bill's sheet");
    return;
  }
  const bool stored = PrintAndStoreNewBill(steps.newBill);
  if (form && stored) steps.markStored();
}
