#include "framework/boxlookup.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QPointer>
#include <utility>

#include "framework/formbox.h"

BoxLookUp::BoxLookUp(QComboBox& box, std::function<bool()> lookUp, Subject subject, Reads reads, QObject* parent)
    : QObject(parent), box_(box), lookUp_(std::move(lookUp)), subject_(std::move(subject)), reads_(reads) {
  // The box itself has the focus (an editable box hands its focus events on to its text part).
  box_.installEventFilter(this);
}

QStringList BoxLookUp::subject() const { return subject_ ? subject_() : QStringList{box_.currentText()}; }

bool BoxLookUp::ShowsLookedUp() const { return lookedUp_ && *lookedUp_ == subject(); }

void BoxLookUp::Shown() { lookedUp_ = subject(); }

bool BoxLookUp::Run() {
  const QPointer<BoxLookUp> self(this);
  const bool wasRunning = std::exchange(running_, true);
  const bool stands = lookUp_();
  if (!self) return false;  // gone with the form under a box of the look-up: nothing is touched
  running_ = wasRunning;
  // What the box shows once the look-up is over: a row found shows its own text.
  if (stands)
    lookedUp_ = subject();
  else
    lookedUp_.reset();
  return true;
}

bool BoxLookUp::eventFilter(QObject* watched, QEvent* event) {
  // The list dropped down keeps the focus in the box; the box a look-up shows takes it for a while.
  if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
      !running_) {
    if (reads_ == Reads::FormOnly) {
      if (!ShowsLookedUp()) (void)Run();
    } else {
      // Whether the box still shows what was looked up is asked when the look-up comes round: the
      // box may be going with its form as it loses the focus now, and a key or a pick may have
      // looked it up meanwhile.
      RunAfterFocusChange(this, [this] {
        if (!ShowsLookedUp()) (void)Run();
      });
    }
  }
  return QObject::eventFilter(watched, event);
}
