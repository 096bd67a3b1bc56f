#pragma once
// The print button of every bill form, from its first check to the paper, in one order:
//
//   the form's own checks before the printer (the test bills' discount)
//   the printer set-up          "Please Check the Printer is Correctly Installed"
//   a bill without rows         "Please add the Amount" (title "Warning")
//   a patient typed, not chosen "Please Select the Patient Name First", the focus to the box
//   the form's own checks before the question (the in-patient bill's "press Add again")
//   "Do you wish to Print this Bill" (Yes/No, title "Print")
//   a bill already stored is printed again and nothing stored; else PrintAndStoreNewBill
//
// Every box runs the program's events until it is answered, and those may close the form (the
// clerk closes it from another window): once the form is gone after a box, nothing more is shown,
// printed, stored or given the focus. The forms hand their particulars over as hooks; none of
// them is called after the form went.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "billing/common/billprint.h"

class QWidget;

// A step that refuses to go on: its message (critical icon), under its title ("" for none of its
// own), and the box the focus goes back to afterwards (none: it stays).
struct BillRefusal {
  QString message;
  QString title;
  QWidget* focus = nullptr;
};

// Shows the refusal for `form` (FormMsgBox), and moves the focus as it says when the form outlived
// the box.
void ShowBillRefusal(QWidget* form, const BillRefusal& refusal);

// A check of the form's own: the refusal, or none to go on.
using BillCheck = std::function<std::optional<BillRefusal>()>;

// What a bill form hands the print button.
struct BillPrintSteps {
  QWidget* form = nullptr;
  // Run in order before the printer is set up; the first refusal ends the click.
  std::vector<BillCheck> beforeSetUp = {};
  // The printer settings of the form's stationery. Raises PrinterError.
  std::function<void()> setUpPrinter = nullptr;
  // Whether the bill lists a row.
  std::function<bool()> hasRows = nullptr;
  // Whether the patient box holds a text that is not the chosen patient's identifier; the
  // refusal's focus goes back to `patientBox`.
  std::function<bool()> patientNotChosen = nullptr;
  QWidget* patientBox = nullptr;
  // Run in order after the patient, before the question.
  std::vector<BillCheck> beforeQuestion = {};
  // The bill on screen is stored already (BillPrinted): Yes prints it again, with
  // newBill.printSheet, and stores nothing.
  std::function<bool()> stored = nullptr;
  // The first print of the bill and its save. newBill.printerWords holds for every printer
  // failure of the click, the set-up's and a reprint's included.
  NewBillPrint newBill = {};
  // The first print stored the bill, and the form outlived the box that said so.
  std::function<void()> markStored = nullptr;
};

// The click of the print button.
void PrintBill(const BillPrintSteps& steps);
