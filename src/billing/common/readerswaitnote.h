#pragma once
// What the clerk sees while the save of a printed bill waits for another program to finish
// reading the database file (a back-up script, a report tool, the sqlite3 shell): a small note
// that says the bill is printed and is saved as soon as that program lets go, counting the
// seconds down. The windows behind it go on painting, but nothing the clerk clicks or types
// reaches them (no second Print, no close, no hot key, no menu command) until the note is gone;
// the note itself cannot be closed. A clerk who sees a frozen window takes it for a hung program
// and kills it, and the next bill then prints a second paper under the same number.
//
// What runs meanwhile keeps its look-ups for after the wait (RunWhenNoSaveWaits, platform/ado.h).
// A message box that comes up over the note all the same takes the clerk's answer, and the wait
// goes on to its end once it is answered.
#include <QPointer>
#include <QString>
#include <chrono>
#include <memory>

class QWidget;

// The note's text for the bill `number` with `left` of the wait to go: "Bill 7 is printed. Saving
// it as soon as the other program reading the database lets go: 42 seconds."
QString ReadersWaitText(const QString& number, std::chrono::milliseconds left);

// The note for one save. Shown on the first call (the first moment a reader is in the way), with
// the wait cursor, as the application's modal window (object name "ReadersWaitNote", title
// "Print Info") over the window of `over`; closed when it goes.
class ReadersWaitNote {
public:
  ReadersWaitNote(QString number, QWidget* over);
  ~ReadersWaitNote();
  ReadersWaitNote(const ReadersWaitNote&) = delete;
  ReadersWaitNote& operator=(const ReadersWaitNote&) = delete;

  // The commit's Connection::WhileReadersRead: shows the seconds left, then runs the program's
  // events (paint, timers, the input the note turns away) and returns.
  void operator()(std::chrono::milliseconds left);

private:
  struct Up;
  QString number_;
  QPointer<QWidget> over_;
  std::unique_ptr<Up> up_;
};
