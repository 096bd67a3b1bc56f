#include "framework/formbox.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <utility>
#include <vector>

#include "platform/ado.h"
#include "platform/system.h"

bool Outlives(const QObject* object, const std::function<void()>& call) {
  const QPointer<const QObject> watched(object);
  call();
  return !watched.isNull();
}

std::optional<int> FormMsgBox(const QObject* owner, const QString& prompt, int style, const QString& title) {
  int answer = 0;
  if (!Outlives(owner, [&] { answer = MsgBox(prompt, style, title); })) return std::nullopt;
  return answer;
}

void RunAfterFocusChange(QObject* context, std::function<void()> lookUp) {
  // Queued to the context: a context destroyed before the call comes round takes the call with it.
  QMetaObject::invokeMethod(
      context, [context, lookUp = std::move(lookUp)]() mutable { RunWhenNoSaveWaits(context, std::move(lookUp)); },
      Qt::QueuedConnection);
}

namespace {

// The look-ups keys and picks started that have not run yet, one per context, and the filter that
// runs them before the clerk's next key or mouse press goes anywhere.
class KeyLookUps final : public QObject {
public:
  static KeyLookUps& instance() {
    static QPointer<KeyLookUps> one;
    if (!one) one = new KeyLookUps(QCoreApplication::instance());
    return *one;
  }

  void add(QObject* context, std::function<void()> lookUp) {
    if (keyDepth_ > 0) askedInKey_.push_back(context);
    for (Pending& p : pending_) {
      if (p.context == context) {
        p.lookUp = std::move(lookUp);
        return;
      }
    }
    pending_.push_back({context, std::move(lookUp)});
    if (pending_.size() == 1) QCoreApplication::instance()->installEventFilter(this);
    // Queued to the context: a context destroyed before the call comes round takes the call with it.
    QMetaObject::invokeMethod(
        context, [context] { RunWhenNoSaveWaits(context, [context] { instance().runFor(context); }); },
        Qt::QueuedConnection);
  }

  // Runs a key-press handler, then the look-ups it asked for: false when `owner` went meanwhile.
  bool handleKey(const QObject* owner, const std::function<void()>& handle) {
    const std::size_t asked = askedInKey_.size();
    ++keyDepth_;
    const bool outlived = Outlives(owner, handle);
    --keyDepth_;
    std::vector<QPointer<QObject>> contexts(askedInKey_.begin() + std::ptrdiff_t(asked), askedInKey_.end());
    askedInKey_.resize(asked);
    if (!outlived) return false;
    if (SaveWaitsForReaders()) return true;  // their posted calls keep them for after the save
    return Outlives(owner, [&] { run(contexts); });
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only what the clerk does (the window system's events): a key the program sends on inside its
    // own handling of one is part of that handling. While a save waits for a reader the look-ups
    // wait with it (their posted calls keep them for after it): a key or a click on the note of
    // that wait reads nothing.
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        break;
      default:
        return false;
    }
    if (!event->spontaneous() || SaveWaitsForReaders()) return false;
    const QPointer<QObject> receiver(watched);
    runAll();
    return receiver.isNull();  // gone with a form closed under a look-up's box: it goes no further
  }

private:
  explicit KeyLookUps(QObject* parent) : QObject(parent) {}

  struct Pending {
    QPointer<QObject> context;
    std::function<void()> lookUp;
  };

  // The look-up of `context`, taken out; those of contexts gone are dropped meanwhile.
  std::function<void()> take(const QObject* context) {
    std::function<void()> lookUp;
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (!it->context || it->context == context) {
        if (it->context) lookUp = std::move(it->lookUp);
        it = pending_.erase(it);
      } else {
        ++it;
      }
    }
    if (pending_.empty()) QCoreApplication::instance()->removeEventFilter(this);
    return lookUp;
  }

  void runFor(QObject* context) {
    if (std::function<void()> lookUp = take(context)) lookUp();
  }

  void runAll() {
    // Each look-up may run the program's events (its box), which may close the forms of the
    // others: every one is asked for afresh. One a look-up starts waits for its own call.
    std::vector<QPointer<QObject>> contexts;
    for (const Pending& p : pending_) contexts.push_back(p.context);
    run(contexts);
  }

  void run(const std::vector<QPointer<QObject>>& contexts) {
    for (const QPointer<QObject>& context : contexts) {
      std::function<void()> lookUp = take(context);
      if (context && lookUp) lookUp();
    }
  }

  std::vector<Pending> pending_;
  int keyDepth_ = 0;  // a key-press handler runs
  std::vector<QPointer<QObject>> askedInKey_;  // the contexts that asked for a look-up meanwhile
};

}  // namespace

void OnDateChange(QDateEdit& picker, std::function<void()> change) {
  QDateEdit* watched = &picker;
  QObject::connect(watched, &QDateEdit::dateChanged, watched, [watched, change = std::move(change)] {
    if (watched->date() > Today())
      RunAfterKey(watched, change);
    else
      change();
  });
}

void RunAfterKey(QObject* context, std::function<void()> lookUp) {
  KeyLookUps::instance().add(context, std::move(lookUp));
}

bool HandleKeyThenLookUp(const QObject* owner, const std::function<void()>& handle) {
  return KeyLookUps::instance().handleKey(owner, handle);
}
