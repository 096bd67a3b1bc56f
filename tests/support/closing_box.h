#pragma once
// A message box that closes its form: from arm() on, the box the form shows at `at` (the first
// one when no text is given; a box whose text holds `at`) is a real modal one with its own event
// loop, on the main window. While it is up the form is closed and its deferred delete runs inside
// the box's loop, as when the clerk closes the form from another window; then the box is
// answered with Enter (a question's Yes). The
// boxes before it, and any after it, go to the scripted boxes, which fail on one not expected.
// disarm() puts the scripted boxes back.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/msgbox.h"

class VbForm;

class FormClosingBox {
public:
  void arm(VbForm* form, const QString& at = QString());
  void disarm();

  QStringList shown;         // the text of the box the form was closed under, then of every later box
  bool closedInside = false; // the form was gone before that box returned

private:
  std::shared_ptr<MessageBoxService> scripted_;
};
