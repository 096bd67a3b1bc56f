#pragma once
// What runs on a form's behalf while the program's events go on: a message box, and a look-up that
// a focus change starts.
//
// A message box runs the program's events until the clerk answers it, and those may close the form
// it was shown for (its close movie, a command of another window, a box of a test): whatever shows
// a box for a form, or for a part the form owns (its patient chooser, its cancellation, a record
// form's hooks), asks FormMsgBox, and touches nothing of the form after it unless the form outlived
// the box.
//
//   if (!FormMsgBox(this, QStringLiteral("Please select the Bill Number"), vbCritical, kWarning)) return;
//   number_.setFocus();
//
//   if (FormMsgBox(this, question, vbYesNo) != vbYes) return;  // No, or the form went under it
//
// A look-up a focus change starts (a box losing the focus looks up what it shows) runs once that
// change has been delivered, never inside it: a box it shows would otherwise come up while Qt is
// still handing the focus from one widget to another, and a form closed under that box would go
// with the widgets Qt goes on handing it to.
//
//   RunAfterFocusChange(this, [this] { LookUp(); });
//
// A look-up a key or a pick starts (a box that looks up its text as it changes) runs likewise once
// Qt's handling of that key or pick is over: Qt puts the text into the box and goes on inside the
// box after the box's signals, so a form closed under a box shown from a signal would take the
// combo box away under Qt's feet. It runs as the program's events come round, or before the next
// key or mouse press goes anywhere, whichever comes first, so that the clerk sees it done before
// the next key is handled, whatever the window system hands over in one go.
//
//   connect(&cmbPatientID, &QComboBox::editTextChanged, this, [this] { RunAfterKey(this, [this] { LookUp(); }); });
//
// A handler or a signal may close the form it belongs to just as well, or take the box it came
// from with it: what goes on after such a call asks Outlives first.
//
//   if (!Outlives(this, [&] { handler_(code); })) return true;  // the handler closed the form
#include <QString>
#include <functional>
#include <optional>

#include "platform/msgbox.h"

class QDateEdit;
class QObject;

// Runs `call` (a handler, a signal, a box: whatever may run the program's events or close a form)
// and says whether `object` outlived it: false when `object` was destroyed meanwhile, or was none,
// and then nothing of it may be touched.
[[nodiscard]] bool Outlives(const QObject* object, const std::function<void()>& call);

// Shows the box (MsgBox) for `owner`, the form or a part it owns: the clerk's answer, or none when
// `owner` was destroyed while the box was up (and then nothing of it may be touched).
[[nodiscard]] std::optional<int> FormMsgBox(const QObject* owner, const QString& prompt, int style = vbOKOnly,
                                            const QString& title = QString());

// Runs `lookUp` once the focus change under way has been delivered (posted to the event loop), and
// then only once no printed bill's save waits for a reader (RunWhenNoSaveWaits); never when
// `context` is gone by then.
void RunAfterFocusChange(QObject* context, std::function<void()> lookUp);

// Runs `lookUp` once Qt's handling of the key or pick under way is over: for a key a box's
// key-press handler took (WireKeyPress), as that handler returns, the text it put in the box
// complete (HandleKeyThenLookUp); otherwise as the program's events come round, or before the next
// key or mouse press reaches any widget, whichever comes first;
// never while a printed bill's save waits for a reader (then as that save is over,
// RunWhenNoSaveWaits), and never when `context` is gone by then. A context asks for one look-up at
// a time: asked again before it ran, it runs once, the last one asked (a look-up reads the box as
// it is when it runs). A key or press whose widget went with a form closed under the look-up's box
// goes no further.
void RunAfterKey(QObject* context, std::function<void()> lookUp);

// Runs `change` as the date of `picker` changes: at once for a date up to today, and for a date
// after today, which the forms refuse with a box, once Qt's handling of the key, the calendar's pick
// or the setDate that changed it is over (RunAfterKey, with the picker as its context). Qt goes on
// inside the picker after its signal: a form closed under the refusal would take the picker away
// under Qt's feet. `change` asks for itself whether the date is still after today.
void OnDateChange(QDateEdit& picker, std::function<void()> change);

// For the key filters' wiring (WireKeyPress): runs `handle`, a box's key-press handler, and then
// the look-ups it asked for (RunAfterKey) once it is over, Qt done with the text it put in the box.
// False when `owner` (the wiring, with its box) went meanwhile: nothing of it may be touched.
[[nodiscard]] bool HandleKeyThenLookUp(const QObject* owner, const std::function<void()>& handle);
