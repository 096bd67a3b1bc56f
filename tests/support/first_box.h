#pragma once
// The first message box shown from now on, caught as Qt shows it: a box's own event loop may run
// a look-up that shows a box of its own over it, and only the order of showing tells whose box
// is whose. Watching ends with the first one (or when this goes).
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QPointer>

class FirstBoxShown final : public QObject {
public:
  FirstBoxShown() { qApp->installEventFilter(this); }
  ~FirstBoxShown() override { qApp->removeEventFilter(this); }

  QMessageBox* box() const { return box_.data(); }
  bool seen() const { return seen_; }  // shown once, even if it is gone by now

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Show) {
      if (auto* shown = qobject_cast<QMessageBox*>(watched)) {
        box_ = shown;
        seen_ = true;
        qApp->removeEventFilter(this);
      }
    }
    return QObject::eventFilter(watched, event);
  }

private:
  QPointer<QMessageBox> box_;
  bool seen_ = false;
};
