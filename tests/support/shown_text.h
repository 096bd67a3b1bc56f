#pragma once
// What a label and a text box draw, and the program's own message boxes read while they are up.
//
// A label that shows its text as written draws every character of it in its own font, "<" and
// ">" included; one that reads the text as markup draws a heading, bold, a picture instead, and
// lays it out at another size. DrawsTextAsWritten measures that: whatever the label's text format
// says, it must take the size the same text takes drawn as plain text.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <vector>

#include "platform/msgbox.h"

class QLabel;
class QLineEdit;

// The label takes the size (and, where it wraps, the height at its width) that a label of its
// font, frame, wrapping, alignment and margins takes for the same text as plain text. Not for a
// label whose "&" marks a shortcut of its buddy, nor one whose style sheet gives it a box.
bool DrawsTextAsWritten(const QLabel& label);

// The box (a text box, or the text part of an editable combo box) draws its text from the first
// character: its picture is the one it draws scrolled to its start, and the text is wider than the
// box (drawn scrolled to its end it looks otherwise). The box is left as it was; no handler sees
// the caret moved for the pictures.
testing::AssertionResult ShowsItsBeginning(QLineEdit& box);

// A box as the program's own message box showed it.
struct DrawnBox {
  QString text;      // the text of the box's label
  bool formatPlain;  // the label was told its text is plain text
  bool asWritten;    // DrawsTextAsWritten(the label)
};

// Every box the script shows (Qt's own QMessageBox) is read as it comes up: its text, its format
// and whether it draws the text as written. The script answers it as usual.
// Installed by the constructor over the test's scripted boxes, and put back by the destructor.
class RealBoxesBesideTheScript final {
public:
  RealBoxesBesideTheScript();
  ~RealBoxesBesideTheScript();
  RealBoxesBesideTheScript(const RealBoxesBesideTheScript&) = delete;
  RealBoxesBesideTheScript& operator=(const RealBoxesBesideTheScript&) = delete;

  const std::vector<DrawnBox>& drawn() const { return *drawn_; }

private:
  std::shared_ptr<std::vector<DrawnBox>> drawn_ = std::make_shared<std::vector<DrawnBox>>();
  std::shared_ptr<MessageBoxService> scripted_;
};
