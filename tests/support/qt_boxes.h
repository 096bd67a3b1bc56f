#pragma once
// Qt's own message boxes answered as the clerk answers them. While a QtBoxes stands, every box
// the program shows is asked of the service it found in force (the fixture's script: it checks
// the box, records it and gives the answer), and then shown for real: a modal QMessageBox that
// takes the focus from the form and runs the program's events, posted ones included, until the
// button of that answer is clicked. A look-up that a focus change posted, or a form closed
// meanwhile, is then seen as the program meets it.
//
//   QtBoxes real;  // from here to the end of the scope
//   boxes().expect("Do you Wish to Cancel ( Delete ) the Current Bill", vbYes);
//   Click(form->Picture1);
#include <memory>

class MessageBoxService;

class QtBoxes {
public:
  QtBoxes();
  ~QtBoxes();
  QtBoxes(const QtBoxes&) = delete;
  QtBoxes& operator=(const QtBoxes&) = delete;

private:
  std::shared_ptr<MessageBoxService> script_;
};
