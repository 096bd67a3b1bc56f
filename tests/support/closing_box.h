#pragma once
// A message box that closes its form: from arm() on, the box the form shows at `at` (the first
// one when no text is given; a box whose text holds `at`) is a real modal one with its own event
// loop, on the main window. While it is up the form is closed and its deferred delete runs inside
// the box's loop, as when the clerk closes the form from another window; then the box is
// answered with Enter (a question's Yes). The
// boxes before it, and any after it, go to the scripted boxes, which fail on one not expected.
// disarm() puts the scripted boxes back.
//
// armAtLoad() does the same for a box of a form's load, the form found by `loading` when the box
// comes up (it is being loaded then, so the registry gives it). A form unloaded during its own
// load is deleted only once the load returns, after the box: this one goes inside the box's loop
// all the same, with the window that holds it, as the main window's area takes its sub-windows.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/msgbox.h"

class QDateEdit;
class VbForm;

// Sets a day after today in `picker`, as the calendar's pick does, with a FormClosingBox armed for
// its form: Qt's handling of the change must be over before the refusal comes up (the picker is
// still there when setDate returns, whatever the box does to its form), and the refusal then comes
// as the program's events run.
void PickDayAfterTodayUnderClosingBox(QDateEdit* picker);

class FormClosingBox {
public:
  void arm(VbForm* form, const QString& at = QString());
  void armAtLoad(std::function<VbForm*()> loading, const QString& at = QString());
  void disarm();

  QStringList shown;         // the text of the box the form was closed under, then of every later box
  bool closedInside = false; // the form was gone before that box returned

private:
  void arm(VbForm* form, std::function<VbForm*()> loading, const QString& at);
  std::shared_ptr<MessageBoxService> scripted_;
};
