#include "billing/common/billprintsteps.h"

#include <QWidget>

#include "billing/common/billchrome.h"
#include "framework/formbox.h"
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

// The form's checks in order: whether all of them let the click go on. A check asks no question,
// so the form is there for each one.
bool passes(QWidget* form, const std::vector<BillCheck>& checks) {
  for (const BillCheck& check : checks) {
    if (const std::optional<BillRefusal> refusal = check()) {
      ShowBillRefusal(form, *refusal);
      return false;
    }
  }
  return true;
}

}  // namespace

void ShowBillRefusal(QWidget* form, const BillRefusal& refusal) {
  // The box the focus goes back to is one of the form's.
  if (FormMsgBox(form, refusal.message, vbCritical, refusal.title) && refusal.focus) refusal.focus->setFocus();
}

void PrintBill(const BillPrintSteps& steps) {
  // The printer's boxes and "Please add the Amount" end the click: nothing of the form is touched
  // after them.
  const bool words = steps.newBill.printerWords;
  if (!passes(steps.form, steps.beforeSetUp)) return;
  if (!onThePrinter(steps.setUpPrinter, words, "the printer set-up of a bill")) return;
  if (!steps.hasRows()) {
    MsgBox(QStringLiteral("Please add the Amount"), vbCritical, QStringLiteral("Warning"));
    return;
  }
  if (steps.patientNotChosen()) {
    ShowBillRefusal(steps.form,
                    {QStringLiteral("Please Select the Patient Name First"), QString(), steps.patientBox});
    return;
  }
  if (!passes(steps.form, steps.beforeQuestion)) return;
  // No, or the form went while the question was up.
  if (FormMsgBox(steps.form, QStringLiteral("Do you wish to Print this Bill"), vbYesNo, QStringLiteral("Print")) !=
      vbYes)
    return;
  if (steps.stored()) {
    onThePrinter(steps.newBill.printSheet, words, "the reprint of a bill's sheet");
    return;
  }
  if (PrintAndStoreNewBill(steps.newBill)) steps.markStored();
}
